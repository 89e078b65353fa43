// Headless Chromium (Debian's) driven by puppeteer-core, and what the tests read of the page.
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

// A browser with a new empty profile, removed again by close(); the machine has no network
// beyond its package mirrors, so every background connection is turned off.
export async function launchBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'torvin-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--font-render-hinting=none',
      // WebGL in software, which Chromium no longer falls back to by itself: the pages are ours.
      '--enable-unsafe-swiftshader'],
  });
  return {
    browser,
    profile,
    async close() {
      await browser.close();
      await rm(profile, {recursive: true, force: true});
    },
  };
}

// The terminal's 24 lines as text; a wide glyph counts once, as a terminal's copy shows it.
export function screenText(page) {
  return page.evaluate(() => {
    if (!window.torvin) return [];  // still loading
    const buffer = window.torvin.terminal.buffer.active;
    const lines = [];
    for (let y = 0; y < 24; ++y) lines.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
    return lines;
  });
}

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

// Waits until the screen shows `text` (a string or a regular expression).
export async function waitForText(page, text, timeout = 10000) {
  const until = Date.now() + timeout;
  for (;;) {
    const lines = await screenText(page);
    const screen = lines.join('\n');
    if (typeof text === 'string' ? screen.includes(text) : text.test(screen)) return lines;
    if (Date.now() > until) {
      throw new Error(`timed out waiting for ${text}; the screen:\n${screen}`);
    }
    await new Promise((done) => setTimeout(done, 20));
  }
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
