// The program's terminal in a web page: the pty that xterm-pty gives the page's terminal.
//
// The device, for the program's browser side to call (C names, all on the one thread):
//   int  torvin_pty_read(unsigned char* buffer, int capacity, int timeoutMs)
//          waits for typed bytes (timeoutMs < 0: without limit) and returns how many it
//          copied (at least 1), 0 when none came in time, -1 once the page has hung up;
//   void torvin_pty_write(const unsigned char* bytes, int length)
//          output, shown when the program next waits for input (so one frame is one paint);
//   int  torvin_pty_columns(void), torvin_pty_rows(void)   the terminal's size;
//   void torvin_pty_set_raw(int on)   raw mode as the game wants it, or the line mode found;
//   int  torvin_pty_hung_up(void)     1 once the page has hung up.
// The page gives the module `pty` (xterm-pty's slave) and may give `beforeInputWait`, called
// each time the program is about to wait for input: a promise it returns (a save being stored)
// is awaited before the output is shown. The module gets `hangUp()`, which ends the input as
// a closed terminal does, and `showOutput()`, for the output of a program that has ended.
//
// Until the program's browser side calls the device, the program's POSIX side reaches it
// through the system calls it makes on standard input and output: read, write, poll and the
// terminal's ioctls (settings and size). Ctrl+C and Ctrl+Z reach the program as keys: a page
// has no signals.

// The system's own versions stay, for every descriptor that is not the terminal.
for (const call of ['fd_read', 'fd_write', '__syscall_poll', '__syscall_ioctl']) {
  for (const key of Object.keys(LibraryManager.library)) {
    if (key === call || key.startsWith(call + '__')) {
      LibraryManager.library['$torvinSystem_' + key] = LibraryManager.library[key];
      delete LibraryManager.library[key];
    }
  }
}

mergeInto(LibraryManager.library, {
  $TorvinPty__postset: 'Module["hangUp"] = () => TorvinPty.hangUp();\n' +
                       'Module["showOutput"] = () => TorvinPty.showOutput();',
  $TorvinPty: {
    hungUp: false,
    held: [],     // output not yet shown, in chunks
    wake: null,   // while the program waits for input: ends the wait
    listening: false,

    slave: function() {
      const slave = Module['pty'];
      if (!TorvinPty.listening) {
        TorvinPty.listening = true;
        slave.onReadable(() => { if (TorvinPty.wake) TorvinPty.wake(); });
      }
      return slave;
    },
    serves: function(fd) {
      return fd >= 0 && fd <= 2 && !!Module['pty'];
    },
    ready: function() {
      return TorvinPty.hungUp || TorvinPty.slave().readable;
    },

    // Calls done(ready) once input waits or the page hung up (true), or after timeoutMs
    // without either (false). Any store the page must finish comes first, then the output;
    // a hang-up does not wait for the store.
    waitForInput: function(timeoutMs, done) {
      let finished = false;
      let timer = null;
      const finish = (ready) => {
        if (finished) return;
        finished = true;
        TorvinPty.wake = null;
        clearTimeout(timer);
        done(ready);
      };
      const wait = () => {
        if (finished) return;
        TorvinPty.showOutput();
        if (TorvinPty.ready() || timeoutMs === 0) return finish(TorvinPty.ready());
        TorvinPty.wake = () => finish(true);
        if (timeoutMs > 0) timer = setTimeout(() => finish(false), timeoutMs);
      };
      const before = TorvinPty.hungUp || !Module['beforeInputWait'] ? null : Module['beforeInputWait']();
      if (!before) return wait();
      TorvinPty.wake = () => { if (TorvinPty.hungUp) finish(true); };
      before.then(wait, wait);
    },
    // Up to `capacity` typed bytes; none after a hang-up, as from a closed terminal.
    take: function(capacity) {
      if (TorvinPty.hungUp) return [];
      return TorvinPty.slave().read(capacity);
    },
    write: function(bytes) {
      if (bytes.length > 0) TorvinPty.held.push(bytes);
    },
    showOutput: function() {
      if (TorvinPty.held.length === 0 || !Module['pty']) return;
      let length = 0;
      for (const chunk of TorvinPty.held) length += chunk.length;
      const all = new Array(length);
      let at = 0;
      for (const chunk of TorvinPty.held) {
        for (let i = 0; i < chunk.length; ++i) all[at++] = chunk[i];
      }
      TorvinPty.held = [];
      TorvinPty.slave().write(all);
    },
    hangUp: function() {
      TorvinPty.hungUp = true;
      if (TorvinPty.wake) TorvinPty.wake();
    },
    size: function() {
      return TorvinPty.slave().ioctl('TIOCGWINSZ');  // [columns, rows]
    },
    settings: function() {
      return TorvinPty.slave().ioctl('TCGETS');
    },
    // No ISIG: the keys that would raise a signal are typed as they are.
    setSettings: function(iflag, oflag, cflag, lflag, cc) {
      const ISIG = 1;
      TorvinPty.slave().ioctl('TCSETS', {iflag, oflag, cflag, lflag: lflag & ~ISIG, cc});
    },
    lineSettings: null,  // the settings found, for leaving raw mode
    setRaw: function(on) {
      const found = TorvinPty.lineSettings || (TorvinPty.lineSettings = TorvinPty.settings());
      if (!on) {
        TorvinPty.setSettings(found.iflag, found.oflag, found.cflag, found.lflag, found.cc.slice());
        return;
      }
      // As on a POSIX terminal: byte by byte, no echo, Enter as 13, output processing kept.
      const ICRNL = 256, INLCR = 64, IGNCR = 128, IXON = 1024, ISTRIP = 32;
      const ECHO = 8, ICANON = 2, IEXTEN = 32768, VTIME = 5, VMIN = 6;
      const cc = found.cc.slice();
      cc[VMIN] = 1;
      cc[VTIME] = 0;
      TorvinPty.setSettings(found.iflag & ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP), found.oflag,
                            found.cflag, found.lflag & ~(ECHO | ICANON | IEXTEN), cc);
    },
  },

  // The device's contract.
  torvin_pty_read__deps: ['$TorvinPty'],
  torvin_pty_read: function(buffer, capacity, timeoutMs) {
    return Asyncify.handleSleep((wakeUp) => {
      TorvinPty.waitForInput(timeoutMs, (ready) => {
        if (TorvinPty.hungUp) return wakeUp(-1);
        if (!ready) return wakeUp(0);
        const bytes = TorvinPty.take(capacity);
        HEAPU8.set(bytes, buffer);
        wakeUp(bytes.length);
      });
    });
  },
  torvin_pty_write__deps: ['$TorvinPty'],
  torvin_pty_write: function(bytes, length) {
    TorvinPty.write(HEAPU8.slice(bytes, bytes + length));
  },
  torvin_pty_columns__deps: ['$TorvinPty'],
  torvin_pty_columns: function() {
    return TorvinPty.size()[0];
  },
  torvin_pty_rows__deps: ['$TorvinPty'],
  torvin_pty_rows: function() {
    return TorvinPty.size()[1];
  },
  torvin_pty_set_raw__deps: ['$TorvinPty'],
  torvin_pty_set_raw: function(on) {
    TorvinPty.setRaw(on !== 0);
  },
  torvin_pty_hung_up__deps: ['$TorvinPty'],
  torvin_pty_hung_up: function() {
    return TorvinPty.hungUp ? 1 : 0;
  },

  // The POSIX side's system calls on the terminal.
  fd_read__deps: ['$TorvinPty', '$torvinSystem_fd_read'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    if (!TorvinPty.serves(fd)) return torvinSystem_fd_read(fd, iov, iovcnt, pnum);
    return Asyncify.handleSleep((wakeUp) => {
      TorvinPty.waitForInput(-1, () => {
        let count = 0;
        for (let i = 0; i < iovcnt; ++i) {
          const base = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_base, 'i32') }}};
          const length = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_len, 'i32') }}};
          const bytes = TorvinPty.take(length);
          HEAPU8.set(bytes, base);
          count += bytes.length;
          if (bytes.length < length) break;
        }
        {{{ makeSetValue('pnum', 0, 'count', 'i32') }}};
        wakeUp(0);
      });
    });
  },

  fd_write__deps: ['$TorvinPty', '$torvinSystem_fd_write'],
  fd_write: function(fd, iov, iovcnt, pnum) {
    if (!TorvinPty.serves(fd)) return torvinSystem_fd_write(fd, iov, iovcnt, pnum);
    let count = 0;
    for (let i = 0; i < iovcnt; ++i) {
      const base = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_base, 'i32') }}};
      const length = {{{ makeGetValue('iov', 'i * ' + C_STRUCTS.iovec.__size__ + ' + ' + C_STRUCTS.iovec.iov_len, 'i32') }}};
      TorvinPty.write(HEAPU8.slice(base, base + length));
      count += length;
    }
    {{{ makeSetValue('pnum', 0, 'count', 'i32') }}};
    return 0;
  },

  // A poll of the terminal alone waits for input; anything else is the system's.
  __syscall_poll__deps: ['$TorvinPty', '$torvinSystem___syscall_poll'],
  __syscall_poll: function(fds, nfds, timeout) {
    const fd = {{{ makeGetValue('fds', C_STRUCTS.pollfd.fd, 'i32') }}};
    if (nfds !== 1 || !TorvinPty.serves(fd)) return torvinSystem___syscall_poll(fds, nfds, timeout);
    return Asyncify.handleSleep((wakeUp) => {
      TorvinPty.waitForInput(timeout, (ready) => {
        let events = 0;
        if (ready) events = {{{ cDefine('POLLIN') }}} | (TorvinPty.hungUp ? {{{ cDefine('POLLHUP') }}} : 0);
        {{{ makeSetValue('fds', C_STRUCTS.pollfd.revents, 'events', 'i16') }}};
        wakeUp(ready ? 1 : 0);
      });
    });
  },

  // struct termios: four 32-bit flag words, the line discipline byte, then 32 control characters.
  __syscall_ioctl__deps: ['$TorvinPty', '$torvinSystem___syscall_ioctl'],
  __syscall_ioctl: function(fd, op, varargs) {
    if (!TorvinPty.serves(fd)) return torvinSystem___syscall_ioctl(fd, op, varargs);
    const argument = {{{ makeGetValue('varargs', 0, 'i32') }}};
    const TCGETS = 0x5401, TCSETS = 0x5402, TCSETSF = 0x5404, TIOCGWINSZ = 0x5413;
    if (op === TCGETS) {
      const settings = TorvinPty.settings();
      HEAPU32.set([settings.iflag, settings.oflag, settings.cflag, settings.lflag], argument >> 2);
      HEAPU8.fill(0, argument + 16, argument + 16 + 33);
      for (let i = 0; i < settings.cc.length && i < 32; ++i) HEAPU8[argument + 17 + i] = settings.cc[i];
      return 0;
    }
    if (op >= TCSETS && op <= TCSETSF) {
      const words = HEAPU32.subarray(argument >> 2, (argument >> 2) + 4);
      const cc = Array.from(HEAPU8.subarray(argument + 17, argument + 17 + 32));
      TorvinPty.setSettings(words[0], words[1], words[2], words[3], cc);
      return 0;
    }
    if (op === TIOCGWINSZ) {
      const [columns, rows] = TorvinPty.size();
      HEAPU16.set([rows, columns, 0, 0], argument >> 1);
      return 0;
    }
    return torvinSystem___syscall_ioctl(fd, op, varargs);
  },
});
