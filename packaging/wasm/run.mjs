#!/usr/bin/env -S node --no-warnings --experimental-wasi-unstable-preview1
// SPDX-License-Identifier: ISC
//
// Runs a WASI preview 1 program under node (18 or later), as a shell runs a
// native one: its arguments after it, the environment, standard input,
// output and error as they are, and its exit status as this process's.
// usage: ./run.mjs PROGRAM.wasm [ARGUMENT...], or
//        node --no-warnings --experimental-wasi-unstable-preview1 run.mjs PROGRAM.wasm [ARGUMENT...]
// (node without those flags writes its warnings on standard error).
import { readFile } from 'node:fs/promises';
import { basename } from 'node:path';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
  process.stderr.write('usage: ./run.mjs PROGRAM.wasm [ARGUMENT...]\n');
  process.exit(2);
}
const wasi = new WASI({
  version: 'preview1',
  args: [basename(program, '.wasm'), ...args],
  env: process.env,
  returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
