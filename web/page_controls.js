// The controls around the terminal: mazes from the computer (a button or a drop), saved mazes
// downloaded, and the pad for touch screens.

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

export function setUpControls({terminal, store, saveFolder, module}) {
  const status = document.getElementById('status');
  const say = (text) => { status.textContent = text; };

  async function bringIn(files) {
    const names = [];
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const path = store.addFile(saveFolder, safeName(file.name), bytes);
      names.push(path.slice(saveFolder.length + 1));
    }
    if (names.length > 0) {
      say(`${names.join(', ')} is in your map folder: type its name at a file prompt ` +
          '(Tab completes it).');
    }
    terminal.focus();
  }

  const input = document.getElementById('open-maze');
  input.addEventListener('change', () => {
    bringIn([...input.files]);
    input.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    bringIn([...event.dataTransfer.files]);
  });

  const toggle = document.getElementById('download-toggle');
  const list = document.getElementById('download-list');
  const closeList = () => {
    list.hidden = true;
    toggle.setAttribute('aria-expanded', 'false');
    terminal.focus();
  };
  toggle.addEventListener('click', () => {
    if (!list.hidden) return closeList();
    list.replaceChildren();
    const files = mazeFiles(module.FS, saveFolder);
    if (files.length === 0) list.append('No saved mazes yet.');
    for (const file of files) {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      item.textContent = file.shown;
      item.addEventListener('click', () => {
        download(file.shown.split('/').pop(), module.FS.readFile(file.path));
        closeList();
      });
      list.append(item);
    }
    list.hidden = false;
    toggle.setAttribute('aria-expanded', 'true');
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
