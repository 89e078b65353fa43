// The program's maze codecs as the page's scripts call them: share codes and text grids to and
// from maze files. Their module (maze_codecs_module.js) is fetched at the first call, and calls
// take turns: each may wait for the browser's compression streams.

let loading = null;
let turn = Promise.resolve();

function codecs() {
  loading = loading || import('./maze_codecs_module.js').then((made) => made.default());
  return loading;
}

// {bytes} made from the input, or {reason} it was refused for, in the program's words.
function call(name, input) {
  const bytes = typeof input === 'string' ? new TextEncoder().encode(input) : input;
  const called = turn.then(async () => {
    const module = await codecs();
    module.HEAPU8.set(bytes, module._torvin_codecs_input(bytes.length));
    const ok = await module.ccall(`torvin_codecs_${name}`, 'number', [], [], {async: true});
    const at = module._torvin_codecs_answer();
    const answer = module.HEAPU8.slice(at, at + module._torvin_codecs_answer_size());
    return ok ? {bytes: answer} : {reason: new TextDecoder().decode(answer)};
  });
  turn = called.catch(() => {});
  return called;
}

// A maze file's bytes to {code}, or {reason}.
export async function codeOfFile(file) {
  const made = await call('code_of_file', file);
  return made.bytes ? {code: new TextDecoder().decode(made.bytes)} : made;
}

// A code, or text holding a code or a link, to {file} (its bytes), or {reason}.
export async function fileOfCode(text) {
  const made = await call('file_of_code', text);
  return made.bytes ? {file: made.bytes} : made;
}

// A maze file's bytes to {file}, the same bytes, when the game reads them as a maze; else
// {reason}.
export async function mazeFile(bytes) {
  const made = await call('maze_file', bytes);
  return made.bytes ? {file: made.bytes} : made;
}

// A text grid ("#" walls, spaces, "S" and "E") to {file} (a maze file's bytes), or {reason}.
export async function fileOfTextGrid(text) {
  const made = await call('file_of_text_grid', text);
  return made.bytes ? {file: made.bytes} : made;
}
