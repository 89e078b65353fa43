// The terminal's size on the page: the whole 80 x 24 screen as large as the stage takes it, or,
// where that would make the text too small to read (a phone held upright), a view of the part of
// the screen in use at a readable size (the game's maze window, the editor's cursor, else the
// text), with the maze screens' panel copied under it as text.

const COLUMNS = 80;
const ROWS = 24;
const SMALLEST_READABLE = 12;  // CSS pixels of font size
// The maze window takes columns 3 to 43 of the game's and the editor's screens, their panel
// columns 47 to 79; the view shows the window and a column either side of it.
const VIEW_COLUMNS = 43;
const PANEL_FROM = 45;
const MAZE_TOP = 2;  // the line of the maze window's top on the game's screen
const EDITOR_TOP = 3;  // and on the editor's, under its size and location lines
const EDITOR_CURSOR = new Set(['●', '○', 'ⓢ', 'ⓔ']);

// The font size, in half pixels, at which `columns` x `rows` cells fit `width` x `height`, from
// `size` on; `cellAt(size)` gives a cell's width and height at a size.
function sizeToFit(cellAt, size, width, height, columns, rows) {
  for (let attempt = 0; attempt < 4; ++attempt) {
    const cell = cellAt(size);
    const scale = Math.min(width / (cell.width * columns), height / (cell.height * rows));
    let next = Math.floor(size * scale * 2) / 2;
    if (scale < 1 && next === size) next -= 0.5;
    next = Math.max(6, next);
    if (next === size) break;
    size = next;
  }
  return size;
}

// Whether the view is zoomed and the font size for it, the page laid out for the choice: the
// zoomed view where the whole screen's width would make its text smaller than readable. The
// width alone decides: the zoomed view's panel takes height from the stage, never width, so the
// choice holds once made. The stage is measured again after the layout has changed.
function layOut(stage, cellAt, size) {
  const whole = size * stage.clientWidth / (cellAt(size).width * COLUMNS);
  const zoomed = whole < SMALLEST_READABLE;
  document.body.classList.toggle('zoomed', zoomed);
  const [width, height, columns] = zoomed
    ? [stage.clientWidth - 4, stage.clientHeight - 12, VIEW_COLUMNS]
    : [stage.clientWidth, stage.clientHeight, COLUMNS];
  return {zoomed, size: sizeToFit(cellAt, size, width, height, columns, ROWS)};
}

// The font size the terminal will be given, found before it opens: it measures every glyph
// again at each new size, which is slow enough to show. A cell as the terminal makes it: the
// width of a W and the font's full height, each rounded to whole device pixels.
export function openingFontSize(stage, fontFamily, size) {
  const context = document.createElement('canvas').getContext('2d');
  const ratio = window.devicePixelRatio || 1;
  const cellAt = (at) => {
    context.font = `${at}px ${fontFamily}`;
    const metrics = context.measureText('W');
    const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    if (!(metrics.width > 0 && height > 0)) throw new Error('no font metrics');
    return {width: Math.floor(metrics.width * ratio) / ratio, height: Math.ceil(height * ratio) / ratio};
  };
  try {
    return layOut(stage, cellAt, size).size;
  } catch {
    return size;  // the terminal's own measure settles it
  }
}

function lineText(buffer, y) {
  return buffer.getLine(buffer.viewportY + y).translateToString(true);
}

function isMazeScreen(buffer) {
  const top = buffer.getLine(buffer.viewportY + MAZE_TOP);
  return top !== undefined && top.getCell(3)?.getChars() === '┌';
}

function isEditorScreen(buffer) {
  return buffer.getLine(buffer.viewportY + EDITOR_TOP)?.getCell(3)?.getChars() === '┌';
}

// The column of the editor's cursor in its window, if it is on the screen.
function editorCursorColumn(buffer) {
  for (let y = EDITOR_TOP + 1; y < ROWS; ++y) {
    const line = buffer.getLine(buffer.viewportY + y);
    for (let x = 4; x < COLUMNS; ++x) if (EDITOR_CURSOR.has(line.getCell(x)?.getChars())) return x;
  }
  return -1;
}

// Each line's text as the columns it takes, from its first to its last cell that is not blank.
function textSpans(buffer) {
  const spans = [];
  const cell = buffer.getNullCell();
  for (let y = 0; y < ROWS; ++y) {
    const line = buffer.getLine(buffer.viewportY + y);
    let first = -1;
    let last = -1;
    for (let x = 0; x < COLUMNS; ++x) {
      // A wide glyph's second cell has no characters, and is counted with the glyph.
      if (!line?.getCell(x, cell) || cell.getChars().trim() === '') continue;
      if (first < 0) first = x;
      last = x + cell.getWidth() - 1;
    }
    if (first >= 0) spans.push({first, last});
  }
  return spans;
}

// The first column shown of a screen of text: where the most lines can be seen whole, centred
// on those lines. A menu's row of choices is wider than its title, and a corner's version line
// stands apart: the middle of most lines would cut the row, and the corner's line gives way.
function textFirstColumn(buffer) {
  const spans = textSpans(buffer);
  let shown = [];
  for (let from = 0; from <= COLUMNS - VIEW_COLUMNS; ++from) {
    const whole = spans.filter(({first, last}) => first >= from && last < from + VIEW_COLUMNS);
    if (whole.length > shown.length) shown = whole;
  }
  if (shown.length === 0) return Math.floor((COLUMNS - VIEW_COLUMNS) / 2);
  const left = Math.min(...shown.map(({first}) => first));
  const right = Math.max(...shown.map(({last}) => last));
  return Math.round((left + right + 1 - VIEW_COLUMNS) / 2);
}

// The panel's lines, from the first with text to the last: beside the game's window, above the
// editor's.
function panelText(buffer) {
  const lines = [];
  const editor = isEditorScreen(buffer);
  for (let y = editor ? 0 : MAZE_TOP; y < (editor ? EDITOR_TOP : ROWS); ++y) {
    lines.push(buffer.getLine(buffer.viewportY + y).translateToString(true, editor ? 0 : PANEL_FROM).trimEnd());
  }
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  while (lines.length > 0 && lines[0] === '') lines.shift();
  const indent = Math.min(...lines.filter((line) => line !== '').map((line) => line.search(/\S/)));
  return lines.map((line) => line.slice(indent)).join('\n');
}

export function setUpPhoneView({terminal, stage}) {
  const holder = terminal.element.parentElement;
  const screen = terminal.element.querySelector('.xterm-screen');
  const panel = document.getElementById('panel-view');
  const view = {zoomed: false, firstColumn: 0};

  // The first column shown in the zoomed view: the maze window on its screens, else the text
  // centred; and the cursor where a line is typed.
  const firstColumnFor = (buffer) => {
    const cursor = isEditorScreen(buffer) ? editorCursorColumn(buffer) : -1;
    let first = cursor >= 0 ? cursor - Math.floor(VIEW_COLUMNS / 2)
      : isMazeScreen(buffer) ? 2 : textFirstColumn(buffer);
    const framed = isMazeScreen(buffer) || isEditorScreen(buffer);
    if (lineText(buffer, buffer.cursorY).trim() !== '' && (buffer.cursorY === ROWS - 1 || !framed)) {
      first = Math.min(first, buffer.cursorX);
      first = Math.max(first, buffer.cursorX - VIEW_COLUMNS + 1);
    }
    return Math.max(0, Math.min(COLUMNS - VIEW_COLUMNS, first));
  };

  const follow = () => {
    const buffer = terminal.buffer.active;
    const maze = view.zoomed && (isMazeScreen(buffer) || isEditorScreen(buffer));
    panel.style.visibility = maze ? 'visible' : 'hidden';
    if (maze) {
      const text = panelText(buffer);
      if (panel.textContent !== text) panel.textContent = text;
    }
    if (!view.zoomed) {
      holder.style.transform = '';
      return;
    }
    view.firstColumn = firstColumnFor(buffer);
    const cellWidth = screen.offsetWidth / COLUMNS;
    const shown = VIEW_COLUMNS * cellWidth;
    const margin = Math.max(0, (stage.clientWidth - shown) / 2);
    holder.style.transform = `translateX(${Math.round(margin - view.firstColumn * cellWidth - 6)}px)`;
  };

  // The size settled with the terminal's own cells.
  const fit = () => {
    const cellAt = (size) => {
      terminal.options.fontSize = size;
      return {width: screen.offsetWidth / COLUMNS, height: screen.offsetHeight / ROWS};
    };
    const {zoomed, size} = layOut(stage, cellAt, terminal.options.fontSize);
    terminal.options.fontSize = size;
    view.zoomed = zoomed;
    follow();
  };

  terminal.onRender(follow);
  return {fit};
}
