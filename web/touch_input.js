// Touch on the terminal and the editor's part of the pad: on the editor's screen (the program
// asks for mouse reports) a finger is the mouse's left button, elsewhere a swipe is an arrow key
// a cell at a time, and a held finger walks on; a tap gives the terminal the focus, which raises
// a phone's keyboard for a name to type.

const ARROWS = {up: '\x1b[A', down: '\x1b[B', right: '\x1b[C', left: '\x1b[D'};
const STEP = 28;        // CSS pixels of a swipe for each cell
const HOLD_MS = 350;    // a finger still this long after a step walks on
const REPEAT_MS = 110;  // a step each this long while it does
const EDITOR_KEYS = {
  space: ' ', r: 'r', u: 'u', redo: '\x12',
  c: 'c', C: 'C', v: 'v', V: 'V', x: 'x', X: 'X', e: 'e', E: 'E', w: 'w', W: 'W', q: 'q', Q: 'Q',
};

function mouseWanted(terminal) {
  return terminal.modes.mouseTrackingMode !== 'none';
}

// The cell under a point, from 1 as mouse reports count, kept on the screen.
function cellAt(terminal, x, y) {
  const box = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
  const column = Math.floor((x - box.left) / (box.width / terminal.cols)) + 1;
  const row = Math.floor((y - box.top) / (box.height / terminal.rows)) + 1;
  return {
    column: Math.max(1, Math.min(terminal.cols, column)),
    row: Math.max(1, Math.min(terminal.rows, row)),
  };
}

// A finger as the left button: pressed, dragged over further cells, released.
function fingerAsMouse(terminal) {
  let last = null;
  const report = (button, cell, final) => terminal.input(`\x1b[<${button};${cell.column};${cell.row}${final}`);
  return {
    start(x, y) {
      last = cellAt(terminal, x, y);
      report(0, last, 'M');
    },
    move(x, y) {
      const cell = cellAt(terminal, x, y);
      if (cell.column === last.column && cell.row === last.row) return;
      last = cell;
      report(32, cell, 'M');
    },
    end() {
      report(0, last, 'm');
    },
  };
}

// A finger as arrow keys: one for each STEP it travels, then more while it is held still.
function fingerAsArrows(terminal) {
  let origin = null;
  let moved = false;
  let key = null;
  let holding = null;
  const stopHolding = () => {
    clearTimeout(holding);
    clearInterval(holding);
    holding = null;
  };
  const holdOn = () => {
    stopHolding();
    holding = setTimeout(() => {
      holding = setInterval(() => terminal.input(key), REPEAT_MS);
    }, HOLD_MS);
  };
  return {
    start(x, y) {
      origin = {x, y};
      moved = false;
    },
    move(x, y) {
      const dx = x - origin.x, dy = y - origin.y;
      const along = Math.abs(dx) >= Math.abs(dy) ? dx : dy;
      if (Math.abs(along) < STEP) return;
      const steps = Math.floor(Math.abs(along) / STEP);
      if (along === dx) {
        key = dx > 0 ? ARROWS.right : ARROWS.left;
        origin = {x: origin.x + Math.sign(dx) * steps * STEP, y};
      } else {
        key = dy > 0 ? ARROWS.down : ARROWS.up;
        origin = {x, y: origin.y + Math.sign(dy) * steps * STEP};
      }
      moved = true;
      terminal.input(key.repeat(steps));
      holdOn();
    },
    end() {
      stopHolding();
      if (!moved) terminal.focus();  // a tap
    },
  };
}

export function setUpTouchInput({terminal}) {
  const area = document.getElementById('terminal');
  let finger = null;
  let fingerId = null;
  const touchOf = (event) => [...event.changedTouches].find((touch) => touch.identifier === fingerId);

  area.addEventListener('touchstart', (event) => {
    if (finger) return;
    const touch = event.changedTouches[0];
    fingerId = touch.identifier;
    finger = mouseWanted(terminal) ? fingerAsMouse(terminal) : fingerAsArrows(terminal);
    finger.start(touch.clientX, touch.clientY);
    event.preventDefault();  // no mouse events made up from the touch, no scrolling
  }, {passive: false});
  area.addEventListener('touchmove', (event) => {
    const touch = finger && touchOf(event);
    if (!touch) return;
    event.preventDefault();
    finger.move(touch.clientX, touch.clientY);
  }, {passive: false});
  const lift = (event) => {
    if (!finger || !touchOf(event)) return;
    event.preventDefault();
    finger.end();
    finger = null;
  };
  area.addEventListener('touchend', lift, {passive: false});
  area.addEventListener('touchcancel', lift, {passive: false});

  // The pad shows the editor's keys while the editor's screen asks for the mouse.
  const pad = document.getElementById('touch-pad');
  terminal.onRender(() => pad.classList.toggle('editor', mouseWanted(terminal)));
  document.getElementById('editor-keys').addEventListener('pointerdown', (event) => {
    const key = event.target.closest('[data-editor-key]');
    if (!key) return;
    event.preventDefault();  // the terminal keeps the focus, and no text is selected
    terminal.input(EDITOR_KEYS[key.dataset.editorKey]);
  });
}
