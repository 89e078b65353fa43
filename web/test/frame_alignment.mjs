// Reads a screenshot of the terminal for the frame's box glyphs: each one drawn inside the two
// cells it owns, its vertical stroke in line with the glyphs above and below it and its
// horizontal stroke in line with its neighbours on the row.
const VERTICAL = new Set(['│', '┌', '┐', '└', '┘']);
const HORIZONTAL = new Set(['─', '┌', '┐', '└', '┘']);

// The problems found, as sentences; none when the frame lines up. The screenshot is kept at
// `path` for a look. Only `columns` of the screen are read, for a view that shows no more.
export async function frameAlignment(page, browser, path, columns = {first: 0, count: 80}) {
  const {clip, glyphs} = await page.evaluate(({first, count}) => {
    const {terminal} = window.torvin;
    const box = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
    const cell = box.width / 80;
    const found = [];
    for (let row = 0; row < 24; ++row) {
      const line = terminal.buffer.active.getLine(row);
      for (let column = first; column + 2 <= first + count; ++column) {
        const glyph = line.getCell(column).getChars();
        if ('─│┌┐└┘'.includes(glyph) && glyph !== '') found.push({glyph, row, column: column - first});
      }
    }
    return {clip: {x: box.left + first * cell, y: box.top, width: count * cell, height: box.height}, glyphs: found};
  }, columns);
  // Taken as the page stands: a capture beyond the viewport resizes the window, and the
  // terminal with it, while the picture is taken.
  await page.screenshot({path, clip, captureBeyondViewport: false});
  const image = await inkOf(browser, path);
  const cellWidth = image.width / columns.count;
  const cellHeight = image.height / 24;
  const problems = [];
  const strokeColumns = new Map();  // column -> x of the vertical stroke
  const strokeRows = new Map();     // row -> y of the horizontal stroke
  for (const {glyph, row, column} of glyphs) {
    const left = Math.round(column * cellWidth), right = Math.round((column + 2) * cellWidth);
    const top = Math.round(row * cellHeight), bottom = Math.round((row + 1) * cellHeight);
    const where = `${glyph} at line ${row + 1}, column ${column}`;
    if (VERTICAL.has(glyph)) {
      const x = busiest(image, left, right, top, bottom, 'column');
      if (x.count < (bottom - top) / 2) problems.push(`${where}: no vertical stroke in its cells`);
      if (glyph === '│' && x.count < (bottom - top) - 2) problems.push(`${where}: the stroke does not span the line`);
      const seen = strokeColumns.get(column);
      if (seen === undefined) strokeColumns.set(column, x.at);
      else if (Math.abs(seen - x.at) > 1) problems.push(`${where}: vertical stroke at x ${x.at}, above it at ${seen}`);
    }
    if (HORIZONTAL.has(glyph)) {
      const y = busiest(image, left, right, top, bottom, 'row');
      if (y.count < (right - left) / 4) problems.push(`${where}: no horizontal stroke in its cells`);
      const seen = strokeRows.get(row);
      if (seen === undefined) strokeRows.set(row, y.at);
      else if (Math.abs(seen - y.at) > 1) problems.push(`${where}: horizontal stroke at y ${y.at}, beside it at ${seen}`);
    }
  }
  if (glyphs.length === 0) problems.push('no frame on the screen');
  return problems;
}

// The column (or row) of the box with the most ink, and how much.
function busiest(image, left, right, top, bottom, along) {
  let best = {at: -1, count: -1};
  const [from, to] = along === 'column' ? [left, right] : [top, bottom];
  for (let at = from; at < to; ++at) {
    let count = 0;
    if (along === 'column') for (let y = top; y < bottom; ++y) count += image.ink(at, y);
    else for (let x = left; x < right; ++x) count += image.ink(x, at);
    if (count > best.count) best = {at, count};
  }
  return best;
}

// Which pixels of the PNG are ink (bright on the dark background), read by a blank page.
async function inkOf(browser, path) {
  const {readFile} = await import('node:fs/promises');
  const data = (await readFile(path)).toString('base64');
  const page = await browser.newPage();
  try {
    const {width, height, bits} = await page.evaluate(async (data) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      let bits = '';
      for (let i = 0; i < pixels.length; i += 4) {
        bits += pixels[i] + pixels[i + 1] + pixels[i + 2] > 200 ? '1' : '0';  // the background sums 60
      }
      return {width: image.width, height: image.height, bits};
    }, data);
    return {width, height, ink: (x, y) => (bits[y * width + x] === '1' ? 1 : 0)};
  } finally {
    await page.close();
  }
}
