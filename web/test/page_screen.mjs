// What the tests read of the page's screen beyond its text: its cells, where a text starts and
// where a cell is for the mouse.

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
