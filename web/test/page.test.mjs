// The page in headless Chromium: menus, a game won, a maze brought in and played, the editor
// with keys and the mouse, saves kept in storage across a reload and a closed tab, a download
// compared with the Linux build's file, Exit, the frame's glyphs in their cells, and mazes
// shared as links and brought in from links, codes and text grids.
import {after, before, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync, mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {mkdtemp, readFile, readdir, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serveSite} from '../tools/site_server.mjs';
import {launchBrowser, screenText, waitForText} from '../tools/browser.mjs';
import {cellCentre, columnOf, readGameWindow, screenCells, shortestWay} from './page_screen.mjs';
import {frameAlignment} from './frame_alignment.mjs';
import {accessibilityFaults} from './accessibility.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = process.env.TORVIN_SITE || join(root, 'build-web');
const LINUX_TORVIN = process.env.TORVIN_LINUX || join(root, 'build/torvin');
// 5 x 5: start at the left of row 1, exit at the right of row 3.
const SMALL_MAZE = '1 1 5 5\n15#0311130111110415';
// Its share code as the Linux build makes it.
const SMALL_MAZE_CODE = 'TM1-AAAbTB-xSTNUMFQwVTDlMjRVNjA2NDQ0NjAEAQMTQ1MA';
const UP = '\x1b[A', DOWN = '\x1b[B', RIGHT = '\x1b[C', LEFT = '\x1b[D', ESCAPE = '\x1b';

let server;
let chromium;
let address;
let work;

before(async () => {
  server = await serveSite(SITE);
  address = `http://127.0.0.1:${server.address().port}/`;
  chromium = await launchBrowser();
  work = await mkdtemp(join(tmpdir(), 'torvin-web-test-'));
});

after(async () => {
  await chromium?.close();
  server?.close();
  await rm(work, {recursive: true, force: true});
});

// A page of its own storage (a fresh browser context), loaded up to the main menu, with
// `browserSide` run in it before its scripts. Errors in the page fail the test that made it.
// `fragment` and `screen`, when given, are the address's fragment and the screen loaded up to.
async function openPage(context, browserSide, fragment = '', screen = 'New Game    │') {
  context = context || await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({width: 1000, height: 700});
  if (browserSide) await page.evaluateOnNewDocument(browserSide);
  await page.goto(address + fragment);
  await waitForText(page, screen, 15000);
  return page;
}

// Keys as the terminal sends them; each waits for the screen it leads to when one is given.
async function keys(page, data, screen) {
  await page.evaluate((data) => window.torvin.terminal.input(data), data);
  if (screen) return waitForText(page, screen);
  return null;
}

async function typeKeys(page, names) {
  for (const name of names) await page.keyboard.press(name);
}

// The files of the home folder as storage holds them, path to bytes.
function storedFiles(page) {
  return page.evaluate(() => {
    const files = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (!key.startsWith('torvin-file:')) continue;
      files['/home/player/' + key.slice('torvin-file:'.length)] = Array.from(localStorage.getItem(key), (c) => c.charCodeAt(0));
    }
    return files;
  });
}

// The maze lines of the editor's window (a new 5 x 7 maze sits on lines 11 to 15) without
// the blanks between cells.
async function editorRows(page) {
  const lines = await screenText(page);
  return lines.slice(10, 15).map((line) => line.replace(/ /g, ''));
}

async function newMaze5x7(page) {
  await keys(page, DOWN + '\r', 'ＭＺ  ＥＤＩＴＯＲ');
  await keys(page, '\r', 'Maze Size: [3] by 3');
  await keys(page, UP + UP + RIGHT + UP + UP + UP + UP, 'Maze Size: 5 by [7]');
  await keys(page, '\r', 'Location: X= 0, Y= 0');
}

async function saveAs(page, name) {
  await keys(page, ESCAPE, 'Quit to Menu? (y/n)');
  await keys(page, 'y', 'Do You Want to Save? (y/n)');
  await keys(page, 'y', 'Type a File Name:');
  await keys(page, name + '\r', 'ＭＺ  ＥＤＩＴＯＲ');
}

// A mouse drag from one maze cell to another along a row, button held in between.
async function drag(page, row, fromColumn, toColumn) {
  const at = (column) => cellCentre(page, 33 + 2 * column, 10 + row);
  const start = await at(fromColumn);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  for (let column = fromColumn + 1; column <= toColumn; ++column) {
    const next = await at(column);
    await page.mouse.move(next.x, next.y, {steps: 2});
  }
  await page.mouse.up();
}

// Ends the page's process as a crash does: no unload handler runs.
async function crash(page) {
  const crashed = new Promise((resolve) => page.once('error', resolve));
  const session = await page.createCDPSession();
  session.send('Page.crash').catch(() => {});  // the page is gone before it answers
  await crashed;
}

// Waits until storage holds a copy of the maze being edited.
function mazeKept(page) {
  return page.waitForFunction(() => Object.keys(localStorage).some((key) => key.startsWith('torvin-working:')));
}

// Fills the site's storage until it takes no more; `emptyStorage` takes the filling out again.
function fillStorage(page) {
  return page.evaluate(() => {
    for (let size = 1 << 20, number = 0; size >= 1;) {
      try {
        localStorage.setItem(`filling-${number++}`, 'x'.repeat(size));
      } catch {
        size = Math.floor(size / 2);
      }
    }
  });
}

async function emptyStorage(context) {
  const page = await context.newPage();
  await page.goto(address + 'licences/torvin.txt');  // the site's storage, without the game
  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filling-')) localStorage.removeItem(key);
  });
  await page.close();
}

// Opens a maze file in the editor, where `screen` shows (a maze without a start: X= 0, Y= 0).
async function loadMaze(page, name, screen = 'Location: X= 0, Y= 0') {
  await keys(page, DOWN + '\r', 'ＭＺ  ＥＤＩＴＯＲ');
  await keys(page, DOWN + '\r', 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
  await keys(page, name + '\r', screen);
}

// A new 5 x 7 maze with the cell at x, y opened, left at the save question's name prompt.
async function atNamePrompt(page, x, y) {
  await newMaze5x7(page);
  await keys(page, DOWN.repeat(y) + RIGHT.repeat(x) + ' ', `Location: X= ${x}, Y= ${y}`);
  await keys(page, ESCAPE, 'Quit to Menu? (y/n)');
  await keys(page, 'y', 'Do You Want to Save? (y/n)');
  await keys(page, 'y', 'Type a File Name:');
}

describe('the page', () => {
  it('shows the menus in an 80 x 24 terminal, titled and focused', async () => {
    const page = await openPage();
    assert.equal(await page.title(), 'TORVIN');
    assert.deepEqual(await accessibilityFaults(page), [], 'the first screen');
    assert.ok(await page.evaluate(() => document.activeElement.classList.contains('xterm-helper-textarea')),
      'the terminal has the focus');
    // Where xterm.js can no longer parse at once, the first screen waits on the browser.
    assert.equal(await page.evaluate(() => typeof window.torvin.terminal._core._writeBuffer.writeSync), 'function',
      'this xterm.js parses the first screen in the task that writes it');
    let lines = await screenText(page);
    assert.equal(columnOf(lines, 7, 'ＴＯＲＶＩＮ'), 34);
    assert.equal(columnOf(lines, 13, '┌'), 30);
    assert.equal(columnOf(lines, 14, 'New Game'), 36);
    assert.equal(columnOf(lines, 13, '┐'), 48);
    await typeKeys(page, ['ArrowDown']);
    await waitForText(page, 'MZ Editor   │');
    await typeKeys(page, ['ArrowUp', 'Enter']);
    lines = await waitForText(page, 'ＮＥＷ  ＧＡＭＥ');
    assert.equal(columnOf(lines, 14, 'Built-in Game'), 34);
    await typeKeys(page, ['Enter']);
    lines = await waitForText(page, 'ＤＩＦＦＩＣＵＬＴＹ');
    await typeKeys(page, ['ArrowRight', 'ArrowRight']);
    lines = await waitForText(page, '３│');
    assert.equal(columnOf(lines, 17, '３'), 39);
    await typeKeys(page, ['Escape']);
    await waitForText(page, 'Built-in Game   │');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('takes the keyboard to every control and back, Tab staying in the terminal only where it completes names', async () => {
    const page = await openPage();
    // Where the focus is, and whether it shows: a control's outline, the terminal's frame.
    const focused = () => page.evaluate(() => {
      const terminal = document.activeElement.closest('#terminal');
      const style = terminal ? getComputedStyle(terminal, '::after') : getComputedStyle(document.activeElement);
      const [line, width] = terminal ? [style.borderStyle, style.borderWidth] : [style.outlineStyle, style.outlineWidth];
      const at = terminal ? 'terminal' : document.activeElement.id || document.activeElement.textContent;
      return {at, shown: line !== 'none' && parseFloat(width) > 0};
    });
    const press = async (key, shift = false) => {
      if (shift) await page.keyboard.down('Shift');
      await page.keyboard.press(key);
      if (shift) await page.keyboard.up('Shift');
      return focused();
    };
    // The file chooser comes to the test from here on: the browser takes a moment to hand it over.
    const chooser = page.waitForFileChooser();
    const controls = ['open-maze-button', 'download-toggle', 'share-toggle', 'screen-reader'];
    assert.deepEqual(await focused(), {at: 'terminal', shown: true});
    for (const at of controls) assert.deepEqual(await press('Tab'), {at, shown: true}, `Tab to ${at}`);
    for (const at of [...controls.slice(0, -1).reverse(), 'terminal']) {
      assert.deepEqual(await press('Tab', true), {at, shown: true}, `Shift+Tab to ${at}`);
    }

    // The lists open and close by keyboard; an empty one says so.
    await press('Tab');
    await press('Tab');
    await press('Enter');
    assert.equal(await page.$eval('#download-list', (list) => (list.hidden ? '' : list.textContent)), 'No saved mazes yet.');
    assert.deepEqual(await accessibilityFaults(page), [], 'an empty list open');
    await press('Enter');
    assert.equal(await page.$eval('#download-list', (list) => list.hidden), true);

    // "Open a maze…" opens the file chooser from the keyboard.
    await page.focus('#open-maze-button');
    const file = join(work, 'keyed.mz');
    await writeFile(file, SMALL_MAZE);
    await page.keyboard.press('Enter');
    await (await chooser).accept([file]);
    await statusIncludes(page, 'keyed.mz is in your map folder');
    assert.equal((await focused()).at, 'terminal');
    // Tab goes through a list's mazes, and Escape closes it, back on its button.
    await page.focus('#download-toggle');
    await press('Enter');
    assert.deepEqual(await press('Tab'), {at: 'keyed.mz', shown: true});
    assert.deepEqual(await press('Escape'), {at: 'download-toggle', shown: true});
    assert.equal(await page.$eval('#download-list', (list) => list.hidden), true);
    await press('Tab', true);
    await press('Tab', true);

    // At a file prompt Tab completes the name, and F6 leaves; past the prompt Tab leaves again.
    await page.keyboard.press('Enter');
    await waitForText(page, 'ＮＥＷ  ＧＡＭＥ');
    await typeKeys(page, ['ArrowDown', 'Enter']);
    await waitForText(page, 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
    await page.keyboard.type('ke');
    assert.equal((await press('Tab')).at, 'terminal');
    await waitForText(page, 'keyed.mz');
    assert.equal((await press('F6')).at, 'open-maze-button');
    assert.equal((await press('Tab', true)).at, 'terminal');
    await page.keyboard.press('Enter');
    await waitForText(page, 'File Name: keyed.mz');
    assert.equal((await press('Tab')).at, 'open-maze-button');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('plays a built-in level to its exit and shows the win line', async () => {
    const page = await openPage();
    await keys(page, '\r', 'ＮＥＷ  ＧＡＭＥ');
    await keys(page, '\r', 'ＤＩＦＦＩＣＵＬＴＹ');
    await keys(page, '\r', 'Total Moves: 0');
    const way = shortestWay(readGameWindow(await screenCells(page)));
    await keys(page, way.join(''), 'Congratulation! You find exit!');
    const lines = await screenText(page);
    assert.match(lines[23], new RegExp(`^  Moves ${way.length}, shortest way ${way.length}, time 0:[0-5][0-9]$`));
    await keys(page, '\r', 'ＴＯＲＶＩＮ');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('opens a maze from the computer, by button or by drop, and plays it in the Custom Game', async () => {
    const page = await openPage();
    const file = join(work, 'small.mz');
    await writeFile(file, SMALL_MAZE);
    await (await page.$('#open-maze')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('small.mz is in your map folder'));
    await page.evaluate((text) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text], 'dropped.mz'));
      document.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
    }, SMALL_MAZE);
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('dropped.mz is in'));
    assert.deepEqual(await accessibilityFaults(page), [], 'what was brought in, said under the terminal');
    const stored = await storedFiles(page);
    assert.equal(Buffer.from(stored['/home/player/map/small.mz']).toString(), SMALL_MAZE);
    assert.ok(stored['/home/player/map/dropped.mz'], 'the dropped file is stored');

    await keys(page, '\r', 'ＮＥＷ  ＧＡＭＥ');
    await keys(page, DOWN + '\r', 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
    await keys(page, 'sm\t', 'small.mz');  // Tab completes the name in the save folder
    await keys(page, '\r', 'File Name: small.mz');
    await keys(page, RIGHT + RIGHT + RIGHT + DOWN + DOWN + RIGHT, 'Congratulation! You find exit!');
    assert.match((await screenText(page))[23], /^ {2}Moves 6, shortest way 6, time 0:[0-5][0-9]$/);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('cuts a long name brought in to what a file prompt takes, keeping .mz and whole characters', async () => {
    const page = await openPage();
    const long = 'a'.repeat(300) + '.mz';
    for (const [name, text, kept] of [
      [long, SMALL_MAZE, 'a'.repeat(252) + '.mz'],
      [long, SMALL_MAZE + '\n', 'a'.repeat(250) + '-2.mz'],  // another file had the name
      ['a' + '𝄞'.repeat(70) + '.mz', SMALL_MAZE, 'a' + '𝄞'.repeat(62) + '.mz'],  // 4 bytes each
    ]) {
      await page.evaluate((name, text) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text], name));
        document.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
      }, name, text);
      await page.waitForFunction((kept) => document.getElementById('status').textContent.startsWith(kept + ' is in'), {}, kept);
      assert.equal(Buffer.from((await storedFiles(page))['/home/player/map/' + kept]).toString(), text);
    }
    await loadMaze(page, 'a'.repeat(252) + '.mz', 'File Name: aaaa');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('draws with keys and a mouse drag, undoes, saves before the next screen, and keeps the save over a reload', async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await openPage(context);
    await newMaze5x7(page);
    assert.deepEqual(await editorRows(page), ['│●■■■■■■│', '│■■■■■■■│', '│■■■■■■■│', '│■■■■■■■│', '│■■■■■■■│']);
    await keys(page, DOWN + RIGHT + ' ', 'Location: X= 1, Y= 1');
    await keys(page, RIGHT + ' ', 'Location: X= 2, Y= 1');
    await keys(page, 'u', 'Location: X= 2, Y= 1');  // the second cell is a wall again
    await drag(page, 2, 1, 4);
    await waitForText(page, 'Location: X= 4, Y= 2');
    await drag(page, 3, 2, 5);
    await waitForText(page, 'Location: X= 5, Y= 3');
    await keys(page, 'u', 'Location: X= 2, Y= 3');  // the whole stroke at once
    const drawn = ['│■■■■■■■│', '│■■■■■■│', '│■■■│', '│■■●■■■■│', '│■■■■■■■│'];
    assert.deepEqual(await editorRows(page), drawn);

    // The save is in storage by the time the next screen shows.
    await page.evaluate(() => {
      const {terminal} = window.torvin;
      terminal.onWriteParsed(() => {
        const line = terminal.buffer.active.getLine(6).translateToString();
        if (window.storedWhenShown === undefined && line.includes('ＭＺ  ＥＤＩＴＯＲ')) {
          window.storedWhenShown = localStorage.getItem('torvin-file:map/web.mz') !== null;
        }
      });
    });
    const savedFrom = Date.now();
    await saveAs(page, 'web.mz');
    const savedUntil = Date.now();
    assert.equal(await page.evaluate(() => window.storedWhenShown), true, 'stored before the next screen shows');
    const saved = Buffer.from((await storedFiles(page))['/home/player/map/web.mz']);

    await page.reload();
    await waitForText(page, 'New Game    │', 15000);
    await keys(page, DOWN + '\r', 'ＭＺ  ＥＤＩＴＯＲ');
    await keys(page, DOWN + '\r', 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
    await keys(page, 'web.mz\r', 'Location: X= 0, Y= 0');
    assert.deepEqual(await editorRows(page), ['│●■■■■■■│', ...drawn.slice(1, 3), '│■■■■■■■│', drawn[4]]);

    // Downloaded as it is stored, and as the Linux build writes the same grid in that second.
    const downloads = join(work, 'downloads');
    const session = await chromium.browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads, browserContextId: context.id});
    await page.click('#download-toggle');
    const item = await page.waitForSelector('#download-list button ::-p-text(web.mz)');
    assert.deepEqual(await accessibilityFaults(page), [], 'the list of saved mazes');
    await item.click();
    const downloaded = await waitForFile(join(downloads, 'web.mz'));
    assert.deepEqual(downloaded, saved);
    assert.ok(linuxSaves(downloaded, savedFrom, savedUntil), 'the Linux build writes the same bytes');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('keeps a changed maze as recovered.mz when the tab is reloaded or closed', async () => {
    const context = await chromium.browser.createBrowserContext();
    let page = await openPage(context);
    await newMaze5x7(page);
    await keys(page, DOWN + RIGHT + ' ', 'Location: X= 1, Y= 1');
    await page.reload();
    await waitForText(page, 'New Game    │', 15000);
    await newMaze5x7(page);
    await keys(page, DOWN + DOWN + RIGHT + RIGHT + ' ', 'Location: X= 2, Y= 2');
    // With the unload handlers run, close() returns before the tab is gone: the next load must
    // come after the closing tab has carried its maze over, as it would for a player.
    const closed = new Promise((resolve) => page.once('close', resolve));
    await page.close({runBeforeUnload: true});
    await closed;

    page = await openPage(context);
    await keys(page, DOWN + '\r', 'ＭＺ  ＥＤＩＴＯＲ');
    await keys(page, DOWN + '\r', 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
    await keys(page, 'recovered.mz\r', 'Location: X= 0, Y= 0');
    assert.equal((await editorRows(page))[1], '│■■■■■■│');
    await keys(page, ESCAPE, 'Quit to Menu? (y/n)');
    await keys(page, 'y', 'Do You Want to Save? (y/n)');
    await keys(page, 'n', 'ＭＺ  ＥＤＩＴＯＲ');
    await keys(page, DOWN + '\r', 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
    await keys(page, 'recovered-2.mz\r', 'Location: X= 0, Y= 0');
    assert.equal((await editorRows(page))[2], '│■■■■■■│');
    await context.close();
  });

  it('takes over the folder as earlier pages kept it', async () => {
    const context = await chromium.browser.createBrowserContext();
    const earlier = await context.newPage();
    await earlier.goto(address + 'licences/torvin.txt');  // the site's storage, without the game
    await earlier.evaluate((text) => new Promise((done, failed) => {
      // The whole folder in a database named after it; a file a closing tab carried over.
      localStorage.setItem('torvin-carried:/home/player/map/carried.mz', text);
      const request = indexedDB.open('/home/player', 21);
      request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      request.onerror = () => failed(request.error);
      request.onsuccess = () => {
        const transaction = request.result.transaction('FILE_DATA', 'readwrite');
        const files = transaction.objectStore('FILE_DATA');
        files.put({timestamp: new Date(), mode: 0o40777}, '/home/player/map');
        files.put({timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(text)}, '/home/player/map/old.mz');
        transaction.oncomplete = () => done(request.result.close());
        transaction.onerror = () => failed(transaction.error);
      };
    }), SMALL_MAZE);
    await earlier.close();

    const page = await openPage(context);
    await page.evaluate(() => window.torvin.store.tookOldFolder);  // joins once read
    const stored = await storedFiles(page);
    for (const name of ['old.mz', 'carried.mz']) {
      assert.equal(Buffer.from(stored['/home/player/map/' + name]).toString(), SMALL_MAZE, name);
    }
    assert.deepEqual(await page.evaluate(async () => [
      (await indexedDB.databases()).length, Object.keys(localStorage).filter((key) => key.startsWith('torvin-carried:')).length,
    ]), [0, 0], 'nothing is left where earlier pages kept it');
    await loadMaze(page, 'old.mz', 'Location: X= 0, Y= 1');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  it('takes a burst of arrows given in one input, as a paste or a slow phone gives them', async () => {
    const page = await openPage();
    await keys(page, DOWN + '\r', 'ＭＺ  ＥＤＩＴＯＲ');
    await keys(page, '\r', 'Maze Size: [3] by 3');
    await keys(page, ']'.repeat(27) + UP.repeat(3), 'Maze Size: [276] by 3');
    await keys(page, RIGHT + ']'.repeat(27) + UP.repeat(3), 'Maze Size: 276 by [276]');
    await keys(page, '\r', 'Location: X= 0, Y= 0');
    for (const [burst, location] of [
      [DOWN.repeat(45), 'X= 0, Y= 45'],
      [DOWN.repeat(200), 'X= 0, Y= 245'],
      [UP.repeat(245) + RIGHT.repeat(275) + DOWN.repeat(240) + LEFT.repeat(240), 'X= 35, Y= 240'],
      ['k'.repeat(150000) + DOWN, 'X= 35, Y= 241'],  // a large paste of keys that are no command
    ]) {
      await keys(page, burst);
      await waitForText(page, new RegExp(`Location: ${location}$`, 'm'), 60000);
    }
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('keeps every tab\'s saves, and asks before replacing a maze another tab saved', async () => {
    const context = await chromium.browser.createBrowserContext();
    const a = await openPage(context);
    const b = await openPage(context);
    await atNamePrompt(b, 1, 1);
    await keys(b, 'from-b.mz\r', 'ＭＺ  ＥＤＩＴＯＲ');
    await crash(b);
    await atNamePrompt(a, 1, 1);
    await keys(a, 'from-a.mz\r', 'ＭＺ  ＥＤＩＴＯＲ');
    const c = await openPage(context);
    await c.click('#download-toggle');
    const listed = await c.$$eval('#download-list button', (items) => items.map((item) => item.textContent));
    assert.deepEqual(listed, ['from-a.mz', 'from-b.mz']);
    await c.click('#download-toggle');
    await loadMaze(c, 'from-b.mz');
    assert.equal((await editorRows(c))[1], '│■■■■■■│');

    // Both at the name prompt: the second to save the name is asked, and "n" leaves the first.
    const d = await openPage(context);
    const e = await openPage(context);
    await atNamePrompt(d, 1, 1);
    await atNamePrompt(e, 2, 2);
    await keys(d, 'same.mz\r', 'ＭＺ  ＥＤＩＴＯＲ');
    const first = (await storedFiles(d))['/home/player/map/same.mz'];
    // Another tab's storage shows a save a moment later, as the browser passes it on.
    await e.waitForFunction(() => localStorage.getItem('torvin-file:map/same.mz') !== null);
    await keys(e, 'same.mz\r', 'The File Exists. Replace It? (y/n)');
    await keys(e, 'n', 'Try Another Name? (y/n)');
    await keys(e, 'n', 'ＭＺ  ＥＤＩＴＯＲ');
    assert.deepEqual((await storedFiles(e))['/home/player/map/same.mz'], first);
    assert.deepEqual([a, c, d, e].flatMap((page) => page.errors), []);
    await context.close();
  });

  it('keeps the maze of a crashed tab as it was a moment before, in a tab still open', async () => {
    const context = await chromium.browser.createBrowserContext();
    const open = await openPage(context);
    const page = await openPage(context);
    await newMaze5x7(page);
    await keys(page, DOWN + RIGHT + ' ', 'Location: X= 1, Y= 1');
    await mazeKept(page);
    await crash(page);
    await open.waitForFunction(() => window.torvin.module.FS.analyzePath('/home/player/map/recovered.mz').exists);
    await loadMaze(open, 'recovered.mz');
    assert.equal((await editorRows(open))[1], '│■■■■■■│');
    await context.close();
  });

  it('says on the page what a full storage refuses, until it has room again', async () => {
    const context = await chromium.browser.createBrowserContext();
    let page = await openPage(context);
    await fillStorage(page);
    await newMaze5x7(page);
    await keys(page, DOWN + RIGHT + ' ', 'Location: X= 1, Y= 1');
    const notice = () => page.$eval('#storage-notice', (e) => (e.hidden ? '' : e.textContent));
    await page.waitForFunction(() => !document.getElementById('storage-notice').hidden);
    assert.deepEqual(await accessibilityFaults(page), [], 'the storage notice');
    assert.match(await notice(), /storage is full: the maze being edited is not kept should this tab close/);
    const file = join(work, 'refused.mz');
    await writeFile(file, SMALL_MAZE);
    await (await page.$('#open-maze')).uploadFile(file);
    await page.waitForFunction(() => document.getElementById('storage-notice').textContent.includes('refused.mz is not kept'));
    assert.equal((await screenText(page))[23], '', 'the terminal shows nothing of it');

    await emptyStorage(context);
    await keys(page, RIGHT + ' ', 'Location: X= 2, Y= 1');
    await mazeKept(page);
    await page.waitForFunction(() => document.getElementById('storage-notice').hidden);
    const closed = new Promise((resolve) => page.once('close', resolve));
    await page.close({runBeforeUnload: true});
    await closed;
    page = await openPage(context);
    assert.ok((await storedFiles(page))['/home/player/map/refused.mz'], 'stored once there was room');
    await loadMaze(page, 'recovered.mz');
    assert.equal((await editorRows(page))[1], '│■■■■■│');
    await context.close();
  });

  it('says the game has ended after Exit and starts again', async () => {
    const page = await openPage();
    await keys(page, UP + '\r');
    await page.waitForSelector('#ended:not([hidden])');
    assert.deepEqual(await accessibilityFaults(page), [], 'the game ended');
    assert.match(await page.$eval('#ended', (e) => e.textContent), /The game has ended/);
    // The button reloads the page: the screen is read once the new page has loaded, as a read
    // while the old one goes would fail with it.
    await Promise.all([page.waitForNavigation(), page.click('#start-again')]);
    await waitForText(page, 'New Game    │', 15000);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  // A browser without WebGL 2 gets the canvas renderer, fetched only then.
  const withoutWebgl2 = () => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...options) {
      return type === 'webgl2' ? null : getContext.call(this, type, ...options);
    };
  };
  for (const {renderer, browserSide} of [
    {renderer: 'webgl'},
    {renderer: 'canvas', browserSide: withoutWebgl2},
  ]) {
    it(`draws every box glyph of the frame in its cells (${renderer})`, async () => {
      const page = await openPage(null, browserSide);
      await page.waitForFunction(() => window.torvin.drawn.settled);
      assert.equal(await page.evaluate(() => window.torvin.drawn.renderer), renderer);
      const file = join(work, 'frame.mz');
      await writeFile(file, SMALL_MAZE);
      await (await page.$('#open-maze')).uploadFile(file);
      await page.waitForFunction(() => document.getElementById('status').textContent.includes('frame.mz'));
      await keys(page, '\r', 'ＮＥＷ  ＧＡＭＥ');
      await keys(page, DOWN + '\r', 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
      await keys(page, 'frame.mz\r', 'File Name: frame.mz');
      const screenshot = join(root, `build-web-cmake/frame-screenshot-${renderer}.png`);
      const problems = await frameAlignment(page, chromium.browser, screenshot);
      assert.deepEqual(problems, []);
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });
  }
});

// A file brought in by the drop of a file of that name and text.
function dropFile(page, name, text) {
  return page.evaluate((name, text) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], name));
    document.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, name, text);
}

// Polled on a timer: a tab in the background draws no animation frames.
function statusIncludes(page, text) {
  return page.waitForFunction((text) => document.getElementById('status').textContent.includes(text), {polling: 100}, text);
}

// SMALL_MAZE as a text grid, and the keys that win it.
const SMALL_GRID = '#####\nS   #\n### #\n### E\n#####\n';
const SMALL_WAY = RIGHT + RIGHT + RIGHT + DOWN + DOWN + RIGHT;

describe('links and codes in the page', () => {
  it('shares a saved maze as a link that a fresh tab opens under a free name, in the game', async () => {
    const sharing = await openPage();
    await sharing.browserContext().overridePermissions(address, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await dropFile(sharing, 'small.mz', SMALL_MAZE);
    await statusIncludes(sharing, 'small.mz is in your map folder');
    await sharing.click('#share-toggle');
    await (await sharing.waitForSelector('#share-list button ::-p-text(small.mz)')).click();
    await sharing.waitForSelector('#share-panel:not([hidden])');
    assert.deepEqual(await accessibilityFaults(sharing), [], 'the link shown');
    const link = await sharing.$eval('#share-link', (field) => field.value);
    assert.match(link, new RegExp(`^${address}#maze=TM1-[A-Za-z0-9_-]+$`));
    assert.equal(await sharing.evaluate(() => navigator.clipboard.readText()), link);
    assert.match(await sharing.$eval('#share-said', (said) => said.textContent), /^Link to small\.mz, copied:$/);
    await sharing.browserContext().close();

    // A browser where shared.mz is taken: the link's maze is saved beside it and played.
    const context = await chromium.browser.createBrowserContext();
    const first = await openPage(context);
    await dropFile(first, 'shared.mz', SMALL_MAZE + '\n');
    await statusIncludes(first, 'shared.mz is in');
    const page = await openPage(context, null, link.slice(address.length), 'File Name: shared-2.mz');
    const stored = await storedFiles(page);
    assert.equal(Buffer.from(stored['/home/player/map/shared-2.mz']).toString(), SMALL_MAZE);
    assert.equal(Buffer.from(stored['/home/player/map/shared.mz']).toString(), SMALL_MAZE + '\n');
    assert.equal(await page.evaluate(() => location.href), address, 'the fragment is cleared');
    await keys(page, SMALL_WAY, 'Congratulation! You find exit!');
    // Typed into the address bar of a tab in play, the link leaves its game alone.
    await first.evaluate((fragment) => { location.hash = fragment; }, link.slice(address.length));
    await statusIncludes(first, 'shared-2.mz is in your map folder: choose New Game, then Custom Game');
    assert.equal(await first.evaluate(() => location.hash), '');
    assert.match((await screenText(first)).join('\n'), /New Game {4}│/);
    await page.reload();
    await waitForText(page, 'New Game    │', 15000);
    assert.equal(Object.keys(await storedFiles(page)).length, 2, 'the same maze again, and a reload, bring in nothing more');
    assert.deepEqual([...first.errors, ...page.errors], []);
    await context.close();
  });

  it('says on the page why a bad link is refused, saves nothing, and says it once', async () => {
    const code = SMALL_MAZE_CODE;
    const problem = (page) => page.$eval('#link-problem', (problem) => (problem.hidden ? '' : problem.textContent));
    for (const [fragment, reason] of [
      [`#maze=${code.slice(0, -4)}`, 'Maze code cut short or damaged'],
      [`#maze=TM2-${code.slice(4)}`, 'Unknown version of maze code (TM2)'],
      ['#maze=hello', 'Not a maze code'],
    ]) {
      const page = await openPage(null, null, fragment);
      assert.equal(await problem(page), `The maze in this link could not be opened: ${reason}.`);
      assert.deepEqual(await accessibilityFaults(page), [], 'a link\'s problem said');
      assert.deepEqual(await storedFiles(page), {});
      // Out of the address, as a good link is: a reload does not say it again.
      assert.equal(await page.evaluate(() => location.href), address);
      if (fragment.endsWith('hello')) {
        await page.reload();
        await waitForText(page, 'New Game    │', 15000);
        assert.equal(await problem(page), '');
      }
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    }
  });

  it('opens a text grid and a file holding a code or a link, and refuses a faulty grid with its place', async () => {
    const page = await openPage();
    const grid = join(work, 'grid.txt');
    await writeFile(grid, SMALL_GRID);
    await (await page.$('#open-maze')).uploadFile(grid);
    await statusIncludes(page, 'grid.mz is in your map folder');
    await dropFile(page, 'code.txt', `Try this one:\n${address}#maze=${SMALL_MAZE_CODE}\n`);
    await statusIncludes(page, 'code.mz is in your map folder');
    await dropFile(page, 'bad.txt', SMALL_GRID.replace('S   #', 'S x #'));
    await statusIncludes(page, 'bad.txt was not opened: line 2, column 3');
    const stored = await storedFiles(page);
    assert.deepEqual(Object.keys(stored).sort(), ['/home/player/map/code.mz', '/home/player/map/grid.mz']);
    assert.equal(Buffer.from(stored['/home/player/map/code.mz']).toString(), SMALL_MAZE);
    await keys(page, '\r', 'ＮＥＷ  ＧＡＭＥ');
    await keys(page, DOWN + '\r', 'ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ');
    await keys(page, 'grid.mz\r', 'File Name: grid.mz');
    await keys(page, SMALL_WAY, 'Congratulation! You find exit!');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
});

async function waitForFile(path) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      const names = await readdir(dirname(path));
      if (names.includes(path.split('/').pop())) return await readFile(path);
    } catch {
      // the folder comes with the first download
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`no download at ${path}`);
}

// Whether the Linux build, loading these bytes in its editor and saving them with its clock
// stopped at a second in which the page saved, writes the same bytes: the header's multipliers come from that second.
function linuxSaves(bytes, fromMs, untilMs) {
  const home = join(work, 'linux-home');
  const maze = join(work, 'linux-input.mz');
  const written = join(home, 'map/linux.mz');
  mkdirSync(home, {recursive: true});
  writeFileSync(maze, bytes);
  // Keys through a pipe; the pauses keep Escape apart from the key after it.
  const script = `{ printf '\\033[B\\r'; sleep 0.2; printf '\\033[B\\r'; sleep 0.2; printf '%s\\n' "$1";
    sleep 0.3; printf '\\033'; sleep 0.3; printf 'y'; sleep 0.2; printf 'y'; sleep 0.2;
    printf 'linux.mz\\n'; sleep 0.3; } | env TZ=UTC HOME="$2" faketime -f "$3" "$4" > /dev/null`;
  for (let second = Math.floor(fromMs / 1000); second <= Math.floor(untilMs / 1000); ++second) {
    const stamp = new Date(second * 1000).toISOString().replace('T', ' ').slice(0, 19);
    rmSync(written, {force: true});
    const run = spawnSync('sh', ['-c', script, 'sh', maze, home, stamp, LINUX_TORVIN]);
    if (run.status !== 0) throw new Error(`the Linux build failed: ${run.stderr}`);
    if (existsSync(written) && Buffer.compare(readFileSync(written), bytes) === 0) return true;
  }
  return false;
}
