// Native memory the engine can see: every object tells the engine what it
// holds and every long result what it takes, so memory stays bounded with no
// forced collection; and the objects of a worker that exits are freed with
// it. Each case runs in a child process of its own, without --expose-gc, and
// prints one JSON line of RSS figures in megabytes.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { spawnSync } = require('child_process');

const MODULE = path.resolve(__dirname, '..');

function inChild(body) {
  const script = `
    const MODULE = ${JSON.stringify(MODULE)};
    const { NodeCompiler } = require(MODULE);
    const MB = 2 ** 20;
    const rss = () => process.memoryUsage().rss / MB;
    const makeBars = (n) => Array.from({ length: n }, (_, i) =>
      ({ c: 100 + (i % 37) * 0.37, o: 100, h: 120, l: 90, t: i * 60000, v: 1000 + i }));
    const report = (figures) => process.stdout.write(JSON.stringify(figures) + '\\n');
    ${body}`;
  const run = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8', maxBuffer: 1 << 20 });
  assert.strictEqual(run.status, 0, run.stderr);
  return JSON.parse(run.stdout.trim().split('\n').pop());
}

test('Runs of a long ASCII result keep memory bounded', () => {
  // 100 results of 4 MB each: some 400 MB if none is collected.
  const { growth, bytes } = inChild(`
    const compiler = new NodeCompiler('A:MA(C,5);B:EMA(C,10);D:C*1.01;E:H-L;');
    compiler.Compile();
    compiler.SetData(makeBars(100000));
    const bytes = compiler.Run().length;
    const before = rss();
    let peak = before;
    for (let i = 0; i < 100; i++) {
      compiler.Run();
      peak = Math.max(peak, rss());
    }
    report({ growth: peak - before, bytes });`);
  assert.ok(bytes > 4e6, `result of ${bytes} bytes`);
  assert.ok(growth < 200, `RSS grew by ${growth.toFixed(0)} MB`);
});

test('100,000 small compilers made and dropped keep memory bounded', () => {
  // Each holds some 12 kB natively (200 bars, a run's variable) behind a
  // small JavaScript object; a thousand are in flight at a time, as the
  // requests of a server are, so the dropped ones are old when collected.
  // Unseen, they pile up to some 500 MB here.
  const { growth } = inChild(`
    const bars = makeBars(200);
    const inFlight = new Array(1000);
    const before = rss();
    let peak = before;
    for (let i = 0; i < 100000; i++) {
      const compiler = new NodeCompiler('A:C;');
      compiler.Compile();
      compiler.SetData(bars);
      compiler.Run();
      inFlight[i % inFlight.length] = compiler;
      if (i % 1000 === 0) peak = Math.max(peak, rss());
    }
    report({ growth: peak - before });`);
  assert.ok(growth < 256, `RSS grew by ${growth.toFixed(0)} MB`);
});

// The worker's part: it loads the module first, so the child's own thread
// must not.
function workerBody() {
  const { parentPort, workerData } = require('worker_threads');
  const { NodeCompiler } = require(workerData);
  const bars = Array.from({ length: 1000000 }, (_, i) => ({ c: i % 100, o: 1, h: 2, l: 0, t: i, v: 5 }));
  globalThis.kept = [];
  for (let k = 0; k < 4; k++) {
    const compiler = new NodeCompiler('A:C;');
    compiler.Compile();
    compiler.SetData(bars);
    globalThis.kept.push([compiler, compiler.Run()]);
  }
  parentPort.postMessage(process.memoryUsage().rss / 2 ** 20);
}

test('a worker that exits frees its compilers and results', () => {
  // Four compilers of 1,000,000 bars, each with a run's variable and its
  // result text held: over 200 MB, left behind unless freed at the exit.
  const script = `
    const { Worker } = require('worker_threads');
    const MB = 2 ** 20;
    const rss = () => process.memoryUsage().rss / MB;
    const before = rss();
    const worker = new Worker(${JSON.stringify(`(${workerBody})()`)}, { eval: true, workerData: ${JSON.stringify(MODULE)} });
    let held = 0;
    worker.on('message', (figure) => { held = figure - before; });
    worker.on('exit', (code) => process.stdout.write(JSON.stringify({ code, held, kept: rss() - before }) + '\\n'));`;
  // glibc keeps freed blocks of a thread's arena resident unless every large
  // block is its own mapping; elsewhere the variable is ignored.
  const env = { ...process.env, MALLOC_MMAP_THRESHOLD_: '131072' };
  const run = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8', env });
  assert.strictEqual(run.status, 0, run.stderr);
  const { code, held, kept } = JSON.parse(run.stdout.trim().split('\n').pop());
  assert.strictEqual(code, 0);
  assert.ok(held > 200, `the worker held only ${held.toFixed(0)} MB`);
  assert.ok(kept < 100, `${kept.toFixed(0)} MB kept after the worker exited`);
});

test('the process exits cleanly with compilers and results alive', () => {
  // Teardown frees the objects still alive, and only those: one that a
  // collection freed before must not be freed again.
  const { made } = inChild(`
    globalThis.kept = [];
    for (let k = 0; k < 1000; k++) {
      const compiler = NodeCompiler('A:C;');
      compiler.Compile();
      compiler.SetData(makeBars(k % 2 ? 500 : 5));
      const result = compiler.Run();
      if (k % 3) globalThis.kept.push(compiler, result);
    }
    report({ made: 1000 });`);
  assert.strictEqual(made, 1000);
});
