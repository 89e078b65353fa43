// Headless Chromium (Debian's headless shell) driven by puppeteer-core, and the page's screen as
// text: what the tests and the benchmark share.
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

// The headless shell is Chromium's engine without the browser's own window: the full browser,
// headless, loads its address bar's popup for every new window (two renderers of some hundred
// modules), which took two cores' time from each first page load the benchmark timed, and
// from every test.
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium-headless-shell';

// A browser with a new empty profile, removed again by close(); the machine has no network
// beyond its package mirrors, so every background connection is turned off.
export async function launchBrowser() {
  const profile = await mkdtemp(join(tmpdir(), 'torvin-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: 'shell',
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
