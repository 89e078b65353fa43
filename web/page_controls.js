// The controls around the terminal: mazes from the computer (a button or a drop), saved mazes
// downloaded or shared as links, and the pad for touch screens.
import {fileOfCode, fileOfTextGrid, mazeFile} from './maze_codecs.js';
import {shareMaze} from './maze_links.js';

const PAD_KEYS = {
  up: '\x1b[A', down: '\x1b[B', right: '\x1b[C', left: '\x1b[D',
  enter: '\r', escape: '\x1b', y: 'y', n: 'n',
};

// A file name as the save folder can hold it: its last part, without control characters. The
// store cuts it to what a file prompt takes.
function safeName(name) {
  const base = name.split(/[\\/]/).pop().replace(/[\x00-\x1f\x7f]/g, '').trim();
  return base === '' || base === '.' || base === '..' ? 'maze.mz' : base;
}

// A name ending in ".mz" in place of the file's own extension, for a maze converted from it.
function mazeName(name) {
  const dot = name.lastIndexOf('.');
  return (dot > 0 ? name.slice(0, dot) : name) + '.mz';
}

// A file brought in as the maze file it holds: a maze file as it is (one named .mz even when
// the game will not read it, so that the game says why), a share code or link and a text grid
// converted by the program's own codecs. Gives {name, bytes}, or {reason} why the code or,
// for a file that is no maze file either, the grid was refused.
async function asMazeFile(name, bytes) {
  if (name.toLowerCase().endsWith('.mz')) return {name, bytes};
  const text = new TextDecoder().decode(bytes);
  let converted;
  if (/^\s*TM\d/.test(text) || text.includes('#maze=')) converted = await fileOfCode(bytes);
  else if ((await mazeFile(bytes)).file) return {name, bytes};
  else converted = await fileOfTextGrid(bytes);
  return converted.reason ? converted : {name: mazeName(name), bytes: converted.file};
}

function mazeFiles(FS, folder) {
  const found = [];
  const visit = (path, shown) => {
    if (!FS.analyzePath(path).exists) return;
    for (const name of FS.readdir(path).sort()) {
      if (name.startsWith('.')) continue;
      const status = FS.stat(path + '/' + name);
      if (FS.isDir(status.mode)) visit(path + '/' + name, shown + name + '/');
      else if (FS.isFile(status.mode)) found.push({path: path + '/' + name, shown: shown + name});
    }
  };
  visit(folder, '');
  return found;
}

function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// A button that shows and hides a list of the saved mazes (`kind`-toggle, its list `kind`-list),
// a button each, and calls `chosen` with the one chosen: its path and the name shown. Escape
// in the list hides it again, back on its button.
function savedMazeMenu(kind, FS, saveFolder, terminal, chosen) {
  const toggle = document.getElementById(`${kind}-toggle`);
  const list = document.getElementById(`${kind}-list`);
  const closeList = (focused = terminal) => {
    list.hidden = true;
    toggle.setAttribute('aria-expanded', 'false');
    focused.focus();
  };
  list.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeList(toggle);
  });
  toggle.addEventListener('click', () => {
    if (!list.hidden) return closeList();
    list.replaceChildren();
    const files = mazeFiles(FS, saveFolder);
    if (files.length === 0) {
      const none = document.createElement('p');
      none.textContent = 'No saved mazes yet.';
      list.append(none);
    }
    for (const file of files) {
      const item = document.createElement('button');
      item.type = 'button';
      item.textContent = file.shown;
      item.addEventListener('click', () => {
        closeList();
        chosen(file);
      });
      list.append(item);
    }
    list.hidden = false;
    toggle.setAttribute('aria-expanded', 'true');
  });
}

export function setUpControls({terminal, store, saveFolder, module}) {
  const status = document.getElementById('status');
  const say = (text) => { status.textContent = text; };

  async function bringIn(files) {
    const names = [];
    const refused = [];
    for (const file of files) {
      const maze = await asMazeFile(safeName(file.name), new Uint8Array(await file.arrayBuffer()));
      if (maze.reason) {
        refused.push(`${file.name} was not opened: ${maze.reason}.`);
        continue;
      }
      const path = store.addFile(saveFolder, maze.name, maze.bytes);
      names.push(path.slice(saveFolder.length + 1));
    }
    const said = [...refused];
    if (names.length > 0) {
      said.unshift(`${names.join(', ')} is in your map folder: type its name at a file prompt ` +
                   '(Tab completes it).');
    }
    if (said.length > 0) say(said.join(' '));
    terminal.focus();
  }

  // The file input stays hidden behind a button of its own, which the keyboard reaches as any.
  const input = document.getElementById('open-maze');
  document.getElementById('open-maze-button').addEventListener('click', () => input.click());
  input.addEventListener('change', () => {
    bringIn([...input.files]);
    input.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    bringIn([...event.dataTransfer.files]);
  });

  savedMazeMenu('download', module.FS, saveFolder, terminal,
    (file) => download(file.shown.split('/').pop(), module.FS.readFile(file.path)));
  savedMazeMenu('share', module.FS, saveFolder, terminal,
    (file) => shareMaze(file.shown, module.FS.readFile(file.path), say));
  document.getElementById('share-close').addEventListener('click', () => {
    document.getElementById('share-panel').hidden = true;
    terminal.focus();
  });

  const pad = document.getElementById('touch-pad');
  if (matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0) pad.hidden = false;
  pad.addEventListener('pointerdown', (event) => {
    const key = event.target.closest('[data-key]');
    if (!key) return;
    event.preventDefault();  // the terminal keeps the focus, and no text is selected
    terminal.input(PAD_KEYS[key.dataset.key]);
  });
  return say;
}
