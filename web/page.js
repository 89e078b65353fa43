// The page: TORVIN's terminal, the program running in it, and the player's folder in storage.
import {openpty} from './xterm-pty.mjs';
import createTorvin from './torvin.js';
import {HomeStore} from './home_store.js';
import {KeptMazes} from './kept_mazes.js';
import {setUpControls} from './page_controls.js';
import {bringInLinkedMaze, customGameKeys, watchForLinks} from './maze_links.js';
import {openingFontSize, setUpPhoneView} from './phone_view.js';
import {setUpTouchInput} from './touch_input.js';
import {setUpScreenReader} from './screen_reader.js';
import {setUpKeyboardFocus} from './keyboard_focus.js';
import {keepSiteOffline} from './offline.js';

const HOME = '/home/player';
const SAVE_FOLDER = HOME + '/map';
const FONT = '"TORVIN Cells", monospace';

// A script of the site, loaded only when it is needed.
function loadScript(source) {
  return new Promise((loaded, failed) => {
    const script = document.createElement('script');
    script.src = source;
    script.onload = loaded;
    script.onerror = () => failed(new Error(`${source} did not load`));
    document.head.append(script);
  });
}

// The terminal drawn with WebGL where the browser has it, else on a 2D canvas, else by xterm.js's
// own DOM renderer, which draws the first screen: a frame drawn in the DOM takes longer than an
// animation frame, so a key would show a frame late. Each renderer's script is fetched only
// when it is tried. Calls `changed` with the renderer in use, and once more when it is settled.
async function drawFast(terminal, changed) {
  try {
    if (!window.WebglAddon) await loadScript('addon-webgl.js');
    const webgl = new WebglAddon.WebglAddon();
    webgl.onContextLoss(() => {
      webgl.dispose();
      changed('dom');
      drawOnCanvas(terminal, changed);
    });
    terminal.loadAddon(webgl);
    changed('webgl', true);
  } catch {
    await drawOnCanvas(terminal, changed);
  }
}

async function drawOnCanvas(terminal, changed) {
  try {
    if (!window.CanvasAddon) await loadScript('addon-canvas.js');
    terminal.loadAddon(new CanvasAddon.CanvasAddon());
    changed('canvas', true);
  } catch (error) {
    console.warn('The terminal is drawn in the DOM:', error);
    changed('dom', true);
  }
}

// Once the terminal has drawn what it was given and the page is idle: making a WebGL context
// can take a while, and the first screen is not kept waiting for it.
function afterNextRender(terminal, task) {
  const rendered = terminal.onRender(() => {
    rendered.dispose();
    if (window.requestIdleCallback) requestIdleCallback(task, {timeout: 1000});
    else setTimeout(task, 100);
  });
}

// Output parsed in the task that gives it, where this xterm.js has the means (its write buffer's
// writeSync, with no public equivalent): false where it has not. While the page loads, the
// browser runs the terminal's own deferred parse late, some 50 ms after the program has written
// its first screen, and the screen waits for it. Nothing the page gives the terminal parses
// asynchronously (no handler returns a promise), which is what writeSync cannot honour.
function parsedAtOnce(terminal, data) {
  const buffer = terminal._core?._writeBuffer;
  if (typeof buffer?.writeSync !== 'function') return false;
  buffer.writeSync(data);
  return true;
}

// The terminal as the pty's master side sees it, giving what is typed a piece at a time: the pty
// copies each input at once by means that overflow the stack past some hundred thousand bytes
// (a large paste). A piece never ends inside a character's surrogate pair. Output is parsed at
// once while `loading()` holds, and by the terminal's deferred parse after: nothing is left
// waiting when the deferred writes begin, so output keeps its order.
function typedInPieces(terminal, loading) {
  const PIECE = 4096;
  const inPieces = (listener) => (data) => {
    for (let at = 0; at < data.length;) {
      let end = Math.min(data.length, at + PIECE);
      if (end < data.length && /[\ud800-\udbff]/.test(data[end - 1])) --end;
      listener(data.slice(at, end));
      at = end;
    }
  };
  return {
    onData: (listener) => terminal.onData(inPieces(listener)),
    onBinary: (listener) => terminal.onBinary(inPieces(listener)),
    onResize: (listener) => terminal.onResize(listener),
    write: (data, done) => {
      if (loading() && parsedAtOnce(terminal, data)) done?.();
      else terminal.write(data, done);
    },
  };
}

function openTerminal(stage) {
  const terminal = new Terminal({
    cols: 80, rows: 24, fontFamily: FONT, fontSize: openingFontSize(stage, FONT, 16), scrollback: 0,
    theme: {background: '#101418', foreground: '#e8e8e8', cursor: '#e8e8e8'},
  });
  terminal.open(document.getElementById('terminal'));
  const {fit} = setUpPhoneView({terminal, stage});
  const drawn = {renderer: 'dom', settled: false, loading: true};
  // Called once the first screen is up, which ends the terminal's loading.
  drawn.drawFast = () => {
    drawn.loading = false;
    return drawFast(terminal, (renderer, settled) => {
      drawn.renderer = renderer;
      drawn.settled = settled === true;
      fit();
    });
  };
  const {master, slave} = openpty();
  master.activate(typedInPieces(terminal, () => drawn.loading));
  fit();
  new ResizeObserver(fit).observe(stage);  // the window, a notice
  setUpTouchInput({terminal});
  setUpScreenReader({terminal});
  const keyboard = setUpKeyboardFocus({terminal});
  terminal.focus();
  return {terminal, slave, drawn, keyboard};
}

// The program's module, made from what index.html began compiling while the scripts loaded;
// where that was not begun or failed, the module fetches and compiles the program itself.
async function makeProgram(settings) {
  const compiled = await window.torvinProgram?.catch(() => null);
  if (!compiled) return createTorvin(settings);
  return new Promise((made, failed) => {
    const instantiateWasm = (imports, received) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => received(instance, compiled)).catch(failed);
      return {};
    };
    createTorvin({...settings, instantiateWasm}).then(made, failed);
  });
}

// What storage refused, said on the page (the terminal's screen is the program's alone):
// each source reports its own, and the notice shows while any is refused.
function storageNotice() {
  const notice = document.getElementById('storage-notice');
  let files = [];
  let maze = false;
  const show = () => {
    const lines = [];
    if (maze) lines.push('the maze being edited is not kept should this tab close');
    if (files.length > 0) {
      lines.push(`${files.join(', ')} ${files.length === 1 ? 'is' : 'are'} not kept for your next ` +
                 'visit (Download a maze… keeps a copy)');
    }
    notice.textContent = lines.length === 0 ? '' : `The browser's storage is full: ${lines.join('; ')}.`;
    notice.hidden = lines.length === 0;
  };
  return {
    showing: () => !notice.hidden,
    files: (refused) => {
      files = refused.map((path) => path.split('/').pop());
      show();
    },
    maze: (refused) => {
      maze = refused;
      show();
    },
  };
}

async function start() {
  const notice = storageNotice();
  const store = new HomeStore(HOME, notice.files);
  store.lookForOldFolder();
  await document.fonts.load(`16px ${FONT}`).catch(() => {});
  const stage = document.getElementById('stage');
  const {terminal, slave, drawn, keyboard} = openTerminal(stage);
  const kept = new KeptMazes(store, SAVE_FOLDER, notice.maze);
  let typeAhead = null;  // keys for the main menu, once it waits for the player
  const module = await makeProgram({
    pty: slave,
    workingCopy: kept,
    tabCompletes: keyboard.tabCompletes,
    beforeInputWait: (timeoutMs) => {
      // The first screen that waits for the player is about to be shown; what is not needed
      // for it waits until it is: the faster renderer, then keeping the site (the service
      // worker fetches and stores every file).
      if (timeoutMs < 0 && drawn.drawFast) {
        const drawFast = drawn.drawFast;
        afterNextRender(terminal, async () => {
          await drawFast();
          keepSiteOffline();
        });
        drawn.drawFast = null;
      }
      if (timeoutMs < 0 && typeAhead !== null) {
        const typed = typeAhead;
        setTimeout(() => terminal.input(typed));
        typeAhead = null;
      }
      kept.folderStored(store.storeChanges());
      return null;
    },
    preRun: [(module) => {
      module.ENV.HOME = HOME;
      store.mount(module, () => {
        module.FS.mkdirTree(SAVE_FOLDER);
        module.FS.chdir(SAVE_FOLDER);  // a maze brought in opens by its bare name
        return kept.start();
      });
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  });
  const say = setUpControls({terminal, store, saveFolder: SAVE_FOLDER, module});
  // A player following a link expects to play its maze: it opens in the Custom Game.
  const linked = await bringInLinkedMaze(store, SAVE_FOLDER);
  if (linked !== null) {
    typeAhead = customGameKeys(linked);
    say(`${linked}, the maze of the link, is in your map folder, opened in the Custom Game.`);
  }
  watchForLinks(store, SAVE_FOLDER, say);

  // What storage refused is tried again when another tab may have made room, and now and then.
  const storeAgain = () => {
    if (!notice.showing()) return;
    kept.folderStored(store.storeChanges());
    kept.storeLatest();
  };
  window.addEventListener('storage', storeAgain);
  setInterval(storeAgain, 5000);

  // A closing tab ends the session as a hang-up does. Storage takes what changed since the
  // program last waited and the maze being edited as it is; what the program writes on its way
  // out, its own copy of that maze, goes with the tab.
  let running = true;
  window.addEventListener('pagehide', () => {
    if (!running) return;
    running = false;
    store.storeChanges();
    kept.storeLatest();
    store.close();
    module.hangUp();
  });
  // Back from the browser's page cache the session has ended: a fresh one starts.
  window.addEventListener('pageshow', (event) => {
    if (event.persisted) location.reload();
  });
  window.torvin = {terminal, module, store, drawn};  // for the tests and the benchmark

  await module.ccall('main', 'number', [], [], {async: true});
  if (!running) return;
  running = false;
  module.showOutput();
  kept.folderStored(store.storeChanges());
  document.getElementById('ended').hidden = false;
  document.getElementById('start-again').focus();
  say('');
}

document.getElementById('start-again').addEventListener('click', () => location.reload());
start().catch((error) => {
  document.getElementById('status').textContent = `TORVIN could not start: ${error}`;
  throw error;
});
