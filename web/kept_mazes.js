// The maze each tab is editing, kept in storage as it changes, so that a tab that crashes or
// closes loses a moment's work at most: once that tab has ended, the next load (or another open
// tab) puts its maze into the save folder as a recovered maze.
import {bytesToText, keysStartingWith, storeText, textToBytes} from './home_store.js';

const WORKING = 'torvin-working:';  // + a tab's id, "/" and a number: a maze file's bytes
const TAB_LOCK = 'torvin-tab:';     // + a tab's id: held for as long as the tab lives
const RECOVERING = 'torvin-recovering';  // held while a tab's mazes are put into the folder
const KEEP_WITHIN_MS = 250;  // the longest a change waits to be stored
// A reloaded page starts a moment before the page it replaces lets go of its lock.
const ENDING_TAB_MS = 1000;

function tabOf(key) {
  return key.slice(WORKING.length, key.lastIndexOf('/'));
}

function numberOf(key) {
  return Number(key.slice(key.lastIndexOf('/') + 1));
}

// `store` is the home folder's; `refused` is called with whether storage refused the maze.
// `page` is what it uses of the browser, the window unless a test gives its own: localStorage,
// addEventListener for the storage events of other tabs, and navigator.locks (it may lack).
export class KeptMazes {
  constructor(store, saveFolder, refused, page = window) {
    this.store = store;
    this.saveFolder = saveFolder;
    this.refused = refused;
    this.page = page;
    this.storage = page.localStorage;
    this.locks = page.navigator.locks;
    this.tab = Date.now().toString(36) + Math.random().toString(36).slice(2);
    this.mazes = 0;      // this tab's mazes kept so far
    this.key = null;     // where the maze being edited is kept
    this.latest = null;  // its bytes, while they wait to be stored
    this.timer = null;
    this.dropped = [];   // keys of mazes no longer edited: removed once the folder is stored
  }

  // Before the program starts: this tab's lock is taken, and the mazes of tabs that have ended
  // are put into the folder; those of a tab still open, or opened later, go in when it ends.
  // Without locks (a page not served securely) whether a tab is open cannot be told: every
  // other tab's maze goes in at the start, and a tab still editing keeps its maze again at its
  // next change.
  async start() {
    const tabs = new Set(keysStartingWith(this.storage, WORKING).map(tabOf));
    if (!this.locks) {
      for (const tab of tabs) this.recover(tab);
      return;
    }
    this.locks.request(TAB_LOCK + this.tab, () => new Promise(() => {}));
    tabs.add(this.tab);
    this.page.addEventListener('storage', (event) => {
      const tab = event.key?.startsWith(WORKING) ? tabOf(event.key) : null;
      if (tab === null || tabs.has(tab)) return;
      tabs.add(tab);
      this.locks.request(TAB_LOCK + tab, () => this.recoverNow(tab));
    });
    await Promise.all([...tabs].filter((tab) => tab !== this.tab).map((tab) => this.recoverWhenEnded(tab)));
  }

  // A tab found at the start is waited for a moment, as a reloaded page's is; a tab still
  // open, in the background.
  recoverWhenEnded(tab) {
    const waited = new AbortController();
    const timer = setTimeout(() => waited.abort(), ENDING_TAB_MS);
    return this.locks.request(TAB_LOCK + tab, {signal: waited.signal}, () => this.recoverNow(tab))
      .catch(() => {
        this.locks.request(TAB_LOCK + tab, () => this.recoverNow(tab));
      })
      .finally(() => clearTimeout(timer));
  }

  // One tab at a time takes mazes, so that two never choose the same free name.
  recoverNow(tab) {
    return this.locks.request(RECOVERING, () => this.recover(tab));
  }

  // The tab's mazes, oldest first, each as recovered.mz or under a free name like it.
  recover(tab) {
    const keys = keysStartingWith(this.storage, WORKING + tab + '/').sort((a, b) => numberOf(a) - numberOf(b));
    for (const key of keys) {
      const text = this.storage.getItem(key);
      if (text !== null) this.store.addFile(this.saveFolder, 'recovered.mz', textToBytes(text));
      if (this.store.storeChanges()) this.storage.removeItem(key);
    }
  }

  // The program's maze changed: stored within a moment.
  keep(bytes) {
    if (this.key === null) this.key = `${WORKING}${this.tab}/${++this.mazes}`;
    this.latest = bytes;
    if (this.timer === null) this.timer = setTimeout(() => this.storeLatest(), KEEP_WITHIN_MS);
  }

  // Stores the maze's latest bytes if they wait; refused, they wait for the next try.
  storeLatest() {
    clearTimeout(this.timer);
    this.timer = null;
    if (this.latest === null) return;
    const stored = storeText(this.storage, this.key, bytesToText(this.latest));
    if (stored) this.latest = null;
    this.refused(!stored);
  }

  // The maze is no longer edited: its copy goes once the folder holds whatever became of it.
  drop() {
    clearTimeout(this.timer);
    this.timer = null;
    this.latest = null;
    if (this.key !== null) this.dropped.push(this.key);
    this.key = null;
    this.refused(false);
  }

  folderStored(stored) {
    if (!stored) return;
    for (const key of this.dropped) this.storage.removeItem(key);
    this.dropped = [];
  }
}
