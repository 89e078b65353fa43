// The control that turns the terminal's screen-reader support on and off, remembered for the
// next visit, and what a screen reader is told as the screen changes: the lines that changed,
// without the frame's and the walls' glyphs, the item in a menu's box said to be selected. The
// program redraws a whole screen for each key, so the terminal's own announcements, which read
// out everything written, are turned off; its rows stay for reading line by line.

const KEPT = 'torvin-screen-reader';
const DRAWING = /[─│┌┐└┘■]/g;

function spoken(line) {
  const text = line.replace(DRAWING, ' ').replace(/\s+/g, ' ').trim();
  if (text === '') return '';
  return /│\s*[^│■\s][^│■]*│/.test(line) && !line.includes('■') ? `${text} (selected)` : text;
}

function screenLines(terminal) {
  const buffer = terminal.buffer.active;
  const lines = [];
  for (let y = 0; y < terminal.rows; ++y) lines.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
  return lines;
}

// Tells the live region what changed since the last screen it saw.
function announcer(terminal, region) {
  let last = [];
  return () => {
    const lines = screenLines(terminal);
    const changed = lines.map((line, y) => (line === last[y] ? '' : spoken(line))).filter((text) => text !== '');
    last = lines;
    if (changed.length > 0) region.textContent = changed.join('\n');
  };
}

export function setUpScreenReader({terminal}) {
  const button = document.getElementById('screen-reader');
  const region = document.getElementById('screen-news');
  const announce = announcer(terminal, region);
  let rendered = null;
  const show = (on) => {
    terminal.options.screenReaderMode = on;
    terminal.element.querySelector('.live-region')?.setAttribute('aria-live', 'off');
    button.setAttribute('aria-pressed', String(on));
    button.textContent = on ? 'Screen reader: on' : 'Screen reader: off';
    rendered?.dispose();
    rendered = on ? terminal.onRender(announce) : null;
    if (on) announce();
  };
  show(localStorage.getItem(KEPT) === 'on');
  button.addEventListener('click', () => {
    const on = !terminal.options.screenReaderMode;
    show(on);
    try {
      localStorage.setItem(KEPT, on ? 'on' : 'off');
    } catch {
      // a full storage only forgets the choice
    }
    terminal.focus();
  });
}
