// SPDX-License-Identifier: ISC
//
// The page's own script: a terminal (xterm.js) behind Linux's line
// discipline with stty's defaults, and in it each program, a WASI preview 1
// module whose reads of standard input asyncify pauses until a line is
// typed.  The modules stand in the page, so that it fetches nothing.
'use strict';

(() => {
  const statusLine = document.getElementById('status');
  if (typeof WebAssembly !== 'object') {
    statusLine.textContent = 'This browser runs no WebAssembly, and the programs are WebAssembly: turn it on, or open the page in a browser that has it.';
    return;
  }
  const modules = JSON.parse(document.getElementById('programs').textContent);
  const names = Object.keys(modules);
  const again = document.getElementById('again');
  const box = document.getElementById('terminal');

  // The DOS console's look: light grey on black, 25 rows, as many columns
  // as the window fits, from 40 to 80; where 40 columns of the font do not
  // fit, the font shrinks until they do.
  const rows = 25;
  const fewestColumns = 40;
  const mostColumns = 80;
  const fontSize = 15;
  const term = new Terminal({
    rows,
    cols: mostColumns,
    fontFamily: 'monospace',
    fontSize,
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa' },
    screenReaderMode: true,
    scrollback: 0,
  });
  term.open(box);
  // Backspace at the start of a wrapped row goes back up to the row
  // before, as in tmux, so that erasing a wrapped line erases it.
  term.write('\x1b[?45h');
  term.textarea.setAttribute('aria-describedby', 'keys');
  window.timecredTerminal = term; // for the page's test, which reads the rows

  const screenWidth = () => box.querySelector('.xterm-screen').getBoundingClientRect().width / term.cols;
  function fit() {
    const room = box.clientWidth;
    let size = fontSize;
    term.options.fontSize = size;
    while (size > 4 && fewestColumns * screenWidth() > room) {
      size -= 0.5;
      term.options.fontSize = size;
    }
    const cols = Math.max(fewestColumns, Math.min(mostColumns, Math.floor(room / screenWidth())));
    if (cols !== term.cols) term.resize(cols, rows);
  }

  // A phone's keyboard covers the lower part of the window: the page makes
  // room below the terminal and scrolls the cursor's row into what is left.
  const keyboardRoom = document.getElementById('keyboard-room');
  function keepCursorInView() {
    const viewport = window.visualViewport;
    if (!viewport) return;
    keyboardRoom.style.height = `${Math.max(0, window.innerHeight - viewport.height)}px`;
    const row = box.querySelector('.xterm-rows')?.children[term.buffer.active.cursorY];
    if (!row) return;
    const at = row.getBoundingClientRect();
    const top = viewport.offsetTop;
    const bottom = viewport.offsetTop + viewport.height;
    if (at.bottom > bottom) window.scrollBy(0, Math.ceil(at.bottom - bottom));
    else if (at.top < top) window.scrollBy(0, Math.floor(at.top - top));
  }
  let keeping = false;
  function keepSoon() {
    if (keeping) return;
    keeping = true;
    requestAnimationFrame(() => {
      keeping = false;
      keepCursorInView();
    });
  }
  window.addEventListener('resize', () => {
    fit();
    keepSoon();
  });
  window.visualViewport?.addEventListener('resize', keepSoon);
  term.onWriteParsed(() => {
    if (document.activeElement === term.textarea) keepSoon();
  });
  fit();

  // The line discipline, as Linux's with stty's defaults (icanon isig
  // iexten echo echoe echok echoke echoctl icrnl onlcr): what is typed is
  // echoed and kept in the line until a line end or ^D hands it to reads.
  // It counts the output's columns as the kernel does, which erasing a tab
  // goes by.  ^S, ^Q and ^Z are let go: nothing is written fast enough for
  // flow control, and there is no shell to stop to.
  const encoder = new TextEncoder();
  const tty = {
    line: [], // the characters of the line being typed
    lines: [], // what reads take: a line's bytes, or null for the end of the input
    column: 0,
    canonColumn: 0, // where the line's first character was echoed
    literal: false, // after ^V: the next character stands for itself
    readers: new Set(), // the runs that wait for a line: all wake at one, as at a terminal
  };
  const ERASE = '\x7f';
  const KILL = '\x15';
  const WORD_ERASE = '\x17';
  const isControl = (c) => c < ' ' || c === '\x7f';
  // The kernel's isalnum, Latin-1's letters among them, applied to the
  // first byte of a character.
  const inWord = (c) => /[0-9A-Za-z_]/.test(c) || (c >= '\x80' && !(c >= '\u05c0' && c < '\u0600'));

  // The kernel echoes a burst of input (a paste, a key) once it has taken
  // all of it in, and a signal within the burst throws away what was to be
  // echoed before it.  Outside a burst, an echo is shown at once.
  let echoes = null;
  const echoLater = (what) => (echoes === null ? shown(what) : echoes.push(what));
  const shown = (what) => (typeof what === 'string' ? show(what) : what());

  function show(text) {
    let written = '';
    for (const c of text) {
      if (c === '\n' || c === '\r') {
        tty.column = tty.canonColumn = 0;
        written += c === '\n' ? '\r\n' : c;
        continue;
      }
      if (c === '\t') tty.column += 8 - (tty.column & 7);
      else if (c === '\b') tty.column = Math.max(0, tty.column - 1);
      else if (!isControl(c)) ++tty.column;
      written += c;
    }
    term.write(written);
  }
  const echo = (c) => echoLater(isControl(c) && c !== '\t' ? `^${String.fromCharCode(c.charCodeAt(0) ^ 0x40)}` : c);

  function keep(c) {
    if (tty.line.length === 0) {
      echoLater(() => {
        tty.canonColumn = tty.column;
      });
    }
    echo(c);
    tty.line.push(c);
  }

  function hand(end) {
    const bytes = encoder.encode(tty.line.join('') + end);
    tty.line = [];
    tty.lines.push(bytes.length === 0 ? null : bytes);
    const readers = [...tty.readers];
    tty.readers.clear();
    for (const r of readers) r.wake();
  }

  function erase(kind) {
    let seenWord = false;
    while (tty.line.length > 0) {
      const c = tty.line[tty.line.length - 1];
      if (kind === WORD_ERASE) {
        if (inWord(c)) seenWord = true;
        else if (seenWord) break;
      }
      tty.line.pop();
      if (c === '\t') {
        // Back to the tab stop: the columns taken since the line's start,
        // or since the tab before.
        let taken = 0;
        let afterTab = false;
        for (let i = tty.line.length - 1; i >= 0 && !afterTab; --i) {
          if (tty.line[i] === '\t') afterTab = true;
          else taken += isControl(tty.line[i]) ? 2 : 1;
        }
        echoLater(() => show('\b'.repeat(8 - ((taken + (afterTab ? 0 : tty.canonColumn)) & 7))));
      } else {
        echoLater(isControl(c) ? '\b \b\b \b' : '\b \b');
      }
      if (kind === ERASE) break;
    }
  }

  function signal(c, status) {
    tty.line = [];
    tty.lines = [];
    if (echoes !== null) echoes = [];
    echo(c);
    if (run !== null) run.stop(status);
  }

  function receive(c) {
    if (tty.literal) {
      tty.literal = false;
      keep(c);
      return;
    }
    switch (c) {
      case '\x11':
      case '\x13':
      case '\x1a':
        return;
      case '\x03':
        signal(c, 130);
        return;
      case '\x1c':
        signal(c, 131);
        return;
      case ERASE:
      case KILL:
      case WORD_ERASE:
        erase(c);
        return;
      case '\x16':
        tty.literal = true;
        echoLater('^\b');
        return;
      case '\x12':
        echo(c);
        echoLater('\n');
        tty.line.forEach(echo);
        return;
      case '\r':
      case '\n':
        echoLater('\n');
        hand('\n');
        return;
      case '\x04':
        hand('');
        return;
      default:
        keep(c);
    }
  }

  function type(text) {
    if (term.hasSelection()) term.clearSelection();
    echoes = [];
    for (const c of text) receive(c);
    const burst = echoes;
    echoes = null;
    burst.forEach(shown);
    // What the input methods wrote into the terminal's text field is done
    // with at a line's end (it is kept until then for screen readers).
    if (!composing && /[\r\n\x03\x1c]/.test(text)) term.textarea.value = '';
  }

  // What a key sends, where it is not text (which comes as input): a
  // terminal's bytes, or null to leave the key to the browser.
  const keys = {
    Enter: '\r',
    Backspace: ERASE,
    Tab: '\t',
    Escape: '\x1b',
    ArrowUp: '\x1b[A',
    ArrowDown: '\x1b[B',
    ArrowRight: '\x1b[C',
    ArrowLeft: '\x1b[D',
    Home: '\x1b[H',
    End: '\x1b[F',
    Insert: '\x1b[2~',
    Delete: '\x1b[3~',
    PageUp: '\x1b[5~',
    PageDown: '\x1b[6~',
  };
  const controlOf = { ' ': 0, '@': 0, 2: 0, 3: 27, 4: 28, 5: 29, 6: 30, 7: 31, '/': 31, 8: 127, '?': 127 };
  function sent(ev) {
    if (ev.isComposing || ev.keyCode === 229 || ev.metaKey) return null;
    // Shift+Tab leaves the terminal; Ctrl+Tab is the browser's.
    if (ev.key === 'Tab' && (ev.shiftKey || ev.ctrlKey || ev.altKey)) return null;
    if (ev.ctrlKey && !ev.altKey) {
      // Ctrl+W closes the browser's tab: Ctrl+Backspace erases a word.
      if (ev.key === 'Backspace') return WORD_ERASE;
      const letter = /^[a-z]$/i.test(ev.key) ? ev.key : /^Key[A-Z]$/.test(ev.code) ? ev.code.slice(3) : null;
      if (letter !== null) {
        // With a selection, Ctrl+C copies it; Ctrl+Shift+letter is the
        // browser's (Ctrl+Shift+V pastes).
        if (ev.shiftKey || (letter.toLowerCase() === 'c' && term.hasSelection())) return null;
        return String.fromCharCode(letter.toUpperCase().charCodeAt(0) & 0x1f);
      }
      if (/^[[\\\]^_]$/.test(ev.key)) return String.fromCharCode(ev.key.charCodeAt(0) & 0x1f);
      if (ev.key in controlOf) return String.fromCharCode(controlOf[ev.key]);
    }
    if (ev.altKey && ev.ctrlKey) return null; // AltGr: the character comes as input
    return keys[ev.key] ?? null;
  }

  // Every way in is the page's: xterm.js's own handlers would drop text
  // that comes with no key (voice, a keyboard's suggestions) and lose
  // blanks between composed words.  Composition events still reach it, so
  // that it shows what is being composed at the cursor.
  let composing = false;
  const mine = (ev) => ev.stopPropagation();
  box.addEventListener(
    'keydown',
    (ev) => {
      mine(ev);
      const bytes = sent(ev);
      if (bytes === null) return;
      ev.preventDefault();
      type(bytes);
    },
    true,
  );
  box.addEventListener('keypress', mine, true);
  box.addEventListener('keyup', mine, true);
  // Line ends and erasures that come as input, not keys: taken before the
  // field changes where they can be, else once it has (an editing command
  // gives no beforeinput).
  const edits = {
    insertLineBreak: '\r',
    insertParagraph: '\r',
    deleteContentBackward: ERASE,
    deleteWordBackward: WORD_ERASE,
  };
  box.addEventListener(
    'beforeinput',
    (ev) => {
      mine(ev);
      if (ev.isComposing || !ev.cancelable || !(ev.inputType in edits)) return;
      ev.preventDefault();
      type(edits[ev.inputType]);
    },
    true,
  );
  box.addEventListener(
    'input',
    (ev) => {
      mine(ev);
      if (ev.isComposing) return;
      if (ev.inputType === 'insertText' && ev.data) type(ev.data);
      else if (ev.inputType in edits) type(edits[ev.inputType]);
    },
    true,
  );
  box.addEventListener('compositionstart', () => (composing = true), true);
  box.addEventListener(
    'compositionend',
    (ev) => {
      composing = false;
      if (ev.data) type(ev.data);
    },
    true,
  );
  box.addEventListener(
    'paste',
    (ev) => {
      mine(ev);
      ev.preventDefault();
      type((ev.clipboardData?.getData('text/plain') ?? '').replace(/\r?\n/g, '\r'));
    },
    true,
  );

  // WASI's numbers that the programs meet.
  const BADF = 8;
  const NOTSUP = 58;
  const SPIPE = 70;
  const CHARACTER_DEVICE = 2;
  // Reading, writing and polling a character device; no seek or tell, so
  // that the C library takes it for a terminal.
  const TERMINAL_RIGHTS = (1n << 1n) | (1n << 6n) | (1n << 21n) | (1n << 27n);

  class Exit {
    constructor(code) {
      this.code = code;
    }
  }

  // Standard input, output and error are the terminal; each run has its
  // own calls, so that one stopped can touch nothing of the next.
  function calls(r) {
    const view = () => new DataView(r.instance.exports.memory.buffer);
    const bytes = (at, len) => new Uint8Array(r.instance.exports.memory.buffer, at, len);
    const environment = encoder.encode('TERM=xterm\0');
    return {
      environ_sizes_get(countAt, sizeAt) {
        view().setUint32(countAt, 1, true);
        view().setUint32(sizeAt, environment.length, true);
        return 0;
      },
      environ_get(namesAt, textAt) {
        view().setUint32(namesAt, textAt, true);
        bytes(textAt, environment.length).set(environment);
        return 0;
      },
      fd_fdstat_get(fd, at) {
        if (fd > 2) return BADF;
        const v = view();
        v.setUint8(at, CHARACTER_DEVICE);
        v.setUint16(at + 2, 0, true);
        v.setBigUint64(at + 8, TERMINAL_RIGHTS, true);
        v.setBigUint64(at + 16, TERMINAL_RIGHTS, true);
        return 0;
      },
      fd_filestat_get(fd, at) {
        if (fd > 2) return BADF;
        bytes(at, 64).fill(0);
        view().setUint8(at + 16, CHARACTER_DEVICE);
        view().setBigUint64(at + 24, 1n, true);
        return 0;
      },
      fd_read(fd, iovs, count, readAt) {
        const exports = r.instance.exports;
        if (r.rewinding) {
          exports.asyncify_stop_rewind();
          r.rewinding = false;
        }
        if (fd !== 0) return BADF;
        if (tty.lines.length === 0 || r.stopped !== null) {
          // Nothing typed yet: the program is set aside until a line is,
          // or for good once it is stopped.
          view().setUint32(r.data, r.data + 8, true);
          view().setUint32(r.data + 4, r.data + 65536, true);
          exports.asyncify_start_unwind(r.data);
          r.unwinding = true;
          r.waiting = new Promise((resolve) => {
            r.wake = resolve;
          });
          if (r.stopped === null) tty.readers.add(r);
          else r.wake();
          return 0;
        }
        let done = 0;
        const chunk = tty.lines[0];
        if (chunk === null) {
          tty.lines.shift();
        } else {
          for (let i = 0; i < count && done < chunk.length; ++i) {
            const at = view().getUint32(iovs + 8 * i, true);
            const len = Math.min(view().getUint32(iovs + 8 * i + 4, true), chunk.length - done);
            bytes(at, len).set(chunk.subarray(done, done + len));
            done += len;
          }
          if (done === chunk.length) tty.lines.shift();
          else tty.lines[0] = chunk.subarray(done);
        }
        view().setUint32(readAt, done, true);
        return 0;
      },
      fd_write(fd, iovs, count, writtenAt) {
        if (fd !== 1 && fd !== 2) return BADF;
        let done = 0;
        for (let i = 0; i < count; ++i) {
          const at = view().getUint32(iovs + 8 * i, true);
          const len = view().getUint32(iovs + 8 * i + 4, true);
          if (r.stopped === null) show(r.decoder.decode(bytes(at, len), { stream: true }));
          done += len;
        }
        view().setUint32(writtenAt, done, true);
        return 0;
      },
      fd_seek() {
        return SPIPE;
      },
      poll_oneoff() {
        return NOTSUP;
      },
      proc_exit(code) {
        throw new Exit(code);
      },
    };
  }

  const compiled = new Map();
  let run = null; // the program that holds the terminal, from its start to its end

  async function execute(r) {
    if (!compiled.has(r.name)) {
      compiled.set(r.name, WebAssembly.compile(Uint8Array.from(atob(modules[r.name]), (c) => c.charCodeAt(0))));
    }
    const module = await compiled.get(r.name);
    r.instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: calls(r) });
    r.data = r.instance.exports.memory.grow(1) * 65536; // room to set the program aside
    for (;;) {
      if (r.stopped !== null) return r.stopped;
      try {
        r.instance.exports._start();
      } catch (e) {
        if (e instanceof Exit) return e.code;
        throw e;
      }
      if (!r.unwinding) return 0;
      r.instance.exports.asyncify_stop_unwind();
      r.unwinding = false;
      await r.waiting;
      if (r.stopped !== null) return r.stopped;
      r.rewinding = true;
      r.instance.exports.asyncify_start_rewind(r.data);
    }
  }

  // One program at a time: a start stops the one before and the line and
  // lines typed for it; what is typed from then on is the new one's.
  function start(name) {
    if (run !== null) run.stop(130);
    tty.line = [];
    tty.lines = [];
    tty.literal = false;
    const r = {
      name,
      instance: null,
      data: 0,
      wake: null,
      waiting: null,
      unwinding: false,
      rewinding: false,
      stopped: null,
      decoder: new TextDecoder(),
      stop(status) {
        if (this.stopped === null) this.stopped = status;
        if (tty.readers.delete(this)) this.wake();
      },
    };
    run = r;
    statusLine.textContent = `${name} is running`;
    term.focus();
    const ended = (text) => {
      if (run !== r) return;
      run = null;
      statusLine.textContent = text;
    };
    execute(r).then(
      (status) => ended(`${name} ended with exit status ${status}`),
      (error) => ended(`${name} could not run: ${error.message}`),
    );
  }

  // For the page's test: once the program waits for the person, or has
  // ended, and the terminal shows all that was written to it.
  window.timecredSettled = () =>
    new Promise((resolve) => {
      const check = () => {
        if (run === null || (tty.readers.has(run) && tty.lines.length === 0)) term.write('', resolve);
        else setTimeout(check, 10);
      };
      check();
    });

  function chosen() {
    const name = location.hash.slice(1);
    return names.includes(name) ? name : names[0];
  }
  window.addEventListener('hashchange', () => start(chosen()));
  again.addEventListener('click', () => start(chosen()));
  start(chosen());
})();
