// SPDX-License-Identifier: ISC
//
// The page in real browsers, Debian's chromium and firefox-esr, driven
// headless by puppeteer-core and served over loopback HTTP.  Each row of the
// key table, and each seeded random session, is typed a step at a time into
// the program that the page's address picks; after each step the terminal's
// 25 rows are compared with those of the native program typed the same keys
// in a tmux pane as wide as the page's terminal, which must come to show the
// same, and at the end the status shown below the terminal with the native
// program's.  Also: every way text arrives (chromium's protocol drives the
// input methods' ways, which firefox's cannot), every width from a phone's
// to a desktop's, a phone's keyboard over the page, Tab and Shift+Tab,
// axe-core's WCAG 2.2 A/AA and best-practice rules, the controls' size and
// focus, the content security policy, one program at a time, and the page
// with scripts or WebAssembly off.  The server's log must hold the page
// alone.  Without tmux the comparisons skip, saying so, and the rest runs;
// a browser that is not installed is skipped and said so; with neither
// browser, or with puppeteer-core not at the lockfile's version, the test
// skips (status 77).
// usage: node page_test.mjs PAGE MODULES NATIVE_BIN
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [pagePath, modules, nativeBin] = process.argv.slice(2);

// The packages that drive the test, at the versions the lockfile pins.
const lockfile = JSON.parse(
  readFileSync(fileURLToPath(new URL('../../packaging/web/package-lock.json', import.meta.url)), 'utf8'),
);
function pinned(name) {
  const want = lockfile.packages[`node_modules/${name}`]?.version;
  const file = join(modules, name, 'package.json');
  const have = existsSync(file) ? JSON.parse(readFileSync(file, 'utf8')).version : 'none';
  if (have === want) return true;
  console.log(`${name} is ${have} in ${modules}, the lockfile pins ${want}`);
  return false;
}
if (!pinned('puppeteer-core')) {
  console.log('the browsers are not driven (skipped)');
  process.exit(77);
}
const withAxe = pinned('axe-core');
if (!withAxe) console.log("axe-core's rules are not checked (skipped)");
const puppeteer = (await import(pathToFileURL(join(modules, 'puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'))))
  .default;
const axeSource = withAxe ? readFileSync(join(modules, 'axe-core/axe.min.js'), 'utf8') : '';

// The page over loopback HTTP; every path asked for is logged.
const pageName = `/${basename(pagePath)}`;
const pageBytes = readFileSync(pagePath);
const asked = [];
const server = createServer((request, response) => {
  asked.push(request.url);
  if (request.url === pageName) {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(pageBytes);
  } else {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const pageUrl = `http://127.0.0.1:${server.address().port}${pageName}`;

let failures = 0;
function fail(what) {
  console.log(`FAILED: ${what}`);
  ++failures;
}
const same = (a, b) => a.length === b.length && a.every((row, i) => row === b[i]);
const shown = (screen) => screen.map((row, i) => `${String(i).padStart(2)}|${row}`).join('\n');

// Keys: a string is typed as it stands; the others are keys, each as the
// page is typed it and as tmux sends it.
const key = (press, tmux, control = false) => ({ press, tmux, control });
const ENTER = key('Enter', 'Enter');
const BACKSPACE = key('Backspace', 'BSpace');
const TAB = key('Tab', 'Tab');
const LEFT = key('ArrowLeft', 'Left');
const ctrl = (letter) => key(letter, `C-${letter}`, true);
const [CTRL_A, CTRL_C, CTRL_D, CTRL_H, CTRL_J, CTRL_R, CTRL_U, CTRL_V] = [...'acdhjruv'].map(ctrl);
const CTRL_BACKSLASH = key('\\', 'C-\\', true);
// The browser keeps Ctrl+W: the page's word erase is Ctrl+Backspace.
const WORD_ERASE = key('Backspace', 'C-w', true);

// The native program in a tmux pane of COLS columns and 25 rows, over its
// own tmux server.  The shell outlives the program's signals (a trap, not
// an ignore, which the program would inherit) to write its status, and
// says nothing of them: its standard error goes nowhere, and the program's
// with it, which no case here writes to.
const haveTmux = spawnSync('tmux', ['-V']).status === 0;
if (!haveTmux) console.log('tmux is not installed: the page is not compared with a terminal (skipped)');
function nativeTerminal(program, cols) {
  const dir = mkdtempSync(join(tmpdir(), 'page-test-'));
  const sock = join(dir, 'tmux');
  const tmux = (...args) => execFileSync('tmux', ['-S', sock, '-f', '/dev/null', ...args], { encoding: 'utf8' });
  const status = join(dir, 'status');
  tmux('new-session', '-d', '-s', 't', '-x', String(cols), '-y', '25',
    `sh -c 'trap : INT QUIT; ulimit -c 0; exec 2>/dev/null; ${join(nativeBin, program)}; echo $? > ${status}; exec sleep 3600'`);
  return {
    screen: () => tmux('capture-pane', '-p', '-t', 't').replace(/\n$/, '').split('\n').map((r) => r.trimEnd()),
    type(step) {
      for (const token of step) {
        if (typeof token === 'string') tmux('send-keys', '-t', 't', '-l', '--', token);
        else if (token.paste !== undefined) tmux('set-buffer', '-b', 'p', token.paste), tmux('paste-buffer', '-b', 'p', '-t', 't');
        else tmux('send-keys', '-t', 't', token.tmux);
      }
    },
    status: () => (existsSync(status) ? Number(readFileSync(status, 'utf8')) : null),
    close() {
      spawnSync('tmux', ['-S', sock, 'kill-server']);
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// Waits until `ready` holds, up to `seconds`; whether it did.
async function until(ready, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    if (await ready()) return true;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return ready();
}

async function typeInPage(page, step) {
  for (const token of step) {
    if (typeof token === 'string') await page.keyboard.type(token);
    else if (token.paste !== undefined) await paste(page, token.paste);
    else if (token.control) {
      await page.keyboard.down('Control');
      await page.keyboard.press(token.press);
      await page.keyboard.up('Control');
    } else await page.keyboard.press(token.press);
  }
}
// A paste as the browser makes one, with the text on its clipboard.
const paste = (page, text) =>
  page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    let event = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
    // Firefox's events hold a clipboard of their own making.
    if (event.clipboardData?.getData('text/plain') !== t) {
      event = new ClipboardEvent('paste', { dataType: 'text/plain', data: t, bubbles: true, cancelable: true });
    }
    window.timecredTerminal.textarea.dispatchEvent(event);
  }, text);
const settled = (page) => page.evaluate(() => window.timecredSettled());
const pageScreen = (page) =>
  page.evaluate(() => {
    const buffer = window.timecredTerminal.buffer.active;
    const all = [];
    for (let i = 0; i < 25; ++i) all.push(buffer.getLine(buffer.viewportY + i).translateToString(true).trimEnd());
    return all;
  });
const statusOf = (page) => page.$eval('#status', (e) => e.textContent);
async function load(page, hash, width = 1200, height = 900, screen = {}) {
  await page.setViewport({ width, height, ...screen });
  await page.goto(`${pageUrl}${hash}`);
  await page.reload();
  await settled(page);
}

// Types STEPS into the page's PROGRAM and into the native one, comparing
// the screens after each step and the statuses at the end; how each step
// is typed into the page may be given (DRIVE).  Whether they agreed.
async function compared(page, where, program, steps, { width = 1200, drive = typeInPage, last = null } = {}) {
  await load(page, `#${program}`, width);
  const cols = await page.evaluate(() => window.timecredTerminal.cols);
  const native = haveTmux ? nativeTerminal(program, cols) : null;
  try {
    if (native !== null) await until(() => native.screen().some((r) => r.includes('?')), 20);
    for (const [i, step] of steps.entries()) {
      if (last !== null && i === steps.length - 1 && !(await last(page))) break;
      await drive(page, step);
      await settled(page);
      const screen = await pageScreen(page);
      if (native === null) continue;
      native.type(step);
      if (!(await until(() => same(native.screen(), screen), 20))) {
        fail(`${where}: after step ${i + 1} the page shows\n${shown(screen)}\nand the terminal\n${shown(native.screen())}`);
        return false;
      }
    }
    // A program that waits on the page waits in the terminal too.
    const status = await statusOf(page);
    if (native !== null) {
      const ended = status.endsWith('is running') ? native.status() === null : await until(() => native.status() !== null, 20);
      const want = native.status() === null ? `${program} is running` : `${program} ended with exit status ${native.status()}`;
      if (!ended || status !== want) fail(`${where}: the page says "${status}", not "${want}"`);
    } else if (!/ended with exit status \d+$|is running$/.test(status)) fail(`${where}: the page says "${status}"`);
    return true;
  } finally {
    if (native !== null) native.close();
  }
}

// Each row: the keys a step at a time, at a desktop's 80 columns or at a
// phone's width.
const rows = [
  { name: 'readme_session', program: 'timecred', steps: [['5', ENTER], ['1', ENTER], ['2', ENTER], ['3', ENTER]] },
  { name: 'readme_session', program: 'credtime', steps: [['313', ENTER], ['5', ENTER]] },
  { name: 'signs', program: 'timecred', steps: [['+5', ENTER], ['-1', ENTER], ['+2', ENTER], ['-3', ENTER]] },
  { name: 'blanks_inside_a_line', program: 'credtime', steps: [['313 5', ENTER]] },
  { name: 'tabs_inside_a_line', program: 'timecred', steps: [['5', TAB, '1', TAB, '2', TAB, '3', ENTER]] },
  { name: 'wrap_at_16_bits', program: 'timecred', steps: [['5', ENTER], ['70000', ENTER], ['0', ENTER], ['0', ENTER]] },
  { name: 'saturation', program: 'credtime', steps: [['99999999999', ENTER]] },
  { name: 'not_a_number', program: 'timecred', steps: [['abc', ENTER]] },
  { name: 'rate_of_zero', program: 'credtime', steps: [['313', ENTER], ['0', ENTER]] },
  { name: 'empty_lines_answer_nothing', program: 'credtime', steps: [[ENTER], [ENTER, '313', ENTER], ['5', ENTER]] },
  { name: 'ctrl_d_on_an_empty_line', program: 'timecred', steps: [['5', ENTER], [CTRL_D]] },
  { name: 'ctrl_d_after_digits', program: 'credtime', steps: [['31', CTRL_D], ['3', ENTER], ['5', ENTER]] },
  { name: 'ctrl_j_ends_a_line', program: 'credtime', steps: [['313', CTRL_J], ['5', CTRL_J]] },
  {
    name: 'backspace',
    program: 'timecred',
    steps: [[BACKSPACE, BACKSPACE, '55', BACKSPACE, ENTER], ['1', ENTER], ['2', ENTER], ['34', BACKSPACE, BACKSPACE, '3', ENTER]],
  },
  { name: 'backspace_over_a_wrapped_line', program: 'timecred', width: 390, steps: [['12345', BACKSPACE, BACKSPACE, BACKSPACE, BACKSPACE, ENTER]] },
  { name: 'backspace_over_a_tab', program: 'credtime', steps: [['3', TAB, BACKSPACE, '13', TAB, '1', BACKSPACE, BACKSPACE, ENTER], ['5', ENTER]] },
  { name: 'backspace_over_a_wrapped_tab', program: 'credtime', width: 390, steps: [['31', TAB, TAB, '3', TAB, BACKSPACE, BACKSPACE, BACKSPACE, ENTER], ['5', ENTER]] },
  { name: 'kill', program: 'credtime', steps: [['99', CTRL_U, '313', ENTER], ['5', TAB, '7', CTRL_U, CTRL_U, '5', ENTER]] },
  { name: 'kill_a_wrapped_line', program: 'timecred', width: 390, steps: [['1234567', TAB, '8', CTRL_U, '5', ENTER]] },
  { name: 'word_erase', program: 'credtime', steps: [['313 77', WORD_ERASE, '5', ENTER]] },
  { name: 'word_erase_over_blanks_and_signs', program: 'credtime', steps: [['313 +-', TAB, WORD_ERASE, ENTER], ['12_ab', WORD_ERASE, '5', ENTER]] },
  { name: 'reprint', program: 'credtime', steps: [['31', CTRL_R, '3', TAB, CTRL_R, BACKSPACE, ENTER], ['5', ENTER]] },
  { name: 'literal_next', program: 'credtime', steps: [['3', CTRL_V, CTRL_C, '1', ENTER], [CTRL_V, BACKSPACE, CTRL_V, ENTER, ENTER]] },
  { name: 'literal_line_end', program: 'credtime', steps: [['313', CTRL_V, CTRL_J, '5', ENTER]] },
  { name: 'interrupt', program: 'credtime', steps: [['31', CTRL_C]] },
  { name: 'quit', program: 'timecred', steps: [['5', ENTER], ['12', CTRL_BACKSLASH]] },
  { name: 'keys_after_an_interrupt', program: 'timecred', steps: [[{ paste: '5\n1\x032\n3\n' }]] },
  { name: 'control_characters', program: 'credtime', steps: [['31', CTRL_A, '3', ENTER], [CTRL_H, BACKSPACE, ENTER]] },
  { name: 'backspace_is_not_ctrl_h', program: 'timecred', steps: [['5', CTRL_H, ENTER]] },
  { name: 'arrow_key', program: 'credtime', steps: [['313', LEFT, ENTER]] },
  { name: 'erase_a_control_character', program: 'credtime', steps: [['313', LEFT, BACKSPACE, BACKSPACE, BACKSPACE, ENTER], ['5', ENTER]] },
  { name: 'pasted_replies', program: 'timecred', steps: [[{ paste: '5\n1\n2\n3\n' }]] },
  { name: 'typed_after_the_end', program: 'credtime', steps: [['313 5', ENTER, '12', TAB, BACKSPACE, ENTER]] },
];

// Seeded sessions of the keys, a step ending at a line end; an interrupt
// or a quit comes last, and only while the program runs (a terminal's
// signal after the end would stop the shell's sleep).
function sessions(count, seed) {
  let state = seed;
  const random = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const pick = (choices) => {
    let at = random() * choices.reduce((sum, [weight]) => sum + weight, 0);
    for (const [weight, token] of choices) if ((at -= weight) < 0) return token;
    return choices[choices.length - 1][1];
  };
  const plain = [[40, 'd'], [3, '+'], [3, '-'], [8, ' '], [4, TAB], [3, 'x'], [8, BACKSPACE], [2, CTRL_U], [2, WORD_ERASE],
    [2, CTRL_R], [2, CTRL_V], [1, CTRL_A], [1, CTRL_H], [1, LEFT]];
  const ends = [[8, ENTER], [2, CTRL_J], [1, CTRL_D]];
  const all = [];
  for (let n = 0; n < count; ++n) {
    const steps = [];
    const stepCount = 2 + Math.floor(random() * 5);
    for (let s = 0; s < stepCount; ++s) {
      const step = [];
      for (let k = Math.floor(random() * 9); k > 0; --k) {
        const token = pick(plain);
        if (token === 'd') step.push(String(Math.floor(random() * 10)));
        else if (token === CTRL_V) step.push(CTRL_V, pick([[1, CTRL_C], [1, BACKSPACE], [1, ENTER], [1, TAB], [1, CTRL_D], [2, '7']]));
        else step.push(token);
      }
      step.push(pick(ends));
      steps.push(step);
    }
    const signal = random();
    if (signal < 0.15) steps.push([CTRL_C]);
    else if (signal < 0.25) steps.push(['1', CTRL_BACKSLASH]);
    all.push({ name: `random_${seed}_${n}`, program: random() < 0.5 ? 'timecred' : 'credtime', width: n % 3 === 2 ? 390 : 1200, steps });
  }
  return all;
}

// What the native program writes for REPLIES sent down a pipe: what a
// terminal shows once the program's blanking has wiped the echo of keys
// typed before it read them.
function piped(program, replies) {
  const out = execFileSync(join(nativeBin, program), { input: replies, encoding: 'utf8' });
  const screen = out.split('\n').map((r) => r.trimEnd());
  while (screen.length < 25) screen.push('');
  return screen;
}

// Each way text comes to the terminal, giving credtime "313 5" and a line
// end: [name, chromium only, how].
const typedWays = [
  ['keys', false, (page) => typeInPage(page, ['313 5', ENTER])],
  [
    'keydown_229_with_input',
    true,
    async (page, cdp) => {
      for (const c of '313 5') {
        await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified' });
        await cdp.send('Input.insertText', { text: c });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, key: 'Unidentified' });
      }
      await typeInPage(page, [ENTER]);
    },
  ],
  [
    'composed_words_and_a_blank',
    true,
    async (page, cdp) => {
      for (const word of ['313', '5']) {
        for (let i = 1; i <= word.length; ++i) {
          await cdp.send('Input.imeSetComposition', { text: word.slice(0, i), selectionStart: i, selectionEnd: i });
        }
        await cdp.send('Input.insertText', { text: word });
        if (word === '313') await cdp.send('Input.insertText', { text: ' ' });
      }
      await page.evaluate(() => document.execCommand('insertLineBreak'));
    },
  ],
  [
    'inserted_with_no_key',
    true,
    async (page, cdp) => {
      await cdp.send('Input.insertText', { text: '3134' });
      await page.evaluate(() => document.execCommand('delete'));
      await cdp.send('Input.insertText', { text: ' 5' });
      await page.evaluate(() => document.execCommand('insertLineBreak'));
    },
  ],
  [
    'editing_commands',
    false,
    (page) =>
      page.evaluate(() => {
        window.timecredTerminal.textarea.focus();
        document.execCommand('insertText', false, '3139');
        document.execCommand('delete');
        document.execCommand('insertText', false, ' ');
        document.execCommand('insertText', false, '5');
        document.execCommand('insertParagraph');
      }),
  ],
  [
    'input_events_with_no_key',
    false,
    (page) =>
      page.evaluate(() => {
        const field = window.timecredTerminal.textarea;
        const send = (type, inputType, data = null) =>
          field.dispatchEvent(new InputEvent(type, { inputType, data, bubbles: true, cancelable: type === 'beforeinput' }));
        send('input', 'insertText', '3134');
        send('beforeinput', 'deleteContentBackward');
        send('input', 'insertText', ' 5');
        send('beforeinput', 'insertLineBreak');
      }),
  ],
  ['pasted', false, (page) => paste(page, '313 5\r\n')],
];

async function checkWays(name, page) {
  const isChromium = name === 'chromium';
  const cdp = isChromium ? await page.createCDPSession() : null;
  for (const [way, chromiumOnly, drive] of typedWays) {
    if (chromiumOnly && !isChromium) continue;
    if (!(await compared(page, `${name} ${way}`, 'credtime', [['313 5', ENTER]], { drive: () => drive(page, cdp) }))) break;
    const read = () => page.$eval('.xterm-accessibility-tree', (e) => e.textContent);
    if (!(await until(async () => (await read()).includes('Credits being 313: Rate: 5'), 10))) {
      fail(`${name} ${way}: the screen reader's text is ${(await read()).trim().slice(0, 200)}`);
    }
  }
  if (cdp !== null) await cdp.detach();
}

// Every column inside the terminal's box, the box inside the window, and
// no sideways scroll, at a phone's widths and a tablet's.
async function checkWidths(name, page) {
  for (const width of [280, 320, 360, 390, 768]) {
    await load(page, '#timecred', width, 800);
    await typeInPage(page, ['1234']);
    await settled(page);
    const at = await page.evaluate(() => {
      const box = document.getElementById('terminal').getBoundingClientRect();
      const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
      return {
        cols: window.timecredTerminal.cols,
        font: window.timecredTerminal.options.fontSize,
        box: [box.left, box.right],
        screen: [screen.left, screen.right],
        window: window.innerWidth,
        wide: document.documentElement.scrollWidth,
      };
    });
    const inside = at.screen[0] >= at.box[0] && at.screen[1] <= at.box[1] + 0.5 && at.box[0] >= 0 && at.box[1] <= at.window;
    if (at.cols < 40 || !inside || at.wide > width || (width >= 320 && at.font < 12)) {
      fail(`${name}: at ${width} px, ${JSON.stringify(at)}`);
    }
    const screen = await pageScreen(page);
    if (!screen.join('\n').includes('Rate? 1234') && !screen.join('').includes('Rate? 1234')) {
      fail(`${name}: at ${width} px the rate typed is not shown\n${shown(screen)}`);
    }
  }
}

// With a phone's keyboard up, the visual viewport is the window's top part:
// the page is given one of that height, as the keyboard's opening gives it.
async function checkKeyboardUp(name, page) {
  for (const [width, height, keyboard] of [[390, 844, 360], [844, 390, 390], [844, 390, 160]]) {
    await load(page, '#credtime', width, height);
    await typeInPage(page, Array(20).fill(ENTER));
    await settled(page);
    const at = await page.evaluate(async (visible) => {
      if (visible !== window.innerHeight) {
        Object.defineProperty(window.visualViewport, 'height', { get: () => visible, configurable: true });
        window.visualViewport.dispatchEvent(new Event('resize'));
      }
      window.timecredTerminal.write('');
      for (let i = 0; i < 3; ++i) await new Promise((resolve) => requestAnimationFrame(resolve));
      const rowsShown = document.querySelector('.xterm-rows').children;
      const row = rowsShown[window.timecredTerminal.buffer.active.cursorY].getBoundingClientRect();
      return { top: row.top, bottom: row.bottom, from: window.visualViewport.offsetTop, to: window.visualViewport.offsetTop + visible };
    }, keyboard);
    if (at.top < at.from || at.bottom > at.to) fail(`${name}: at ${width}x${height}, seen ${keyboard} px high, the cursor's row is at ${JSON.stringify(at)}`);
  }
}

async function checkKeyboardOnly(name, page) {
  await load(page, '#timecred');
  const focused = () => page.evaluate(() => (document.activeElement === window.timecredTerminal.textarea ? 'terminal' : document.activeElement.id || document.activeElement.tagName));
  const before = await pageScreen(page);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  const left = await focused();
  const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  await page.keyboard.press('Tab');
  const back = await focused();
  await settled(page);
  const after = await pageScreen(page);
  if (left !== 'again' || back !== 'terminal' || !same(before, after)) {
    fail(`${name}: Shift+Tab went to ${left}, Tab back to ${back}, and the screen\n${shown(after)}`);
  }
  if (outline === 'none') fail(`${name}: the button focused from the keyboard shows no outline`);
  const told = await page.evaluate(() => {
    const by = window.timecredTerminal.textarea.getAttribute('aria-describedby');
    return by === null ? '' : document.getElementById(by).textContent;
  });
  if (!/Tab types a tab/.test(told) || !/Shift\+Tab leaves/.test(told)) fail(`${name}: the terminal says "${told}" of its keys`);
  // On a touch screen every control is 44 px square or more.
  const small = await page.evaluate(() =>
    [...document.querySelectorAll('a, button, summary')]
      .map((e) => [e.textContent.trim().slice(0, 20), e.getBoundingClientRect()])
      .filter(([, r]) => r.width < 44 || r.height < 44)
      .map(([text, r]) => `${text} ${r.width}x${r.height}`),
  );
  if (small.length > 0) fail(`${name}: controls under 44x44 px: ${small.join(', ')}`);
}

async function checkAxe(name, page) {
  if (!withAxe) return;
  await load(page, '#credtime');
  for (const when of ['while credtime runs', 'after it ends']) {
    if (when === 'after it ends') {
      await typeInPage(page, ['313 5', ENTER]);
      await settled(page);
    }
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
      const result = await window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'] },
      });
      return result.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join('; ')})`);
    });
    if (found.length > 0) fail(`${name}: axe-core, ${when}: ${found.join(', ')}`);
  }
}

// One program at a time; what a start leaves behind; the address.
async function checkRuns(name, page) {
  const first = (screen) => screen[1];
  await load(page, '');
  if (first(await pageScreen(page)) !== 'What is your Credit Cunsumption Rate?') fail(`${name}: with no address the page shows ${first(await pageScreen(page))}`);
  await page.evaluate(() => (location.hash = '#credtime'));
  await settled(page);
  if (first(await pageScreen(page)) !== 'How Many Credits?') fail(`${name}: #credtime shows ${first(await pageScreen(page))}`);
  const status = await statusOf(page);
  if (status !== 'credtime is running') fail(`${name}: while credtime waits, the status says "${status}"`);

  // A line half typed is not the next run's.
  await typeInPage(page, ['31']);
  await page.click('#again');
  await settled(page);
  await typeInPage(page, ['3', ENTER, '5', ENTER]);
  await settled(page);
  if (!(await pageScreen(page)).includes('Credits being 3: Rate: 5')) fail(`${name}: after Run again over "31"\n${shown(await pageScreen(page))}`);

  // Two starts at once leave one program, and what is typed while it
  // starts is echoed, then read by it.
  await page.evaluate(() => (location.hash = '#timecred'));
  await settled(page);
  await page.evaluate(() => {
    const again = document.getElementById('again');
    again.click();
    again.click();
    const field = window.timecredTerminal.textarea;
    for (const c of '5\r1\r2\r3\r') {
      if (c === '\r') field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
      else field.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: c, bubbles: true }));
    }
  });
  await settled(page);
  const want = piped('timecred', '5\n1\n2\n3\n');
  const screen = await pageScreen(page);
  const ended = await statusOf(page);
  if (!same(screen, want) || ended !== 'timecred ended with exit status 0') fail(`${name}: typed while starting twice: "${ended}"\n${shown(screen)}`);

  // With a selection, Ctrl+C copies it and the program goes on.
  await load(page, '#credtime');
  await page.evaluate(() => {
    window.copied = null;
    window.addEventListener('copy', (e) => (window.copied = e.clipboardData.getData('text/plain')));
    window.timecredTerminal.select(0, 1, 9);
  });
  await typeInPage(page, [CTRL_C]);
  await settled(page);
  const copy = await page.evaluate(() => ({ copied: window.copied, status: document.getElementById('status').textContent }));
  if (copy.copied !== 'How Many ' || copy.status !== 'credtime is running' || (await pageScreen(page))[1] !== 'How Many Credits?') {
    fail(`${name}: Ctrl+C over a selection: ${JSON.stringify(copy)}`);
  }

  // A tap on the terminal gives it the keys.
  await load(page, '#timecred', 390, 844, { hasTouch: true, isMobile: name === 'chromium' });
  await page.evaluate(() => document.activeElement.blur());
  const box = await page.$eval('#terminal', (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + 40 };
  });
  try {
    await page.touchscreen.tap(box.x, box.y);
  } catch (error) {
    console.log(`${name} cannot be touched here (${error.message.split('\n')[0]}): the tap is not tried (skipped)`);
    return;
  }
  await typeInPage(page, ['5', ENTER]);
  await settled(page);
  if ((await pageScreen(page))[1] !== 'What is your Credit Cunsumption Rate? 5') fail(`${name}: after a tap\n${shown(await pageScreen(page))}`);
}

const asRoot = process.getuid?.() === 0;
const chromiumArgs = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', ...(asRoot ? ['--no-sandbox'] : [])];
const browsers = [
  {
    name: 'chromium',
    path: '/usr/bin/chromium',
    options: { browser: 'chrome', args: chromiumArgs },
    noWasm: { args: [...chromiumArgs, '--js-flags=--jitless'] },
  },
  {
    name: 'firefox-esr',
    path: '/usr/bin/firefox-esr',
    // A touch screen, which headless it does not find by itself.
    options: { browser: 'firefox', extraPrefsFirefox: { 'dom.w3c_touch_events.enabled': 1 } },
    noWasm: { extraPrefsFirefox: { 'javascript.options.wasm': false } },
    noScripts: { extraPrefsFirefox: { 'javascript.enabled': false } },
  },
];

// Each page of the browser counts the policy's violations, and its console
// is read for them.
async function newPage(browser, name) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  });
  page.on('console', (message) => {
    if (/Content[- ]Security[- ]Policy/i.test(message.text())) fail(`${name}: the console says ${message.text()}`);
  });
  page.on('pageerror', (error) => fail(`${name}: the page's script failed: ${error.message}`));
  return page;
}

// The page with WebAssembly off, or scripts off, says why it cannot run.
async function checkWithout(b) {
  const says = async (options, what, text) => {
    const browser = await puppeteer.launch({ headless: true, executablePath: b.path, ...b.options, ...options });
    try {
      const page = await browser.newPage();
      if (what === 'scripts' && b.name === 'chromium') await page.setJavaScriptEnabled(false);
      await page.goto(pageUrl);
      const seen = await page.evaluate(() => document.body.innerText);
      if (!seen.includes(text)) fail(`${b.name}: with ${what} off the page says\n${seen}`);
    } finally {
      await browser.close();
    }
  };
  await says(b.noWasm, 'WebAssembly', 'This browser runs no WebAssembly');
  await says(b.noScripts ?? {}, 'scripts', 'scripts are off: turn JavaScript on');
}

// In each browser, once a check has failed the others are not made: one
// failure is enough, and each would wait for a terminal that will not come
// to show the same.
async function checkBrowser(b) {
  const browser = await puppeteer.launch({ headless: true, executablePath: b.path, ...b.options });
  const before = failures;
  try {
    const page = await newPage(browser, b.name);
    let compared_ = 0;
    const running = (p) => statusOf(p).then((s) => s.endsWith('is running'));
    const typed = [...rows, ...sessions(24, b.name === 'chromium' ? 1 : 2).map((s) => ({ ...s, last: running }))];
    for (const row of typed) {
      if (!(await compared(page, `${b.name} ${row.name}`, row.program, row.steps, row))) break;
      ++compared_;
    }
    for (const check of [checkWays, checkWidths, checkKeyboardUp, checkKeyboardOnly, checkAxe, checkRuns]) {
      if (failures > before) break;
      await check(b.name, page);
    }
    if (failures > before) {
      console.log(`${b.name}: after a failure, its other checks are not made`);
      return;
    }
    const violations = await page.evaluate(() => window.violations);
    if (violations.length > 0) fail(`${b.name}: the policy was violated: ${violations.join(', ')}`);

    // Opened from disk, it asks for nothing either.
    const elsewhere = [];
    const fileUrl = pathToFileURL(pagePath).href;
    page.on('request', (request) => {
      if (!request.url().startsWith(fileUrl) && !request.url().startsWith('data:')) elsewhere.push(request.url());
    });
    await page.goto(`${fileUrl}#timecred`);
    await settled(page);
    if (elsewhere.length > 0) fail(`${b.name}: from disk the page asked for ${elsewhere.join(', ')}`);
    console.log(`${b.name}: ${compared_} sessions typed${haveTmux ? ' and compared with tmux' : ''}`);
  } finally {
    await browser.close();
  }
  if (failures === before) await checkWithout(b);
}

let ran = 0;
for (const b of browsers) {
  if (!existsSync(b.path)) {
    console.log(`${b.name} is not installed (${b.path}): skipped`);
    continue;
  }
  await checkBrowser(b);
  ++ran;
}
server.close();
if (ran === 0) process.exit(77);
const others = asked.filter((path) => path !== pageName);
if (others.length > 0) fail(`the server was asked for ${[...new Set(others)].join(', ')}`);
console.log(failures === 0 ? 'the page does what a terminal does' : `${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
