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
      report(0, last, 'm');  // a stroke cut short ends where it got to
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
    end(lifted) {
      stopHolding();
      if (lifted && !moved) terminal.focus();  // a tap
    },
  };
}

// A finger is followed by its pointer, captured by the terminal's element: the touch's own
// events go to the element first touched, and the terminal may take that element out of the
// page as it draws (its DOM renderer, which draws the first screen, replaces a row's text), after
// which they reach nothing here, its lift included, and a held finger would walk on for good.
// A finger ends when it is lifted, when the browser takes it over (a cancel, the capture lost)
// and when the page is hidden, where its lift may never come.
export function setUpTouchInput({terminal}) {
  const area = document.getElementById('terminal');
  let finger = null;
  let fingerId = null;
  const endFinger = (lifted) => {
    if (!finger) return;
    const ending = finger;
    finger = null;
    ending.end(lifted);
  };

  area.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch' || finger) return;
    fingerId = event.pointerId;
    area.setPointerCapture(fingerId);
    finger = mouseWanted(terminal) ? fingerAsMouse(terminal) : fingerAsArrows(terminal);
    finger.start(event.clientX, event.clientY);
  });
  area.addEventListener('pointermove', (event) => {
    if (finger && event.pointerId === fingerId) finger.move(event.clientX, event.clientY);
  });
  const ended = (lifted) => (event) => {
    if (event.pointerId === fingerId) endFinger(lifted);
  };
  area.addEventListener('pointerup', ended(true));
  area.addEventListener('pointercancel', ended(false));
  area.addEventListener('lostpointercapture', ended(false));
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) endFinger(false);
  });
  window.addEventListener('pagehide', () => endFinger(false));
  // No mouse events made up from a touch, and no scrolling.
  area.addEventListener('touchstart', (event) => event.preventDefault(), {passive: false});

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
