// The page's storage in Node.js: the home folder kept in localStorage a key for each file, shared
// by tabs, taken over from earlier pages, and the maze being edited kept and recovered. The
// folder is the program's own in-memory file system, built alone (TORVIN_FILE_SYSTEM: its
// .cjs file); the browser around it is a fake (fake_browser.mjs).
//   TORVIN_FILE_SYSTEM=... node --test test/storage.test.mjs
import {beforeEach, describe, it, mock} from 'node:test';
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {HomeStore, bytesToText} from '../home_store.js';
import {KeptMazes} from '../kept_mazes.js';
import {FakeBrowser, earlierDatabase} from './fake_browser.mjs';

const createFileSystem = createRequire(import.meta.url)(process.env.TORVIN_FILE_SYSTEM);
const HOME = '/home/player';
const MAP = HOME + '/map';
const FILE = 'torvin-file:';

const bytes = (text) => Uint8Array.from(Buffer.from(text, 'latin1'));
const settle = () => new Promise((done) => setImmediate(done));

// A tab of the page in `browser`: its folder filled from storage, the earlier pages' files and
// the ended tabs' mazes taken in, as the page does before the program starts.
async function openTab(browser) {
  const page = browser.page();
  const module = await createFileSystem();
  const refused = {files: [], maze: []};  // each report, in turn
  const store = new HomeStore(HOME, (names) => refused.files.push(names), page);
  const kept = new KeptMazes(store, MAP, (maze) => refused.maze.push(maze), page);
  await new Promise((ready) => {
    module.addRunDependency = () => {};
    module.removeRunDependency = ready;
    store.mount(module, () => {
      module.FS.mkdirTree(MAP);
      return kept.start();
    });
  });
  await store.tookOldFolder;
  return {page, FS: module.FS, store, kept, refused};
}

// As the program saves: a file beside the target, renamed over it.
function save({FS}, name, text) {
  FS.writeFile(`${MAP}/.torvin-save-1`, bytes(text));
  FS.rename(`${MAP}/.torvin-save-1`, `${MAP}/${name}`);
}

function folder({FS}, path = MAP) {
  const files = {};
  for (const name of FS.readdir(path)) {
    if (name === '.' || name === '..') continue;
    const mode = FS.stat(`${path}/${name}`).mode;
    if (FS.isDir(mode)) Object.assign(files, folder({FS}, `${path}/${name}`));
    else files[`${path}/${name}`.slice(MAP.length + 1)] = bytesToText(FS.readFile(`${path}/${name}`));
  }
  return files;
}

function stored(browser, prefix = FILE) {
  return Object.fromEntries([...browser.items].filter(([key]) => key.startsWith(prefix)));
}

beforeEach(() => mock.method(console, 'warn', () => {}));  // a refusal is logged: expected here

describe('the home folder in storage', () => {
  it('keeps each file under a key of its own, bytes as they are, and fills the next tab\'s folder', async () => {
    const browser = new FakeBrowser();
    const tab = await openTab(browser);
    save(tab, 'a.mz', '1 1 3 3\n#18');
    tab.FS.mkdirTree(`${MAP}/sub`);
    tab.FS.writeFile(`${MAP}/sub/b.mz`, Uint8Array.of(0, 10, 13, 128, 255));
    assert.equal(tab.store.storeChanges(), true);
    assert.deepEqual(stored(browser), {
      [FILE + 'map/a.mz']: '1 1 3 3\n#18',
      [FILE + 'map/sub/b.mz']: '\x00\n\r\x80\xff',
    });

    tab.FS.unlink(`${MAP}/a.mz`);
    assert.equal(tab.store.storeChanges(), true);
    assert.deepEqual(Object.keys(stored(browser)), [FILE + 'map/sub/b.mz']);
    assert.deepEqual(folder(await openTab(browser)), {'sub/b.mz': '\x00\n\r\x80\xff'});
  });

  it('never removes or replaces what another tab saved, and takes it into its own folder', async () => {
    const browser = new FakeBrowser();
    const first = await openTab(browser);
    const second = await openTab(browser);
    save(first, 'first.mz', 'from the first tab');
    first.store.storeChanges();
    // Saved an instant ago, its storage event still to come: a look at the name finds it.
    assert.equal(second.FS.stat(`${MAP}/first.mz`).size, 'from the first tab'.length);

    save(second, 'second.mz', 'from the second tab');
    second.FS.unlink(`${MAP}/second.mz`);
    save(second, 'third.mz', 'from the second tab');
    second.store.storeChanges();
    await settle();
    const both = {'first.mz': 'from the first tab', 'third.mz': 'from the second tab'};
    assert.deepEqual(folder(first), both);
    assert.deepEqual(folder(second), both);
    assert.deepEqual(stored(browser), {[FILE + 'map/first.mz']: both['first.mz'], [FILE + 'map/third.mz']: both['third.mz']});

    // A file this tab has changed and not yet stored stays as this tab has it.
    save(first, 'third.mz', 'changed in the first tab');
    save(second, 'third.mz', 'changed in the second tab');
    second.store.storeChanges();
    await settle();
    assert.equal(folder(first)['third.mz'], 'changed in the first tab');
  });

  it('takes over the folder as earlier pages kept it, under free names where a name is taken', async () => {
    const indexedDB = earlierDatabase(HOME, {
      [`${MAP}/old.mz`]: {contents: bytes('old')},
      [`${MAP}/taken.mz`]: {contents: bytes('old taken')},
      [`${MAP}/deep/er.mz`]: {contents: bytes('deeper')},
      [`${MAP}/deep`]: {mode: 16877},  // a folder: no contents
      ['/tmp/elsewhere.mz']: {contents: bytes('not in the home folder')},
    });
    const browser = new FakeBrowser({indexedDB});
    browser.items.set(FILE + 'map/taken.mz', 'new taken');
    browser.items.set(`torvin-carried:${MAP}/carried.mz`, 'carried');

    const tab = await openTab(browser);
    const expected = {
      'taken.mz': 'new taken', 'old.mz': 'old', 'taken-2.mz': 'old taken', 'deep/er.mz': 'deeper',
      'carried.mz': 'carried',
    };
    assert.deepEqual(folder(tab), expected);
    assert.deepEqual(stored(browser, ''), Object.fromEntries(
      Object.entries(expected).map(([name, text]) => [`${FILE}map/${name}`, text])));
    assert.deepEqual(indexedDB.deleted, [HOME]);
  });

  it('cuts a name brought in to the 255 bytes a prompt takes, keeping .mz and whole characters', async () => {
    const browser = new FakeBrowser();
    const tab = await openTab(browser);
    const cases = [
      {name: 'maze.mz', kept: 'maze.mz'},
      {name: 'a'.repeat(300) + '.mz', kept: 'a'.repeat(252) + '.mz'},
      {name: 'é'.repeat(200) + '.mz', kept: 'é'.repeat(126) + '.mz'},
      {name: '🚀'.repeat(100) + '.mz', kept: '🚀'.repeat(63) + '.mz'},
      {name: '가'.repeat(90) + '.mz', kept: '가'.repeat(84) + '.mz'},
      // The same name again with other bytes: a free name, cut to fit as well.
      {name: 'a'.repeat(300) + '.mz', bytes: 'other', kept: 'a'.repeat(250) + '-2.mz'},
      // The same bytes again: the file that holds them.
      {name: 'a'.repeat(300) + '.mz', kept: 'a'.repeat(252) + '.mz'},
    ];
    for (const {name, bytes: text = 'maze', kept} of cases) {
      const path = tab.store.addFile(MAP, name, bytes(text));
      assert.equal(path, `${MAP}/${kept}`, name);
      assert.ok(Buffer.byteLength(kept) <= 255, kept);
      assert.equal(bytesToText(tab.FS.readFile(path)), text);
      assert.equal(browser.items.get(`${FILE}map/${kept}`), text);
    }
  });

  it('says what a full storage refuses, keeps it to try again, and leaves the earlier folder till it fits', async () => {
    // Room for all but the filling; with it, for a small file alone.
    const indexedDB = earlierDatabase(HOME, {[`${MAP}/old.mz`]: {contents: bytes('o'.repeat(200))}});
    const browser = new FakeBrowser({quota: 600, indexedDB});
    browser.items.set('filling', 'x'.repeat(450));
    const tab = await openTab(browser);
    assert.deepEqual(tab.refused.files.at(-1), ['map/old.mz']);
    assert.deepEqual(indexedDB.deleted, []);

    save(tab, 'big.mz', 'b'.repeat(200));
    save(tab, 'small.mz', 's');
    assert.equal(tab.store.storeChanges(), false);
    assert.deepEqual(tab.refused.files.at(-1).sort(), ['map/big.mz', 'map/old.mz']);
    assert.equal(browser.items.get(FILE + 'map/small.mz'), 's');

    tab.kept.keep(bytes('m'.repeat(100)));
    tab.kept.storeLatest();
    assert.deepEqual(tab.refused.maze, [true]);

    browser.items.delete('filling');
    browser.items.delete(FILE + 'map/small.mz');
    tab.kept.storeLatest();
    assert.deepEqual(tab.refused.maze, [true, false]);
    assert.equal(tab.store.storeChanges(), true);
    assert.deepEqual(tab.refused.files.at(-1), []);
    assert.equal(browser.items.get(FILE + 'map/big.mz'), 'b'.repeat(200));
    assert.equal(browser.items.get(FILE + 'map/old.mz'), 'o'.repeat(200));
    await openTab(browser);
    assert.deepEqual(indexedDB.deleted, [HOME]);
  });
});

describe('the maze being edited', () => {
  const working = (browser) => Object.values(stored(browser, 'torvin-working:'));

  it('is kept as it changes and, its tab ended, becomes recovered.mz under a free name', async () => {
    const browser = new FakeBrowser({locks: false});
    browser.items.set(FILE + 'map/recovered.mz', 'an earlier recovered maze');
    const editing = await openTab(browser);
    editing.kept.keep(bytes('1 1 3 3\nfirst'));
    editing.kept.storeLatest();
    editing.kept.keep(bytes('1 1 3 3\nlatest'));
    editing.kept.storeLatest();
    assert.deepEqual(working(browser), ['1 1 3 3\nlatest']);
    browser.close(editing.page);

    const next = await openTab(browser);
    assert.equal(folder(next)['recovered-2.mz'], '1 1 3 3\nlatest');
    assert.equal(folder(next)['recovered.mz'], 'an earlier recovered maze');
    assert.equal(browser.items.get(FILE + 'map/recovered-2.mz'), '1 1 3 3\nlatest');
    assert.deepEqual(working(browser), []);
  });

  it('is dropped once the folder holds what became of it', async () => {
    const browser = new FakeBrowser();
    const tab = await openTab(browser);
    tab.kept.keep(bytes('1 1 3 3\nsaved'));
    tab.kept.storeLatest();
    tab.kept.drop();
    tab.kept.folderStored(false);
    assert.deepEqual(working(browser), ['1 1 3 3\nsaved']);
    tab.kept.folderStored(true);
    assert.deepEqual(working(browser), []);
  });

  it('of a tab still open is left to it, and recovered once that tab ends', async () => {
    const browser = new FakeBrowser();
    const crashed = await openTab(browser);
    crashed.kept.keep(bytes('crashed'));
    crashed.kept.storeLatest();
    browser.close(crashed.page);
    const open = await openTab(browser);
    assert.deepEqual(folder(open), {'recovered.mz': 'crashed'});

    // A tab opened after this one, and one that was open when this one started.
    const later = await openTab(browser);
    later.kept.keep(bytes('later'));
    later.kept.storeLatest();
    open.kept.keep(bytes('open'));
    open.kept.storeLatest();
    const third = await openTab(browser);  // waits a moment for `open`, then lets it be
    await settle();
    assert.deepEqual(Object.keys(folder(open)).sort(), ['recovered.mz']);
    assert.deepEqual(working(browser).sort(), ['later', 'open']);

    browser.close(later.page);
    browser.close(open.page);
    await settle();
    await settle();
    assert.deepEqual(Object.values(folder(third)).sort(), ['crashed', 'later', 'open']);
    assert.deepEqual(working(browser), []);
  });
});
