// The player's home folder kept in browser storage (IndexedDB), so saved mazes are there on the
// next visit; and the files a closing tab could not store, carried over to the next load.

const CARRIED = 'torvin-carried:';  // localStorage keys: the path follows, the bytes as text

// The home folder at `home`, filled from storage before the program starts. Changes are
// noticed as they happen and stored when the program next waits for the player.
export class HomeStore {
  constructor(home) {
    this.home = home;
    this.changed = false;
    this.storing = null;       // the store under way
    this.storedUpTo = 0;       // every change before this time (ms) is in storage
  }

  // For the module's preRun: mounts the folder and holds the start until it is loaded and
  // `ready` has run.
  mount(module, ready) {
    this.module = module;
    const {FS, IDBFS} = module;
    FS.mkdirTree(this.home);
    FS.mount(IDBFS, {}, this.home);
    module.addRunDependency('home folder');
    FS.syncfs(true, (error) => {
      if (error) console.warn('The home folder could not be loaded:', error);
      this.storedUpTo = Date.now();  // all there is came from storage
      this.watchChanges();
      this.takeCarried();
      ready();
      module.removeRunDependency('home folder');
    });
  }

  // Whatever writes, renames or removes files marks the folder changed.
  watchChanges() {
    const FS = this.module.FS;
    const mark = () => { this.changed = true; };
    for (const name of ['write', 'rename', 'unlink', 'mkdir', 'rmdir', 'symlink', 'chmod', 'truncate']) {
      const original = FS[name];
      FS[name] = function (...args) {
        const stream = args[0];
        if (name !== 'write' || !stream.tty) mark();
        return original.apply(this, args);
      };
    }
  }

  // A promise of the changes being in storage, or null when there are none.
  storeChanges() {
    if (!this.changed) return this.storing;
    this.changed = false;
    const started = Date.now();
    const store = (this.storing || Promise.resolve()).then(() => this.syncOut(started));
    this.storing = store;
    store.then(() => {
      if (this.storing === store) this.storing = null;
    });
    return store;
  }

  syncOut(started) {
    return new Promise((resolve) => {
      this.module.FS.syncfs(false, (error) => {
        if (error) {
          console.warn('The home folder could not be stored:', error);
        } else {
          this.storedUpTo = Math.max(this.storedUpTo, started);
        }
        resolve();
      });
    });
  }

  // When the tab closes, storage cannot be waited for: the files changed since the last store
  // are copied where a synchronous write reaches (localStorage), to be stored on the next load.
  carryUnstored() {
    for (const path of this.filesChangedSince(this.storedUpTo)) {
      const bytes = this.module.FS.readFile(path);
      let text = '';
      for (let i = 0; i < bytes.length; i += 8192) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      }
      try {
        localStorage.setItem(CARRIED + path, text);
      } catch (error) {
        console.warn('No room to keep', path, error);
      }
    }
  }

  filesChangedSince(time) {
    const FS = this.module.FS;
    const found = [];
    const visit = (folder) => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        const status = FS.lstat(path);
        if (FS.isDir(status.mode)) {
          visit(path);
        } else if (FS.isFile(status.mode) && status.mtime.getTime() >= time) {
          found.push(path);
        }
      }
    };
    visit(this.home);
    return found;
  }

  // Files carried over from a closed tab join the folder, under a free name if theirs is taken.
  takeCarried() {
    const FS = this.module.FS;
    const keys = [];
    for (let i = 0; i < localStorage.length; ++i) {
      if (localStorage.key(i).startsWith(CARRIED)) keys.push(localStorage.key(i));
    }
    for (const key of keys) {
      const text = localStorage.getItem(key);
      const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0));
      const path = key.slice(CARRIED.length);
      if (path.startsWith(this.home + '/')) {
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(freePath(FS, path, bytes), bytes);
      }
      localStorage.removeItem(key);
    }
    if (keys.length > 0) this.changed = true;
  }

  // A file from the computer, put into `folder` under its own name or a free one like it.
  addFile(folder, name, bytes) {
    const FS = this.module.FS;
    FS.mkdirTree(folder);
    const path = freePath(FS, folder + '/' + name, bytes);
    FS.writeFile(path, bytes);
    return path;
  }
}

// `path`, or name-2.ext, name-3.ext ... when it holds other bytes; a file with the same bytes
// is simply written again.
function freePath(FS, path, bytes) {
  const dot = path.lastIndexOf('.');
  const stem = dot > path.lastIndexOf('/') ? path.slice(0, dot) : path;
  const extension = path.slice(stem.length);
  for (let number = 1; ; ++number) {
    const candidate = number === 1 ? path : `${stem}-${number}${extension}`;
    const existing = FS.analyzePath(candidate);
    if (!existing.exists) return candidate;
    if (FS.isFile(existing.object.mode) && sameBytes(FS.readFile(candidate), bytes)) return candidate;
  }
}

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}
