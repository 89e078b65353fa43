// What the tests read of the page's screen beyond its text: its cells, where a text starts,
// where a cell is for the mouse, and the way out of a game's maze.

const UP = '\x1b[A', DOWN = '\x1b[B', RIGHT = '\x1b[C', LEFT = '\x1b[D';

// Each line's cells by display column: a wide glyph's second cell is ''.
export function screenCells(page) {
  return page.evaluate(() => {
    const buffer = window.torvin.terminal.buffer.active;
    const rows = [];
    for (let y = 0; y < 24; ++y) {
      const line = buffer.getLine(buffer.viewportY + y);
      const row = [];
      for (let x = 0; x < 80; ++x) row.push(line.getCell(x).getChars() || (line.getCell(x).getWidth() === 0 ? '' : ' '));
      rows.push(row);
    }
    return rows;
  });
}

// The display column where `text` starts on line `row` (from 1), wide glyphs counting two.
export function columnOf(lines, row, text) {
  const line = lines[row - 1];
  const at = line.indexOf(text);
  if (at < 0) return -1;
  let column = 0;
  for (const c of line.slice(0, at)) column += isWide(c) ? 2 : 1;
  return column;
}

function isWide(c) {
  const code = c.codePointAt(0);
  return (code >= 0xff01 && code <= 0xff60) || (code >= 0x1100 && code <= 0x115f) ||
    (code >= 0xac00 && code <= 0xd7a3) || (code >= 0x3000 && code <= 0x303e);
}

// Where the middle of a cell is on the page, for mouse clicks.
export async function cellCentre(page, column, row) {
  return page.evaluate((column, row) => {
    const screen = window.torvin.terminal.element.querySelector('.xterm-screen');
    const box = screen.getBoundingClientRect();
    return {x: box.left + (column + 0.5) * box.width / 80, y: box.top + (row + 0.5) * box.height / 24};
  }, column, row);
}

// The level's grid as the game window shows it: its cells are two columns wide from column 5
// of lines 4 to 22; walls are ■ and the player ♂.
export function readGameWindow(cells) {
  const grid = [];
  for (let row = 3; row <= 21; ++row) {
    const line = [];
    for (let column = 0; column < 19; ++column) line.push(cells[row][5 + 2 * column]);
    grid.push(line);
  }
  return grid;
}

// The arrow keys of a shortest way from the player to the exit, the open cell on the border of
// the walls' bounding box.
export function shortestWay(grid) {
  let top = 99, bottom = -1, left = 99, right = -1, start;
  grid.forEach((line, r) => line.forEach((cell, c) => {
    if (cell === '♂') start = [r, c];
    if (cell !== '■') return;
    top = Math.min(top, r); bottom = Math.max(bottom, r);
    left = Math.min(left, c); right = Math.max(right, c);
  }));
  const inside = (r, c) => r >= top && r <= bottom && c >= left && c <= right;
  const onBorder = (r, c) => r === top || r === bottom || c === left || c === right;
  const steps = [[-1, 0, UP], [1, 0, DOWN], [0, -1, LEFT], [0, 1, RIGHT]];
  const came = new Map([[start.join(), null]]);
  const queue = [start];
  while (queue.length > 0) {
    const [r, c] = queue.shift();
    if (onBorder(r, c) && (r !== start[0] || c !== start[1])) {
      const way = [];
      for (let at = `${r},${c}`; came.get(at); at = came.get(at).from) way.unshift(came.get(at).key);
      return way;
    }
    for (const [dr, dc, key] of steps) {
      const next = [r + dr, c + dc];
      if (!inside(...next) || grid[next[0]][next[1]] === '■' || came.has(next.join())) continue;
      came.set(next.join(), {from: `${r},${c}`, key});
      queue.push(next);
    }
  }
  throw new Error('no way to the exit on the screen');
}
