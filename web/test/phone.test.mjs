// The page on a phone in headless Chromium: readable upright and on its side with the maze
// window and its panel in view, swipes that win a level, the editor drawn and saved with the pad
// and taps, the site kept for visits without a connection and replaced by a new version, and what
// a screen reader is told.
import {after, before, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {appendFile, cp, mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serveSite} from '../tools/site_server.mjs';
import {launchBrowser, screenText, waitForText} from '../tools/browser.mjs';
import {cellCentre, readGameWindow, screenCells, shortestWay} from './page_screen.mjs';
import {frameAlignment} from './frame_alignment.mjs';
import {accessibilityFaults} from './accessibility.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.TORVIN_SITE || join(root, 'build-web');
const UPRIGHT = {width: 390, height: 844};
const ON_ITS_SIDE = {width: 844, height: 390};
const SWIPE_STEP = 28;  // the page's CSS pixels of a swipe for each cell
const UP = '\x1b[A', DOWN = '\x1b[B', RIGHT = '\x1b[C', LEFT = '\x1b[D';
const DIRECTIONS = {[UP]: [0, -1], [DOWN]: [0, 1], [LEFT]: [-1, 0], [RIGHT]: [1, 0]};

let chromium;
let work;
const servers = [];

async function serve(folder) {
  const server = await serveSite(folder);
  servers.push(server);
  return {server, address: `http://127.0.0.1:${server.address().port}/`};
}

let site;
before(async () => {
  chromium = await launchBrowser();
  work = await mkdtemp(join(tmpdir(), 'torvin-phone-test-'));
  site = await serve(SITE);
});

after(async () => {
  await chromium?.close();
  for (const server of servers) {
    server.closeAllConnections();
    server.close();
  }
  await rm(work, {recursive: true, force: true});
});

// A phone's page in a context of its own, loaded up to the main menu, with `browserSide` run in
// it before its scripts.
async function openPhone(viewport, address = site.address, context = null, browserSide = null) {
  context = context || await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({...viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 1});
  if (browserSide) await page.evaluateOnNewDocument(browserSide);
  await page.goto(address);
  await waitForText(page, 'New Game    │', 15000);
  return page;
}

async function tapPad(page, name) {
  const button = await page.$(`#touch-pad [data-key="${name}"], #touch-pad [data-editor-key="${name}"]`);
  const box = await button.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

async function tapPadKeys(page, names, screen) {
  for (const name of names) await tapPad(page, name);
  if (screen) return waitForText(page, screen);
  return null;
}

// A swipe across the terminal's middle of `cells` steps in the key's direction, in a few moves.
async function swipe(page, key, cells) {
  const box = await page.$eval('#stage', (stage) => {
    const {left, top, width, height} = stage.getBoundingClientRect();
    return {x: left + width / 2, y: top + height / 2};
  });
  const [dx, dy] = DIRECTIONS[key];
  const length = cells * SWIPE_STEP + SWIPE_STEP / 2;
  await page.touchscreen.touchStart(box.x - dx * length / 2, box.y - dy * length / 2);
  for (let part = 1; part <= 3; ++part) {
    await page.touchscreen.touchMove(box.x + dx * length * (part / 3 - 0.5), box.y + dy * length * (part / 3 - 0.5));
  }
  await page.touchscreen.touchEnd();
}

// What the page shows of the game's screen: the font size, and whether the maze window (the
// frame's columns 3 to 43, lines 3 to 23) and the panel's lines lie within the window, uncut.
function gameInView(page) {
  return page.evaluate(() => {
    const {terminal} = window.torvin;
    const screen = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    const cellWidth = screen.width / 80, cellHeight = screen.height / 24;
    const seen = (box) => box.left >= Math.max(0, stage.left) - 0.5 && box.top >= Math.max(0, stage.top) - 0.5 &&
      box.right <= Math.min(innerWidth, stage.right) + 0.5 && box.bottom <= Math.min(innerHeight, stage.bottom) + 0.5;
    const cells = (first, last, top, bottom) => ({
      left: screen.left + first * cellWidth, right: screen.left + (last + 1) * cellWidth,
      top: screen.top + top * cellHeight, bottom: screen.top + (bottom + 1) * cellHeight,
    });
    const copy = document.getElementById('panel-view');
    const copyBox = copy.getBoundingClientRect();
    const copyShown = getComputedStyle(copy).display !== 'none' && getComputedStyle(copy).visibility === 'visible' &&
      copyBox.top >= 0 && copyBox.bottom <= innerHeight && copyBox.right <= innerWidth;
    return {
      fontSize: terminal.options.fontSize,
      cellHeight,
      mazeWindow: seen(cells(3, 43, 2, 22)),
      panel: seen(cells(47, 75, 2, 9)) ? 'on the terminal' : copyShown ? copy.textContent : 'not shown',
      firstColumn: Math.round((Math.max(0, stage.left) - screen.left) / cellWidth),
      scrolled: document.scrollingElement.scrollTop + document.scrollingElement.scrollLeft,
    };
  });
}

// The lines of a screen that the page shows cut, of those narrow enough to be shown whole: the
// corner's version line aside.
function linesCut(page) {
  return page.evaluate(() => {
    const {terminal} = window.torvin;
    const buffer = terminal.buffer.active;
    const screen = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    const cellWidth = screen.width / 80;
    const left = Math.max(0, stage.left), right = Math.min(innerWidth, stage.right);
    const cut = [];
    for (let y = 0; y < 24; ++y) {
      const line = buffer.getLine(buffer.viewportY + y);
      const text = line.translateToString(true).trim();
      if (text === '' || text.startsWith('Ver ')) continue;
      let first = -1, last = -1;
      for (let x = 0; x < 80; ++x) {
        const cell = line.getCell(x);
        if (cell.getChars().trim() === '') continue;
        if (first < 0) first = x;
        last = x + Math.max(1, cell.getWidth()) - 1;
      }
      const [from, to] = [screen.left + first * cellWidth, screen.left + (last + 1) * cellWidth];
      if (to - from <= right - left && (from < left - 0.5 || to > right + 0.5)) cut.push(text);
    }
    return cut;
  });
}

describe('the page on a phone', () => {
  for (const [way, viewport] of [['upright', UPRIGHT], ['on its side', ON_ITS_SIDE]]) {
    it(`shows the maze window and its panel in text 12 px or larger, ${way}, its frame joined`, async () => {
      const page = await openPhone(viewport);
      await tapPadKeys(page, ['enter'], 'ＮＥＷ  ＧＡＭＥ');
      await tapPadKeys(page, ['enter'], 'ＤＩＦＦＩＣＵＬＴＹ');
      await tapPadKeys(page, ['enter'], 'Total Moves: 0');
      await page.waitForFunction(() => window.torvin.drawn.settled);
      const shown = await gameInView(page);
      assert.ok(shown.fontSize >= 12, `font size ${shown.fontSize}`);
      assert.ok(shown.cellHeight >= 12, `line height ${shown.cellHeight}`);
      assert.ok(shown.mazeWindow, 'the maze window is in view');
      assert.deepEqual(await accessibilityFaults(page), [], `the game ${way}, with the pad`);
      if (shown.panel !== 'on the terminal') {
        assert.match(shown.panel, /File Name: Level 1\n\nMaze Size: 15 by 15\nLocation: X= \d+, Y= \d+\nTotal Moves: 0/);
      }
      const upright = viewport === UPRIGHT;
      const screenshot = join(root, `build-web-cmake/phone-${upright ? 'upright' : 'side'}.png`);
      const columns = upright ? {first: shown.firstColumn, count: 43} : {first: 0, count: 80};
      assert.deepEqual(await frameAlignment(page, chromium.browser, screenshot, columns), []);

      // The page stays on the terminal, and nothing on it is selected or zoomed by a finger.
      await swipe(page, DOWN, 3);
      assert.equal((await gameInView(page)).scrolled, 0);
      assert.deepEqual(await page.evaluate(() => [
        getComputedStyle(document.body).overscrollBehaviorY,
        getComputedStyle(document.getElementById('terminal')).touchAction,
        getComputedStyle(document.getElementById('touch-pad')).userSelect,
      ]), ['none', 'none', 'none']);
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });
  }

  it('shows each menu\'s title and choices whole upright, a row of choices wider than its title too', async () => {
    const ways = [
      [[[], 'New Game    │'], [['enter'], 'ＮＥＷ  ＧＡＭＥ'], [['enter'], '５']],
      [[['down', 'enter'], 'ＭＺ  ＥＤＩＴＯＲ'], [['enter'], 'Maze Size: [3] by 3']],
    ];
    for (const screens of ways) {
      const page = await openPhone(UPRIGHT);
      for (const [keys, screen] of screens) {
        await tapPadKeys(page, keys, screen);
        await page.waitForFunction(() => window.torvin.drawn.settled);
        assert.deepEqual(await linesCut(page), [], screen);
      }
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    }
  });

  it('wins level 1 with swipes, a long swipe walking as many cells', async () => {
    const page = await openPhone(UPRIGHT);
    await tapPadKeys(page, ['enter', 'enter', 'enter'], 'Total Moves: 0');
    const way = shortestWay(readGameWindow(await screenCells(page)));
    let moves = 0;
    for (let at = 0; at < way.length;) {
      let run = 1;
      while (run < 4 && way[at + run] === way[at]) ++run;
      await swipe(page, way[at], run);
      at += run;
      moves += run;
      if (at < way.length) await waitForText(page, `Total Moves: ${moves}\n`);
    }
    await waitForText(page, 'Congratulation! You find exit!');
    assert.match((await screenText(page))[23], new RegExp(`^  Moves ${way.length}, shortest way ${way.length},`));
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('walks on while a finger is held after a swipe, and stops when it is lifted', async () => {
    const page = await openPhone(UPRIGHT);
    await tapPadKeys(page, ['down', 'enter'], 'ＭＺ  ＥＤＩＴＯＲ');
    await tapPadKeys(page, ['enter'], 'Maze Size: [3] by 3');
    const {x, y} = await page.$eval('#stage', (stage) => {
      const box = stage.getBoundingClientRect();
      return {x: box.left + box.width / 2, y: box.top + box.height / 2};
    });
    await page.touchscreen.touchStart(x, y);
    await page.touchscreen.touchMove(x, y - SWIPE_STEP - 4);  // one step up: 4 by 3
    await waitForText(page, /Maze Size: \[(9|[1-9][0-9]+)\] by 3/);  // held: more steps
    await page.touchscreen.touchEnd();
    const size = async () => (await screenText(page)).join('\n').match(/Maze Size: \[(\d+)\]/)[1];
    await new Promise((done) => setTimeout(done, 200));
    const lifted = await size();
    await new Promise((done) => setTimeout(done, 500));
    assert.equal(await size(), lifted, 'no step after the finger is lifted');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('ends a finger that is lifted, cancelled or left on a hidden page, while the terminal is drawn in the DOM', async () => {
    // Renderers that fail to start, as where the browser has neither WebGL nor the 2D canvas:
    // the terminal's DOM renderer replaces the text under the finger with each screen.
    const page = await openPhone(UPRIGHT, site.address, null, () => {
      const refused = (what) => class { constructor() { throw new Error(`no ${what}`); } };
      window.WebglAddon = {WebglAddon: refused('WebGL')};
      window.CanvasAddon = {CanvasAddon: refused('2D canvas')};
    });
    await tapPadKeys(page, ['down', 'enter'], 'ＭＺ  ＥＤＩＴＯＲ');
    await tapPadKeys(page, ['enter'], 'Maze Size: [3] by 3');
    await page.waitForFunction(() => window.torvin.drawn.settled);
    assert.equal(await page.evaluate(() => window.torvin.drawn.renderer), 'dom');
    assert.deepEqual(await accessibilityFaults(page), [], 'the terminal drawn in the DOM');
    // On the size's own text, which the first step redraws.
    const at = await page.evaluate(() => {
      const line = [...document.querySelectorAll('.xterm-rows > div')].find((row) => row.textContent.includes('Maze Size'));
      const text = [...line.querySelectorAll('span')].find((span) => span.textContent.includes('Maze Size'));
      const box = text.getBoundingClientRect();
      return {x: box.left + box.width / 2, y: box.top + box.height / 2};
    });
    const session = await page.createCDPSession();
    const touch = (type, id, x, y) => session.send('Input.dispatchTouchEvent',
      {type, touchPoints: type === 'touchEnd' || type === 'touchCancel' ? [] : [{x, y, id}]});
    const lifted = (id) => touch('touchEnd', id);
    const cancelled = (id) => touch('touchCancel', id);
    const hidden = async () => {
      // A page put on hold is hidden, as a tab in the background; the emulated focus shows it again.
      await session.send('Page.setWebLifecycleState', {state: 'frozen'});
      await session.send('Page.setWebLifecycleState', {state: 'active'});
      await page.waitForFunction(() => document.hidden);
      await session.send('Emulation.setFocusEmulationEnabled', {enabled: true});
      await page.waitForFunction(() => !document.hidden);
    };
    let id = 0;
    for (const [way, end] of [['lifted', lifted], ['cancelled', cancelled], ['on a hidden page', hidden]]) {
      // One step up, shown in the DOM under the finger, and the finger's end.
      await touch('touchStart', ++id, at.x, at.y);
      await touch('touchMove', id, at.x, at.y - SWIPE_STEP - 4);
      await page.waitForFunction(() => document.querySelector('.xterm-rows').textContent.includes('Maze Size: [4]'));
      await end(id);
      // A finger still held would walk on up and leave no room for another: a new one's swipe
      // down takes the size back to its least.
      await touch('touchStart', ++id, at.x, at.y);
      for (let step = 1; step <= 12; ++step) await touch('touchMove', id, at.x, at.y + step * SWIPE_STEP);
      await lifted(id);
      await waitForText(page, 'Maze Size: [3] by 3', 5000).catch((error) => assert.fail(`${way}: ${error.message}`));
    }
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('draws with the editor\'s pad and a tap, and takes the name from the phone\'s keyboard', async () => {
    const page = await openPhone(UPRIGHT);
    await tapPadKeys(page, ['down', 'enter'], 'ＭＺ  ＥＤＩＴＯＲ');
    await tapPadKeys(page, ['enter'], 'Maze Size: [3] by 3');
    await tapPadKeys(page, ['up', 'up', 'right', 'up', 'up', 'up', 'up'], 'Maze Size: 5 by [7]');
    await tapPadKeys(page, ['enter'], 'Location: X= 0, Y= 0');
    const editorKeys = (display) => page.waitForFunction((display) =>
      getComputedStyle(document.getElementById('editor-keys')).display === display, {}, display);
    await editorKeys('grid');
    assert.deepEqual(await accessibilityFaults(page), [], 'the editor\'s keys on the pad');
    await tapPadKeys(page, ['down', 'right', 'space'], 'Location: X= 1, Y= 1');
    await tapPadKeys(page, ['right', 'right', 'down', 'e'], 'Location: X= 3, Y= 2');  // erase 3 x 3
    await tapPadKeys(page, ['u', 'redo', 'u']);  // undone, redone, undone
    await tapPadKeys(page, ['r', 'left'], 'Location: X= 0, Y= 2');  // fast mode: ten cells at most
    await tapPadKeys(page, ['r', 'right', 'right', 'X'], 'Location: X= 2, Y= 2');  // a cross of 5
    const cell = await cellCentre(page, 33 + 2 * 5, 10 + 3);
    await page.touchscreen.tap(cell.x, cell.y);  // as a click: the cell at 5, 3 opens
    await waitForText(page, 'Location: X= 5, Y= 3');
    const drawn = await page.evaluate(() => {
      const buffer = window.torvin.terminal.buffer.active;
      return [11, 12, 13].map((y) => buffer.getLine(y).translateToString(true).replace(/ /g, ''));
    });
    assert.deepEqual(drawn, ['│■■■■■│', '│■■■│', '│■■■■○■│']);  // passages are blank
    const shown = await page.evaluate(() => ({
      fontSize: window.torvin.terminal.options.fontSize, panel: document.getElementById('panel-view').textContent,
    }));
    assert.ok(shown.fontSize >= 12, `font size ${shown.fontSize} with the editor's keys on the pad`);
    assert.equal(shown.panel, 'Maze Size: 5 by 7\nLocation: X= 5, Y= 3');

    await tapPadKeys(page, ['escape'], 'Quit to Menu? (y/n)');
    await editorKeys('none');
    await tapPadKeys(page, ['y', 'y'], 'Type a File Name:');
    await page.evaluate(() => document.activeElement.blur());
    const middle = await cellCentre(page, 40, 12);
    await page.touchscreen.tap(middle.x, middle.y);
    assert.ok(await page.evaluate(() => document.activeElement.classList.contains('xterm-helper-textarea')),
      'a tap gives the terminal the focus that raises the keyboard');
    await page.keyboard.type('pad.mz\r');
    await waitForText(page, 'ＭＺ  ＥＤＩＴＯＲ');
    await tapPadKeys(page, ['down', 'enter'], 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
    await page.keyboard.type('pad.mz\r');
    await waitForText(page, 'File Name: pad.mz');
    assert.deepEqual(await page.evaluate(() => {
      const buffer = window.torvin.terminal.buffer.active;
      return [12, 13].map((y) => buffer.getLine(y).translateToString(true).replace(/ /g, ''));
    }), ['│■■■│', '│■■■■■│']);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('reloads and plays with the network off after one visit', async () => {
    const {server, address} = await serve(SITE);
    const page = await openPhone(ON_ITS_SIDE, address);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
    server.closeAllConnections();
    server.close();
    await page.reload();
    await waitForText(page, 'New Game    │', 15000);
    await tapPadKeys(page, ['enter', 'enter', 'enter'], 'Total Moves: 0');
    const way = shortestWay(readGameWindow(await screenCells(page)));
    await page.evaluate((keys) => window.torvin.terminal.input(keys), way.join(''));
    await waitForText(page, 'Congratulation! You find exit!');
    await page.waitForFunction(() => window.torvin.drawn.settled);
    assert.equal(await page.evaluate(() => window.torvin.drawn.renderer), 'webgl', 'the renderer came from the kept copy');
    assert.deepEqual(page.errors, []);
    await page.goto(address + 'licences/torvin.txt');  // another file of the site, as it is
    assert.equal(await page.evaluate(() => document.contentType), 'text/plain');
    await page.browserContext().close();
  });

  it('replaces the kept site with a new version whole, once the old one\'s pages are gone', async () => {
    const folder = join(work, 'site');
    await cp(SITE, folder, {recursive: true});
    const {address} = await serve(folder);
    const context = await chromium.browser.createBrowserContext();
    const kept = (page) => page.evaluate(async () => ({
      caches: await caches.keys(),
      css: await (await fetch('styles.css')).text(),
    }));
    let page = await openPhone(UPRIGHT, address, context);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
    const first = await kept(page);
    assert.equal(first.caches.length, 1);
    await page.close();

    await appendFile(join(folder, 'styles.css'), '/* the new version */\n');
    const made = spawnSync('python3', [join(root, 'tools/make_service_worker.py'), join(root, 'web/service_worker.js'), folder]);
    assert.equal(made.status, 0, String(made.stderr));

    // The next visit is served the old version whole while the new one is fetched beside it.
    page = await openPhone(UPRIGHT, address, context);
    await page.waitForSelector('#new-version:not([hidden])', {timeout: 30000});
    assert.deepEqual(await accessibilityFaults(page), [], 'a new version offered');
    const during = await kept(page);
    assert.equal(during.css, first.css);
    assert.equal(during.caches.length, 2);
    await page.close();

    let after;
    for (let attempt = 0; attempt < 50; ++attempt) {
      page = await openPhone(UPRIGHT, address, context);
      after = await kept(page);
      if (after.css !== first.css) break;
      await page.close();
      await new Promise((done) => setTimeout(done, 100));
    }
    assert.match(after.css, /the new version/);
    assert.equal(after.caches.length, 1);
    assert.notEqual(after.caches[0], first.caches[0]);
    await tapPadKeys(page, ['enter', 'enter', 'enter'], 'Total Moves: 0');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('tells a screen reader the lines that changed, once its control is on, and keeps the choice', async () => {
    const context = await chromium.browser.createBrowserContext();
    let page = await openPhone(ON_ITS_SIDE, site.address, context);
    await page.click('#screen-reader');
    const news = () => page.$eval('#screen-news', (region) => region.textContent);
    await page.waitForFunction(() => document.querySelector('.xterm-accessibility-tree') !== null);
    await tapPadKeys(page, ['down'], 'MZ Editor   │');
    await page.waitForFunction(() => document.getElementById('screen-news').textContent.includes('(selected)'));
    assert.equal(await news(), 'New Game\nMZ Editor (selected)');
    assert.deepEqual(await accessibilityFaults(page), [], 'the screen reader\'s support on');
    await page.close();

    page = await openPhone(ON_ITS_SIDE, site.address, context);
    assert.equal(await page.$eval('#screen-reader', (button) => button.getAttribute('aria-pressed')), 'true');
    await tapPadKeys(page, ['enter', 'enter', 'enter'], 'Total Moves: 0');
    const way = shortestWay(readGameWindow(await screenCells(page)));
    await page.evaluate((key) => window.torvin.terminal.input(key), way[0]);
    await page.waitForFunction(() => document.getElementById('screen-news').textContent.includes('Total Moves: 1'));
    assert.match(await news(), /Location: X= \d+, Y= \d+\nTotal Moves: 1/);
    assert.match(await news(), /♂/, 'the marker\'s new row');
    assert.equal(await page.$eval('.live-region', (region) => region.getAttribute('aria-live')), 'off');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});
