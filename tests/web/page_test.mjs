// SPDX-License-Identifier: ISC
//
// The page in real browsers, Debian's chromium and firefox-esr, driven
// headless by puppeteer-core: for each row of the table, the program chosen
// by the page's address is typed the row's keys, a step at a time, each once
// the program waits again; after each step the terminal's 25 rows are
// compared with those of the native program typed the same keys in an 80x25
// tmux pane, which must come to show the same, and at the end the status
// shown below the terminal with the native program's.  Also: the page makes
// no request beyond itself, its screen-reader text holds the answer, and at
// a phone's width (390 px) it has 40 columns or more and no sideways scroll.
// A browser, or tmux, that is not installed is skipped, and said so; with
// neither browser, the test skips (status 77).
// usage: node page_test.mjs PAGE MODULES NATIVE_BIN
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [pagePath, modules, nativeBin] = process.argv.slice(2);
const puppeteer = (await import(pathToFileURL(join(modules, 'puppeteer-core/lib/esm/puppeteer/puppeteer-core.js'))))
  .default;
const pageUrl = pathToFileURL(pagePath).href;

// Steps of keys: text is typed, ENTER, BACKSPACE and CTRL_D are those keys,
// and { paste } is pasted in whole.
const ENTER = { key: 'Enter', tmux: 'Enter' };
const BACKSPACE = { key: 'Backspace', tmux: 'BSpace' };
const CTRL_D = { key: 'd', control: true, tmux: 'C-d' };

const rows = [
  { name: 'readme_session', program: 'timecred', steps: [['5', ENTER], ['1', ENTER], ['2', ENTER], ['3', ENTER]] },
  { name: 'readme_session', program: 'credtime', steps: [['313', ENTER], ['5', ENTER]] },
  { name: 'signs', program: 'timecred', steps: [['+5', ENTER], ['-1', ENTER], ['+2', ENTER], ['-3', ENTER]] },
  { name: 'leading_zeros', program: 'credtime', steps: [['000313', ENTER], ['005', ENTER]] },
  { name: 'wrap_at_16_bits', program: 'timecred', steps: [['5', ENTER], ['70000', ENTER], ['0', ENTER], ['0', ENTER]] },
  { name: 'saturation', program: 'credtime', steps: [['99999999999', ENTER]] },
  { name: 'not_a_number', program: 'timecred', steps: [['abc', ENTER]] },
  { name: 'rate_of_zero', program: 'credtime', steps: [['313', ENTER], ['0', ENTER]] },
  { name: 'ctrl_d_on_an_empty_line', program: 'timecred', steps: [['5', ENTER], [CTRL_D]] },
  { name: 'ctrl_d_after_digits', program: 'credtime', steps: [['31', CTRL_D], ['3', ENTER], ['5', ENTER]] },
  {
    name: 'backspace',
    program: 'timecred',
    steps: [[BACKSPACE, BACKSPACE, '55', BACKSPACE, ENTER], ['1', ENTER], ['2', ENTER], ['34', BACKSPACE, BACKSPACE, '3', ENTER]],
  },
  { name: 'pasted_replies', program: 'timecred', steps: [[{ paste: '5\n1\n2\n3\n' }]] },
];

let failures = 0;
function fail(what) {
  console.log(`FAILED: ${what}`);
  ++failures;
}
const same = (a, b) => a.length === b.length && a.every((row, i) => row === b[i]);
const shown = (screen) => screen.map((row, i) => `${String(i).padStart(2)}|${row}`).join('\n');

// The native program in an 80x25 tmux pane, over its own tmux server.
function nativeTerminal(program) {
  const dir = mkdtempSync(join(tmpdir(), 'page-test-'));
  const sock = join(dir, 'tmux');
  const tmux = (...args) => execFileSync('tmux', ['-S', sock, '-f', '/dev/null', ...args], { encoding: 'utf8' });
  const status = join(dir, 'status');
  tmux('new-session', '-d', '-s', 't', '-x', '80', '-y', '25',
    `sh -c '${join(nativeBin, program)}; echo $? > ${status}; exec sleep 3600'`);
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
    else if (token.paste !== undefined) await page.evaluate((text) => window.timecredTerminal.paste(text), token.paste);
    else if (token.control) {
      await page.keyboard.down('Control');
      await page.keyboard.press(token.key);
      await page.keyboard.up('Control');
    } else await page.keyboard.press(token.key);
  }
}
const pageScreen = (page) =>
  page.evaluate(() => {
    const buffer = window.timecredTerminal.buffer.active;
    const all = [];
    for (let i = 0; i < 25; ++i) all.push(buffer.getLine(buffer.viewportY + i).translateToString(true).trimEnd());
    return all;
  });

// What each program's first question looks like on a fresh terminal.
const fresh = {};

async function runRow(browserName, page, row, haveTmux) {
  const where = `${browserName} ${row.program} ${row.name}`;
  await page.goto(`${pageUrl}#${row.program}`);
  await page.reload();
  await page.evaluate(() => window.timecredSettled());
  const native = haveTmux ? nativeTerminal(row.program) : null;
  fresh[row.program] ??= await pageScreen(page);
  try {
    for (const [i, step] of row.steps.entries()) {
      await typeInPage(page, step);
      await page.evaluate(() => window.timecredSettled());
      const screen = await pageScreen(page);
      if (native === null) continue;
      if (i === 0) await until(() => native.screen().some((r) => r.includes('?')), 20);
      native.type(step);
      if (!(await until(() => same(native.screen(), screen), 20))) {
        fail(`${where}: after step ${i + 1} the page shows\n${shown(screen)}\nand the terminal\n${shown(native.screen())}`);
        return false;
      }
    }
    const status = await page.$eval('#status', (e) => e.textContent);
    if (native !== null) {
      await until(() => native.status() !== null, 20);
      const want = `${row.program} ended with exit status ${native.status()}`;
      if (status !== want) fail(`${where}: the page says "${status}", not "${want}"`);
    } else if (!/ended with exit status \d+$/.test(status)) fail(`${where}: the page says "${status}"`);
    return true;
  } finally {
    if (native !== null) native.close();
  }
}

async function checkBrowser(name, options) {
  const browser = await puppeteer.launch({ headless: true, ...options });
  try {
    const page = await browser.newPage();
    const elsewhere = [];
    page.on('request', (request) => {
      // What a data: address holds is in the page already.
      const url = request.url();
      if (!url.startsWith(pageUrl.split('#')[0]) && !url.startsWith('data:')) elsewhere.push(url);
    });
    page.on('pageerror', (error) => fail(`${name}: the page's script failed: ${error.message}`));
    await page.setViewport({ width: 1200, height: 900 });
    const haveTmux = spawnSync('tmux', ['-V']).status === 0;
    if (!haveTmux) console.log(`tmux is not installed: the rows are not compared with a terminal's (skipped)`);
    // After a row that differs, the others are not typed: one is enough.
    for (const row of rows) if (!(await runRow(name, page, row, haveTmux))) break;

    // The screen reader's text, which the terminal keeps as it draws, holds
    // the last row's answer.
    const answer = ' 1 Hours 2 Mins 3 Secs is 313 credits.';
    const read = () => page.$eval('.xterm-accessibility-tree', (e) => e.textContent);
    if (!(await until(async () => (await read()).includes(answer), 30)))
      fail(`${name}: the screen reader's text does not hold "${answer}": ${(await read()).trim().slice(0, 300)}`);

    // Ctrl-C stops the program, as a shell shows it: ^C, status 130.
    await page.goto(`${pageUrl}#credtime`);
    await page.reload();
    await page.evaluate(() => window.timecredSettled());
    await typeInPage(page, ['31']);
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await page.evaluate(() => window.timecredSettled());
    const stopped = await page.$eval('#status', (e) => e.textContent);
    const stoppedRows = await pageScreen(page);
    if (stopped !== 'credtime ended with exit status 130' || !stoppedRows.includes('How Many Credits? 31^C'))
      fail(`${name}: Ctrl-C left "${stopped}" and\n${shown(stoppedRows)}`);
    await page.goto(`${pageUrl}#${rows[rows.length - 1].program}`);
    await page.reload();
    await page.evaluate(() => window.timecredSettled());
    await typeInPage(page, rows[rows.length - 1].steps.flat());
    await page.evaluate(() => window.timecredSettled());

    // Run again over the last dialogue, which stays on the screen: the
    // program blanks it, as under a real terminal, and shows what it shows
    // on a fresh one.
    const last = rows[rows.length - 1].program;
    await page.click('#again');
    await page.evaluate(() => window.timecredSettled());
    const again = await pageScreen(page);
    if (!same(again, fresh[last])) fail(`${name}: run again, ${last} shows\n${shown(again)}`);

    // A phone's width.
    await page.setViewport({ width: 390, height: 800 });
    await page.goto(`${pageUrl}#timecred`);
    await page.reload();
    await page.evaluate(() => window.timecredSettled());
    const fit = await page.evaluate(() => ({
      cols: window.timecredTerminal.cols,
      wide: document.documentElement.scrollWidth,
    }));
    if (fit.cols < 40 || fit.wide > 390) fail(`${name}: at 390 px, ${fit.cols} columns and ${fit.wide} px wide`);
    if (elsewhere.length > 0) fail(`${name}: the page asked for ${elsewhere.join(', ')}`);
    console.log(`${name}: ${rows.length} rows typed, at 390 px ${fit.cols} columns`);
  } finally {
    await browser.close();
  }
}

// As root, chromium will not start without --no-sandbox; a user's runs
// keep the sandbox.
const asRoot = process.getuid?.() === 0;
const browsers = [
  {
    name: 'chromium',
    path: '/usr/bin/chromium',
    options: {
      browser: 'chrome',
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', ...(asRoot ? ['--no-sandbox'] : [])],
    },
  },
  { name: 'firefox-esr', path: '/usr/bin/firefox-esr', options: { browser: 'firefox' } },
];
let ran = 0;
for (const b of browsers) {
  if (!existsSync(b.path)) {
    console.log(`${b.name} is not installed (${b.path}): skipped`);
    continue;
  }
  await checkBrowser(b.name, { executablePath: b.path, ...b.options });
  ++ran;
}
if (ran === 0) process.exit(77);
console.log(failures === 0 ? 'the page does what a terminal does' : `${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
