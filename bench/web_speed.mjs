// The web page's speed in headless Chromium: what it transfers (gzipped, and as the site's
// Brotli copies), the time from the start of a page load to the first menu on screen (a first
// visit; one on a phone's CPU and network, the site served compressed; and from the copy the
// service worker keeps), and the time from an arrow key to the frame that shows it in the editor
// on a 276 x 276 maze. Prints figures; asserts nothing.
//   node bench/web_speed.mjs build-web
import {readFile} from 'node:fs/promises';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launchBrowser, waitForText} from '../web/tools/browser.mjs';
import {serveSite} from '../web/tools/site_server.mjs';

const LOADS = 5;
const SLOW_LOADS = 3;
// A mid-range phone on a poor connection, as the browser's developer tools model them: the CPU
// four times slower, and "Fast 3G", each request 562.5 ms late, 180 kB/s down, 84 kB/s up.
const PHONE_CPU_SLOWDOWN = 4;
const PHONE_NETWORK = {latency: 562.5, download: 180000, upload: 84375};
const KEYS = 500;

const site = process.argv[2] || 'build-web';
const server = await serveSite(site);
const address = `http://127.0.0.1:${server.address().port}/`;
const chromium = await launchBrowser();

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

const ms = (value) => `${value.toFixed(1)} ms`;

// Records when the first menu is drawn, in ms from the start of the navigation: the first
// frame the terminal renders with it, whichever renderer draws it.
function watchFirstMenu() {
  const watch = () => {
    const terminal = window.torvin?.terminal;
    if (!terminal) return requestAnimationFrame(watch);
    const shown = terminal.onRender(() => {
      const buffer = terminal.buffer.active;
      for (let y = 0; y < terminal.rows; ++y) {
        if (!buffer.getLine(y).translateToString().includes('New Game')) continue;
        window.firstMenuAt = performance.now();
        shown.dispose();
        return;
      }
    });
  };
  requestAnimationFrame(watch);
}

async function openPage(recordFiles, context = null, asPhone = false) {
  context = context || await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 800});
  if (asPhone) {
    await page.emulateCPUThrottling(PHONE_CPU_SLOWDOWN);
    await page.emulateNetworkConditions(PHONE_NETWORK);
  }
  await page.evaluateOnNewDocument(watchFirstMenu);
  const files = [];
  if (recordFiles) page.on('response', (response) => files.push(new URL(response.url()).pathname));
  await page.goto(address);
  await page.waitForFunction(() => window.firstMenuAt !== undefined, {timeout: 20000});
  // The renderer that replaces the DOM's once the first screen is up (none on an older page).
  await page.waitForFunction(() => !window.torvin.drawn || window.torvin.drawn.settled,
    {timeout: 20000, polling: 'raf'});
  const settledAt = await page.evaluate(() => performance.now());
  return {page, context, files, settledAt};
}

// The size of the site's Brotli copy of a file, which the server sends where it is accepted;
// the file's own for one without a copy (the font, the icons).
async function brotliSize(file, bytes) {
  try {
    return (await readFile(file + '.br')).length;
  } catch {
    return bytes.length;
  }
}

const column = (value) => String(value).padStart(8);

// The files' sizes, each and in total, from the totals `from` on.
async function listSizes(paths, from = {plain: 0, gzipped: 0, brotli: 0}) {
  const total = {...from};
  for (const path of paths) {
    const file = join(site, path === '/' ? 'index.html' : path);
    const bytes = await readFile(file);
    const sizes = {plain: bytes.length, gzipped: gzipSync(bytes, {level: 9}).length,
      brotli: await brotliSize(file, bytes)};
    for (const key in total) total[key] += sizes[key];
    console.log(`  ${path.padEnd(28)} ${column(sizes.plain)} ${column(sizes.gzipped)} ${column(sizes.brotli)}`);
  }
  console.log(`  ${'total'.padEnd(28)} ${column(total.plain)} ${column(total.gzipped)} ${column(total.brotli)}` +
              ` (${(total.gzipped / 1024).toFixed(0)} KiB gzipped; goal under 300 KB)`);
  return total;
}

async function transferredSizes() {
  const {context, files} = await openPage(true);
  await context.close();
  console.log('Transferred files (bytes: as they are, gzip -9, the Brotli copy served):');
  const total = await listSizes([...new Set(files)].sort());
  console.log('and with the maze codecs, fetched for a link, a share or a converted file:');
  await listSizes(['/maze_codecs_module.js', '/maze_codecs_module.wasm'], total);
}

async function loadTimes() {
  const times = [];
  const settled = [];
  for (let load = 0; load < LOADS; ++load) {
    const {page, context, settledAt} = await openPage(false);
    times.push(await page.evaluate(() => window.firstMenuAt));
    settled.push(settledAt);
    await context.close();
  }
  console.log(`Page load to the first menu, ${LOADS} loads: median ${ms(percentile(times, 0.5))}, ` +
              `fastest ${ms(Math.min(...times))}, slowest ${ms(Math.max(...times))}; ` +
              `the faster renderer in place at ${ms(percentile(settled, 0.5))} (median)`);
}

// First visits on a phone's CPU and network, each in a new context: nothing kept from before.
async function phoneLoadTimes() {
  const times = [];
  for (let load = 0; load < SLOW_LOADS; ++load) {
    const {page, context} = await openPage(false, null, true);
    times.push(await page.evaluate(() => window.firstMenuAt));
    await context.close();
  }
  console.log(`First visit to the first menu at ${PHONE_CPU_SLOWDOWN}x CPU and Fast 3G, served compressed, ` +
              `${SLOW_LOADS} loads: median ${ms(percentile(times, 0.5))}, ` +
              `fastest ${ms(Math.min(...times))}, slowest ${ms(Math.max(...times))}`);
}

// Loads served by the service worker from its copy of the site, after a visit that kept it.
async function keptLoadTimes() {
  const context = await chromium.browser.createBrowserContext();
  const first = await openPage(false, context);
  await first.page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
  await first.page.close();
  const times = [];
  for (let load = 0; load < LOADS; ++load) {
    const {page} = await openPage(false, context);
    times.push(await page.evaluate(() => window.firstMenuAt));
    await page.close();
  }
  await context.close();
  console.log(`Page load to the first menu from the kept copy, ${LOADS} loads: median ${ms(percentile(times, 0.5))}, ` +
              `fastest ${ms(Math.min(...times))}, slowest ${ms(Math.max(...times))}`);
}

// Each key is typed at a moment spread over the frame after the one that showed the key before
// it, as a player's keys fall at any moment. Its time runs to the terminal's first render after
// it, in the animation frame that paints it; the program's own part runs to the moment its
// output is handed to the terminal.
function timeKeys(count) {
  return new Promise((done) => {
    const {terminal, module} = window.torvin;
    const frames = [];
    const programs = [];
    let sentAt = 0;
    let writtenAt = 0;
    let seed = 12345;
    const pause = () => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return (seed / 2147483648) * 16.7;
    };
    const write = module.pty.write.bind(module.pty);
    module.pty.write = (data) => {
      if (writtenAt === 0) writtenAt = performance.now();
      write(data);
    };
    const send = () => {
      if (frames.length === count) {
        rendered.dispose();
        module.pty.write = write;
        done({frames, programs});
        return;
      }
      writtenAt = 0;
      sentAt = performance.now();
      terminal.input(frames.length < count / 2 ? '\x1b[C' : '\x1b[D');
    };
    const rendered = terminal.onRender(() => {
      if (writtenAt === 0) return;  // the cursor's blink, say: not the key's frame
      frames.push(performance.now() - sentAt);
      programs.push(writtenAt - sentAt);
      writtenAt = 0;
      setTimeout(send, pause());
    });
    send();
  });
}

async function keyToFrame() {
  const {page, context} = await openPage(false);
  const keys = (data, screen) => page.evaluate((data) => window.torvin.terminal.input(data), data)
    .then(() => waitForText(page, screen));
  await keys('\x1b[B\r', 'ＭＺ  ＥＤＩＴＯＲ');
  await keys('\r', 'Maze Size: [3] by 3');
  await keys(']'.repeat(27) + '\x1b[A'.repeat(3), 'Maze Size: [276] by 3');
  await keys('\x1b[C' + ']'.repeat(27) + '\x1b[A'.repeat(3), 'Maze Size: 276 by [276]');
  await keys('\r', 'Location: X= 0, Y= 0');
  const renderer = await page.evaluate(() => window.torvin.drawn?.renderer ?? 'dom');
  const {frames, programs} = await page.evaluate(timeKeys, KEYS);
  await waitForText(page, 'Location: X= 0, Y= 0');
  await context.close();
  console.log(`Arrow key to its frame, ${KEYS} keys in the editor on a 276 x 276 maze, drawn with ${renderer}: ` +
              `median ${ms(percentile(frames, 0.5))}, 95th percentile ${ms(percentile(frames, 0.95))}, ` +
              `slowest ${ms(Math.max(...frames))} (goal: median within one frame, 16.7 ms)`);
  console.log(`  of which the program, to its output handed to the terminal: ` +
              `median ${ms(percentile(programs, 0.5))}, 95th percentile ${ms(percentile(programs, 0.95))}`);
}

try {
  await transferredSizes();
  await loadTimes();
  await phoneLoadTimes();
  await keptLoadTimes();
  await keyToFrame();
} finally {
  await chromium.close();
  server.close();
}
