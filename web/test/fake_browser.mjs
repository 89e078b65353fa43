// What the page's storage uses of a browser, in memory, for its tests in Node.js: one
// localStorage that every tab shares, with a quota and the storage events it sends the other
// tabs, the tabs' locks, and the database an earlier page kept its folder in.

// Each tab's `page`: its localStorage, addEventListener, navigator.locks and indexedDB.
export class FakeBrowser {
  constructor({quota = Infinity, locks = true, indexedDB} = {}) {
    this.items = new Map();
    this.quota = quota;  // characters of keys and values storage takes in all
    this.pages = [];
    this.locks = locks ? new LockManager() : null;
    this.indexedDB = indexedDB;
  }

  // A new tab; close(page) ends it.
  page() {
    const listeners = [];
    const page = {
      localStorage: new TabStorage(this, () => page),
      addEventListener: (type, listener) => type === 'storage' && listeners.push(listener),
      navigator: {},
      indexedDB: this.indexedDB,
      listeners,
    };
    page.navigator.locks = this.locks?.forTab(page);
    this.pages.push(page);
    return page;
  }

  close(page) {
    this.pages = this.pages.filter((open) => open !== page);
    this.locks?.end(page);
  }

  used() {
    let characters = 0;
    for (const [key, value] of this.items) characters += key.length + value.length;
    return characters;
  }

  // As a browser does: every other open tab hears of the change, a moment later.
  changed(from, key, oldValue, newValue) {
    for (const page of this.pages) {
      if (page === from) continue;
      const event = {key, oldValue, newValue, storageArea: page.localStorage};
      setImmediate(() => page.listeners.forEach((listener) => listener(event)));
    }
  }
}

class TabStorage {
  constructor(browser, page) {
    this.browser = browser;
    this.pageOf = page;
  }

  get length() {
    return this.browser.items.size;
  }

  key(index) {
    return [...this.browser.items.keys()][index] ?? null;
  }

  getItem(key) {
    return this.browser.items.get(key) ?? null;
  }

  setItem(key, value) {
    const {items, quota} = this.browser;
    const old = items.get(key);
    const used = this.browser.used() - (old === undefined ? 0 : key.length + old.length);
    if (used + key.length + value.length > quota) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    items.set(key, value);
    this.browser.changed(this.pageOf(), key, old ?? null, value);
  }

  removeItem(key) {
    const old = this.browser.items.get(key);
    if (old === undefined) return;
    this.browser.items.delete(key);
    this.browser.changed(this.pageOf(), key, old, null);
  }
}

// Web Locks as far as the store asks: exclusive locks, granted in turn, held until the
// callback's promise settles or the tab that holds them ends; a request may be given up by
// its signal while it waits, and goes with its tab.
class LockManager {
  constructor() {
    this.held = new Map();     // name -> the tab holding it
    this.waiting = new Map();  // name -> [{page, grant}, ...]
  }

  forTab(page) {
    return {request: (name, ...rest) => this.request(page, name, ...rest)};
  }

  request(page, name, options, callback) {
    if (callback === undefined) [options, callback] = [{}, options];
    return new Promise((resolve, reject) => {
      const grant = () => {
        this.held.set(name, page);
        Promise.resolve().then(callback).then(resolve, reject).finally(() => {
          if (this.held.get(name) === page) this.release(name);
        });
      };
      if (!this.held.has(name)) return grant();
      const queue = this.waiting.get(name) || [];
      const request = {page, grant};
      queue.push(request);
      this.waiting.set(name, queue);
      options.signal?.addEventListener('abort', () => {
        const at = queue.indexOf(request);
        if (at < 0) return;
        queue.splice(at, 1);
        reject(new DOMException('The request was aborted.', 'AbortError'));
      });
    });
  }

  release(name) {
    this.held.delete(name);
    const next = this.waiting.get(name)?.shift();
    if (next) next.grant();
  }

  // A tab that ends lets go of every lock it holds and asks for none any more.
  end(page) {
    for (const queue of this.waiting.values()) {
      queue.splice(0, queue.length, ...queue.filter((request) => request.page !== page));
    }
    for (const [name, holder] of [...this.held]) if (holder === page) this.release(name);
  }
}

// The IndexedDB an earlier page kept the folder in: one database, `name`, with its files in the
// object store FILE_DATA, each under its absolute path as {contents}. Records what is deleted.
export function earlierDatabase(name, files) {
  const records = Object.entries(files);
  const database = {
    objectStoreNames: {contains: (store) => store === 'FILE_DATA'},
    close() {},
    transaction: () => ({objectStore: () => ({openCursor: () => cursorOver(records)})}),
  };
  const indexedDB = {
    deleted: [],
    open(opened) {
      const request = {};
      setImmediate(() => {
        if (opened !== name) {
          request.transaction = {abort() {}};
          request.onupgradeneeded();
          request.error = new DOMException('Aborted', 'AbortError');
          return request.onerror();
        }
        request.result = database;
        request.onsuccess();
      });
      return request;
    },
    deleteDatabase(deleted) {
      indexedDB.deleted.push(deleted);
    },
  };
  return indexedDB;
}

function cursorOver(records) {
  const request = {};
  let at = 0;
  const step = () => setImmediate(() => {
    const record = records[at];
    request.result = record && {key: record[0], value: record[1], continue: () => (++at, step())};
    request.onsuccess();
  });
  step();
  return request;
}
