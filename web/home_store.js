// The player's home folder kept in the browser's storage, a key for each file, so that a save adds
// or replaces one file and never writes a tab's whole folder over what other tabs saved; their
// saves join this tab's folder as they come.

const FILE = 'torvin-file:';  // + the path in the home folder: the file's bytes, a character each
// Where earlier pages kept the folder: an IndexedDB database named after it, and files a closing
// tab could not store in time.
const OLD_FILE_STORE = 'FILE_DATA';
const OLD_CARRIED = 'torvin-carried:';  // + the absolute path
// The longest line a file prompt takes, in UTF-8 bytes: a maze brought in is typed there by its
// bare name, the save folder being the program's current folder.
const PROMPT_BYTES = 255;

export function bytesToText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  }
  return text;
}

export function textToBytes(text) {
  return Uint8Array.from(text, (c) => c.charCodeAt(0));
}

// Writes a key; false when storage refuses it (it is full).
export function storeText(storage, key, text) {
  try {
    storage.setItem(key, text);
    return true;
  } catch (error) {
    console.warn('Storage refused', key, error);
    return false;
  }
}

export function keysStartingWith(storage, prefix) {
  const keys = [];
  for (let i = 0; i < storage.length; ++i) {
    const key = storage.key(i);
    if (key.startsWith(prefix)) keys.push(key);
  }
  return keys;
}

// `path` without "." and ".." parts.
function normalized(path) {
  const parts = [];
  for (const part of path.split('/')) {
    if (part === '..') parts.pop();
    else if (part !== '' && part !== '.') parts.push(part);
  }
  return '/' + parts.join('/');
}

const utf8 = new TextEncoder();

// The stem cut, a character at a time, until stem + ending take at most `limit` bytes.
function fitted(stem, ending, limit) {
  const characters = [...stem];
  let bytes = utf8.encode(stem + ending).length;
  while (bytes > limit && characters.length > 1) bytes -= utf8.encode(characters.pop()).length;
  return characters.join('') + ending;
}

// The home folder at `home`, filled from storage before the program starts. `refused` is
// called with the names storage could not take, or with none once it takes them all. `page` is
// what the store uses of the browser, the window unless a test gives its own: localStorage,
// addEventListener for the storage events of other tabs, and indexedDB, where earlier pages
// kept the folder (it may lack).
export class HomeStore {
  constructor(home, refused, page = window) {
    this.home = home;
    this.refused = refused;
    this.page = page;
    this.storage = page.localStorage;
    this.changed = new Set();  // paths in the home folder written or removed since the last store
    this.applying = false;     // while storage's files are put into the folder: not changes
    this.closed = false;
  }

  // For the module's preRun: holds the start until the folder is filled and `ready` (which may
  // give a promise) has finished. What earlier pages kept joins the folder once it has been read
  // (`tookOldFolder`), without holding the start: on a first visit the browser takes a while
  // even to find there is none.
  mount(module, ready) {
    this.module = module;
    module.FS.mkdirTree(this.home);
    module.addRunDependency('home folder');
    this.fill()
      .catch((error) => console.warn('The home folder could not be loaded:', error))
      .then(ready)
      .catch((error) => console.warn('The home folder could not be made ready:', error))
      .then(() => module.removeRunDependency('home folder'));
    this.tookOldFolder = this.takeOldFolder()
      .catch((error) => console.warn('The earlier folder could not be taken over:', error));
  }

  async fill() {
    this.apply(() => {
      for (const key of keysStartingWith(this.storage, FILE)) {
        this.place(key.slice(FILE.length), this.storage.getItem(key));
      }
    });
    this.watchChanges();
    this.page.addEventListener('storage', (event) => this.takeOtherTabsChange(event));
  }

  // Writes and removals mark their paths; storage's own files, put in, are not marked. A name
  // looked up may have been saved by another tab an instant ago: it is looked for in storage.
  watchChanges() {
    const FS = this.module.FS;
    const store = this;
    const watch = (name, changedPaths, looksUp = false) => {
      const original = FS[name];
      FS[name] = function (...args) {
        if (looksUp) store.lookIn(args[0]);
        const result = original.apply(this, args);
        if (!store.applying) for (const path of changedPaths(...args)) store.mark(path);
        return result;
      };
    };
    const pathOf = (path) => (typeof path === 'string' ? path : FS.getPath(path));
    const writes = (flags) => (typeof flags === 'string' ? /[wa+]/.test(flags) : (flags & 3) !== 0);
    watch('open', (path, flags) => (writes(flags) ? [pathOf(path)] : []), true);
    watch('stat', () => [], true);
    watch('lstat', () => [], true);
    watch('write', (stream) => (stream.tty ? [] : [FS.getPath(stream.node)]));
    watch('rename', (from, to) => [from, to]);
    watch('unlink', (path) => [path]);
    watch('rmdir', (path) => [path]);
    watch('truncate', (path) => [pathOf(path)]);
  }

  // The path relative to the home folder, or null outside it.
  relative(path) {
    if (typeof path !== 'string') return null;
    const absolute = normalized(path.startsWith('/') ? path : this.module.FS.cwd() + '/' + path);
    return absolute.startsWith(this.home + '/') ? absolute.slice(this.home.length + 1) : null;
  }

  mark(path) {
    const relative = this.relative(path);
    if (relative !== null) this.changed.add(relative);
  }

  apply(action) {
    this.applying = true;
    try {
      action();
    } finally {
      this.applying = false;
    }
  }

  // A file storage holds (bytes as text) put into the folder; a folder in its way is left.
  place(relative, text) {
    const FS = this.module.FS;
    const path = this.home + '/' + relative;
    const found = FS.analyzePath(path);
    if (found.exists && !FS.isFile(found.object.mode)) return;
    try {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, textToBytes(text));
    } catch (error) {
      console.warn('Could not put', path, 'in the folder:', error);
    }
  }

  // A file another tab saved, replaced or removed, unless this tab has changed it since.
  takeOtherTabsChange(event) {
    if (this.closed || event.storageArea !== this.storage || !event.key?.startsWith(FILE)) return;
    const relative = event.key.slice(FILE.length);
    if (this.changed.has(relative)) return;
    this.apply(() => {
      if (event.newValue !== null) {
        this.place(relative, event.newValue);
        return;
      }
      const FS = this.module.FS;
      const found = FS.analyzePath(this.home + '/' + relative);
      if (found.exists && FS.isFile(found.object.mode)) FS.unlink(this.home + '/' + relative);
    });
  }

  // A file storage has that the folder lacks is put in before the folder is looked at.
  lookIn(path) {
    if (this.applying || this.closed) return;
    const relative = this.relative(path);
    if (relative === null || this.changed.has(relative)) return;
    if (this.module.FS.analyzePath(this.home + '/' + relative).exists) return;
    const text = this.storage.getItem(FILE + relative);
    if (text !== null) this.apply(() => this.place(relative, text));
  }

  // Stores what changed since the last store: a file written, and a removal for a file gone.
  // Refused files are tried again next time. True when storage holds every change.
  storeChanges() {
    if (this.closed) return false;
    if (this.changed.size === 0) return true;
    const FS = this.module.FS;
    const refused = [];
    for (const relative of [...this.changed]) {
      const path = this.home + '/' + relative;
      const found = FS.analyzePath(path);
      if (!found.exists) {
        this.forget(relative);
        this.changed.delete(relative);
        continue;
      }
      const files = FS.isDir(found.object.mode) ? this.filesUnder(path) :
        FS.isFile(found.object.mode) ? [path] : [];
      this.changed.delete(relative);
      for (const file of files) {
        const fileRelative = file.slice(this.home.length + 1);
        if (storeText(this.storage, FILE + fileRelative, bytesToText(FS.readFile(file)))) {
          this.changed.delete(fileRelative);
        } else {
          this.changed.add(fileRelative);
          refused.push(fileRelative);
        }
      }
    }
    this.refused(refused);
    return refused.length === 0;
  }

  // A path gone from the folder: its file, or the files of a folder that had it.
  forget(relative) {
    this.storage.removeItem(FILE + relative);
    for (const key of keysStartingWith(this.storage, FILE + relative + '/')) this.storage.removeItem(key);
  }

  filesUnder(folder) {
    const FS = this.module.FS;
    const found = [];
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = folder + '/' + name;
      const mode = FS.lstat(path).mode;
      if (FS.isDir(mode)) found.push(...this.filesUnder(path));
      else if (FS.isFile(mode)) found.push(path);
    }
    return found;
  }

  // Once the tab is closing, what the program does on its way out is not stored: a changed
  // maze is kept by its working copy.
  close() {
    this.closed = true;
  }

  // A file put into `folder` under its own name or a free one like it, the name cut to at
  // most `limit` bytes, its extension kept: `name` itself, or stem-2.ext, stem-3.ext ... when
  // that holds other bytes (a file with the same bytes is simply written again). Stored at
  // once; gives the path.
  addFile(folder, name, bytes, limit = PROMPT_BYTES) {
    const FS = this.module.FS;
    FS.mkdirTree(folder);
    const dot = name.lastIndexOf('.');
    const extension = dot > 0 && name.length - dot <= 8 ? name.slice(dot) : '';
    const stem = name.slice(0, name.length - extension.length);
    for (let number = 1; ; ++number) {
      const path = folder + '/' + fitted(stem, (number === 1 ? '' : `-${number}`) + extension, limit);
      this.lookIn(path);
      if (!FS.analyzePath(path).exists) {
        FS.writeFile(path, bytes);
        this.storeChanges();
        return path;
      }
      const found = FS.analyzePath(path);
      if (found.exists && FS.isFile(found.object.mode) && sameBytes(FS.readFile(path), bytes)) return path;
    }
  }

  // Begins reading where earlier pages kept the folder, which takes the browser a while on a
  // first visit: a page calls it as it starts, so that the folder is taken over soon after.
  lookForOldFolder() {
    this.oldFolder = this.oldFolder || readOldDatabase(this.page.indexedDB, this.home).catch((error) => {
      console.warn('The earlier folder could not be read:', error);
      return null;
    });
    return this.oldFolder;
  }

  // What earlier pages kept, joined to the folder under free names where a name is taken;
  // what is stored is then removed from where they kept it.
  async takeOldFolder() {
    const old = await this.lookForOldFolder();
    const carried = keysStartingWith(this.storage, OLD_CARRIED);
    const files = [...(old || []).map(({path, bytes}) => ({path, bytes})),
      ...carried.map((key) => ({path: key.slice(OLD_CARRIED.length), bytes: textToBytes(this.storage.getItem(key))}))];
    for (const {path, bytes} of files) {
      if (this.relative(path) === null) continue;
      const slash = path.lastIndexOf('/');
      this.addFile(path.slice(0, slash), path.slice(slash + 1), bytes, Infinity);
    }
    if (!this.storeChanges()) return;
    for (const key of carried) this.storage.removeItem(key);
    if (old) this.page.indexedDB.deleteDatabase(this.home);
  }
}

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

// The files of the database earlier pages kept the folder in: path and bytes each; null when
// there is none.
function readOldDatabase(indexedDB, name) {
  if (!indexedDB) return Promise.resolve(null);
  return new Promise((done, failed) => {
    const request = indexedDB.open(name);
    let created = false;
    request.onupgradeneeded = () => {
      created = true;  // there was none: it is not made
      request.transaction.abort();
    };
    request.onerror = () => (created ? done(null) : failed(request.error));
    request.onsuccess = () => {
      const database = request.result;
      if (!database.objectStoreNames.contains(OLD_FILE_STORE)) {
        database.close();
        return done(null);
      }
      const files = [];
      const cursor = database.transaction(OLD_FILE_STORE).objectStore(OLD_FILE_STORE).openCursor();
      cursor.onerror = () => failed(cursor.error);
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) {
          database.close();
          return done(files);
        }
        if (at.value && at.value.contents) files.push({path: String(at.key), bytes: new Uint8Array(at.value.contents)});
        at.continue();
      };
    };
  });
}
