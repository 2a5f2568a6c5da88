// SPDX-License-Identifier: ISC
//
// The page's own script: a terminal (xterm.js) with a terminal's line
// discipline, and in it each program, a WASI preview 1 module whose reads
// of standard input asyncify pauses until a line is typed.  The modules
// stand in the page, so that it fetches nothing.
'use strict';

(() => {
  const modules = JSON.parse(document.getElementById('programs').textContent);
  const names = Object.keys(modules);
  const statusLine = document.getElementById('status');
  const again = document.getElementById('again');

  // The DOS console's look: light grey on black, 25 rows, as many columns
  // as the window fits, from 40 to 80.
  const rows = 25;
  const term = new Terminal({
    rows,
    cols: 80,
    fontFamily: 'monospace',
    fontSize: 15,
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa' },
    screenReaderMode: true,
    scrollback: 0,
  });
  term.open(document.getElementById('terminal'));
  window.timecredTerminal = term; // for the page's test, which reads the rows

  function fit() {
    const probe = document.createElement('span');
    probe.style.font = '15px monospace';
    probe.style.position = 'absolute';
    probe.style.visibility = 'hidden';
    probe.textContent = 'M'.repeat(80);
    document.body.appendChild(probe);
    const cell = probe.getBoundingClientRect().width / 80;
    probe.remove();
    const room = document.getElementById('terminal').clientWidth;
    const cols = Math.max(40, Math.min(80, Math.floor(room / cell)));
    if (cols !== term.cols) term.resize(cols, rows);
  }
  window.addEventListener('resize', fit);
  fit();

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

  const encoder = new TextEncoder();
  let run = null; // the program running, if any

  // A terminal's line discipline: what is typed is echoed and kept in the
  // line; Enter sends the line with its line end, Ctrl-D what is typed of
  // it without one, or on an empty line the end of the input; Backspace
  // takes back the line's last character; Ctrl-C stops the program.  What
  // is typed, or pasted, before the program reads waits for it.
  let line = '';
  function typed(data) {
    if (run === null) return;
    for (const c of data) {
      if (c === '\r' || c === '\n') {
        term.write('\r\n');
        send(encoder.encode(line + '\n'));
        line = '';
      } else if (c === '\x04') {
        send(line === '' ? null : encoder.encode(line));
        line = '';
      } else if (c === '\x7f' || c === '\b') {
        if (line !== '') {
          line = Array.from(line).slice(0, -1).join('');
          term.write('\b \b');
        }
      } else if (c === '\x03') {
        term.write('^C');
        line = '';
        stop(130);
        return;
      } else if (c >= ' ' || c === '\t') {
        line += c;
        term.write(c);
      }
    }
  }
  term.onData(typed);

  // What a read of standard input takes: the bytes of a line, or null for
  // the end of the input, one at a time.
  function send(chunk) {
    run.input.push(chunk);
    if (run.wake !== null) {
      const wake = run.wake;
      run.wake = null;
      wake('input');
    }
  }

  function stop(status) {
    if (run.wake !== null) {
      run.wake('interrupt');
      run.wake = null;
    }
    run.interrupted = status;
  }

  function view() {
    return new DataView(run.instance.exports.memory.buffer);
  }
  function bytes(at, len) {
    return new Uint8Array(run.instance.exports.memory.buffer, at, len);
  }

  // Standard input, output and error are the terminal.
  const wasi = {
    environ_sizes_get(countAt, sizeAt) {
      view().setUint32(countAt, 1, true);
      view().setUint32(sizeAt, run.environment.length + 1, true);
      return 0;
    },
    environ_get(namesAt, textAt) {
      view().setUint32(namesAt, textAt, true);
      bytes(textAt, run.environment.length + 1).set([...encoder.encode(run.environment), 0]);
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
      const exports = run.instance.exports;
      if (run.rewinding) {
        exports.asyncify_stop_rewind();
        run.rewinding = false;
      } else if (fd === 0 && (run.input.length === 0 || run.interrupted !== null)) {
        // Nothing typed yet: the program is set aside until something is,
        // or for good once it is stopped.
        view().setUint32(run.data, run.data + 8, true);
        view().setUint32(run.data + 4, run.data + 65536, true);
        exports.asyncify_start_unwind(run.data);
        run.unwinding = true;
        run.waiting =
          run.interrupted !== null
            ? Promise.resolve('interrupt')
            : new Promise((resolve) => {
                run.wake = resolve;
              });
        return 0;
      }
      if (fd !== 0) return BADF;
      let done = 0;
      const chunk = run.input[0];
      if (chunk === null) {
        run.input.shift();
      } else {
        for (let i = 0; i < count && done < chunk.length; ++i) {
          const at = view().getUint32(iovs + 8 * i, true);
          const len = Math.min(view().getUint32(iovs + 8 * i + 4, true), chunk.length - done);
          bytes(at, len).set(chunk.subarray(done, done + len));
          done += len;
        }
        if (done === chunk.length) run.input.shift();
        else run.input[0] = chunk.subarray(done);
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
        // A terminal starts each line end at the line's start.
        const text = run.decoder.decode(bytes(at, len), { stream: true });
        term.write(text.replace(/\n/g, '\r\n'));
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

  let starting = 0; // starts under way, their programs not yet running

  async function start(name) {
    if (run !== null) stop(130);
    ++starting;
    const module = await WebAssembly.compile(Uint8Array.from(atob(modules[name]), (c) => c.charCodeAt(0)));
    const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi });
    const mine = {
      instance,
      input: [],
      wake: null,
      waiting: null,
      unwinding: false,
      rewinding: false,
      interrupted: null,
      environment: 'TERM=xterm',
      decoder: new TextDecoder(),
      data: instance.exports.memory.grow(1) * 65536, // room to set the program aside
    };
    run = mine;
    --starting;
    line = '';
    statusLine.textContent = `${name} is running`;
    term.focus();
    let status = 0;
    for (;;) {
      try {
        instance.exports._start();
      } catch (e) {
        if (!(e instanceof Exit)) throw e;
        status = e.code;
        break;
      }
      if (!mine.unwinding) break;
      instance.exports.asyncify_stop_unwind();
      mine.unwinding = false;
      if ((await mine.waiting) === 'interrupt' || mine.interrupted !== null) {
        status = mine.interrupted;
        break;
      }
      mine.rewinding = true;
      instance.exports.asyncify_start_rewind(mine.data);
    }
    if (run === mine) {
      run = null;
      statusLine.textContent = `${name} ended with exit status ${status}`;
    }
  }

  // For the page's test: once the program waits for the person, or has
  // ended, and the terminal shows all that was written to it.
  window.timecredSettled = () =>
    new Promise((resolve) => {
      const check = () => {
        if (starting === 0 && (run === null || (run.wake !== null && run.input.length === 0))) term.write('', resolve);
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
