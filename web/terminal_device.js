// The program's terminal in a web page: the pty that xterm-pty gives the page's terminal, as
// the program's browser side (src/device/terminal_device_web.cpp) calls it. The contract,
// in C names, is declared in src/device/page_pty_web.h.
//
// The page gives the module `pty` (xterm-pty's slave) and may give `beforeInputWait`, called
// each time the program is about to wait for input, with the wait's limit in ms (negative: none,
// the program waits for the player): a promise it returns (a save being stored) is awaited
// before the output is shown. It may give `tabCompletes(on)` too, called with true as a prompt
// whose Tab completes names is about to be shown and with false once it is gone, so that Tab
// may move the page's focus elsewhere. The module gets `hangUp()`, which ends the input as
// a closed terminal does, and `showOutput()`, for the output of a program that has ended.
// Ctrl+C and Ctrl+Z reach the program as keys: a page has no signals.

mergeInto(LibraryManager.library, {
  $TorvinPty__postset: 'Module["hangUp"] = () => TorvinPty.hangUp();\n' +
                       'Module["showOutput"] = () => TorvinPty.showOutput();',
  $TorvinPty: {
    hungUp: false,
    held: [],      // output not yet shown, in chunks
    showing: [],   // output being shown, in chunks, the first from showingAt on
    showingAt: 0,
    taken: true,   // the terminal has taken nearly all it was given
    giving: false,
    wake: null,   // while the program waits for input: ends the wait
    listening: false,
    lineSettings: null,  // the settings the pty started with, for leaving raw mode

    slave: function() {
      const slave = Module['pty'];
      if (!TorvinPty.listening) {
        TorvinPty.listening = true;
        slave.onReadable(() => { if (TorvinPty.wake) TorvinPty.wake(); });
        slave.onWritable(() => {
          TorvinPty.taken = true;
          TorvinPty.giveOutput();
        });
      }
      return slave;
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
      const before = TorvinPty.hungUp || !Module['beforeInputWait'] ? null : Module['beforeInputWait'](timeoutMs);
      if (!before) return wait();
      TorvinPty.wake = () => { if (TorvinPty.hungUp) finish(true); };
      before.then(wait, wait);
    },
    showOutput: function() {
      if (!Module['pty']) return;
      for (const chunk of TorvinPty.held) TorvinPty.showing.push(chunk);
      TorvinPty.held = [];
      TorvinPty.giveOutput();
    },
    // The pty copies all it is given at once, by means that overflow the stack past some
    // hundred thousand bytes (a burst of keys, each with its frame), and hands it to the
    // terminal a piece at a time: the output goes a piece at a time too, the next once the
    // terminal has taken nearly all of the last. A piece joins the program's writes up to its
    // size, so that a whole screen goes at once: each piece waits for the terminal.
    giveOutput: function() {
      const PIECE = 16384;
      if (TorvinPty.giving) return;  // called back from within the pty's write
      TorvinPty.giving = true;
      try {
        while (TorvinPty.taken && TorvinPty.showing.length > 0) {
          const piece = [];
          while (piece.length < PIECE && TorvinPty.showing.length > 0) {
            const chunk = TorvinPty.showing[0];
            const end = Math.min(chunk.length, TorvinPty.showingAt + PIECE - piece.length);
            for (let at = TorvinPty.showingAt; at < end; ++at) piece.push(chunk[at]);
            if (end === chunk.length) {
              TorvinPty.showing.shift();
              TorvinPty.showingAt = 0;
            } else {
              TorvinPty.showingAt = end;
            }
          }
          TorvinPty.taken = false;
          TorvinPty.slave().write(piece);
        }
      } finally {
        TorvinPty.giving = false;
      }
    },
    hangUp: function() {
      TorvinPty.hungUp = true;
      if (TorvinPty.wake) TorvinPty.wake();
    },
    // Raw mode is the POSIX side's (TerminalMode::enterRaw in terminal_mode_posix.cpp), flag for
    // flag, with the pty's Linux values: byte by byte, no echo, Enter as 13, 8-bit characters,
    // output processing kept. The one difference is ISIG, off in both modes here, where the POSIX
    // side keeps it: a page has no signals, so Ctrl+C, Ctrl+\ and Ctrl+Z are typed as keys.
    // INPCK, BRKINT and CS8 change nothing in this pty (it has no parity or breaks, and starts
    // with CS8), and are set as there so that the two lists read alike.
    setRaw: function(on) {
      const slave = TorvinPty.slave();
      const found = TorvinPty.lineSettings || (TorvinPty.lineSettings = slave.ioctl('TCGETS'));
      const BRKINT = 2, INPCK = 16, ISTRIP = 32, INLCR = 64, IGNCR = 128, ICRNL = 256, IXON = 1024;
      const ISIG = 1, ICANON = 2, ECHO = 8, IEXTEN = 32768, CS8 = 48, VTIME = 5, VMIN = 6;
      const cc = found.cc.slice();
      let iflag = found.iflag;
      let lflag = found.lflag;
      let cflag = found.cflag;
      if (on) {
        iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK | BRKINT);
        lflag &= ~(ECHO | ICANON | IEXTEN);
        cflag |= CS8;
        cc[VMIN] = 1;
        cc[VTIME] = 0;
      }
      slave.ioctl('TCSETS', {iflag, oflag: found.oflag, cflag, lflag: lflag & ~ISIG, cc});
    },
  },

  torvin_pty_read__deps: ['$TorvinPty'],
  torvin_pty_read: function(buffer, capacity, timeoutMs) {
    return Asyncify.handleSleep((wakeUp) => {
      TorvinPty.waitForInput(timeoutMs, (ready) => {
        if (TorvinPty.hungUp) return wakeUp(-1);
        if (!ready) return wakeUp(0);
        const bytes = TorvinPty.slave().read(capacity);
        HEAPU8.set(bytes, buffer);
        wakeUp(bytes.length);
      });
    });
  },
  torvin_pty_write__deps: ['$TorvinPty'],
  torvin_pty_write: function(bytes, length) {
    if (length > 0) TorvinPty.held.push(HEAPU8.slice(bytes, bytes + length));
  },
  torvin_pty_columns__deps: ['$TorvinPty'],
  torvin_pty_columns: function() {
    return TorvinPty.slave().ioctl('TIOCGWINSZ')[0];
  },
  torvin_pty_rows__deps: ['$TorvinPty'],
  torvin_pty_rows: function() {
    return TorvinPty.slave().ioctl('TIOCGWINSZ')[1];
  },
  torvin_pty_set_raw__deps: ['$TorvinPty'],
  torvin_pty_set_raw: function(on) {
    TorvinPty.setRaw(on !== 0);
  },
  torvin_pty_hung_up__deps: ['$TorvinPty'],
  torvin_pty_hung_up: function() {
    return TorvinPty.hungUp ? 1 : 0;
  },
  torvin_pty_tab_completes: function(on) {
    if (Module['tabCompletes']) Module['tabCompletes'](on !== 0);
  },
});
