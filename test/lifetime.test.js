// Lifetime: a dropped NodeCompiler frees its compiler and rows when the
// engine collects it, and making and dropping many objects with data keeps
// the process's memory bounded. Runs in a child process with --expose-gc.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { spawnSync } = require('child_process');

// Runs in the child; prints one JSON line of measurements.
function child(modulePath) {
  const { NodeCompiler } = require(modulePath);
  const bars = Array.from({ length: 20 }, (_, i) => ({ c: 10 + i, o: 10, h: 11 + i, l: 9, t: i * 60000, v: 100 }));
  const mb = () => process.memoryUsage();

  // Big objects made and dropped one after the other, collected in between:
  // the memory of each is reused by the next, so its destructor freed it.
  const big = [];
  const many = Array.from({ length: 50000 }, () => bars[0]);
  for (let round = 0; round < 6; round++) {
    const compiler = new NodeCompiler('A:MA(C,5);');
    compiler.SetData(many);
    big.push(mb().rss);
    global.gc();
  }

  // Many small objects, made and dropped without calling gc() in between.
  const rss = [];
  for (let round = 0; round < 10; round++) {
    for (let i = 0; i < 10000; i++) {
      const compiler = i % 2 ? new NodeCompiler('A:MA(C,5);B:C>O;') : NodeCompiler('A:MA(C,5);B:C>O;');
      compiler.SetData(bars);
      compiler.AppendData(bars.slice(0, 2), true);
      if (i % 10 === 0) {
        compiler.Compile();
        compiler.Run();
      }
    }
    rss.push(mb().rss);
  }
  process.stdout.write(JSON.stringify({ big, rss }) + '\n');
}

test('dropped objects are freed and memory stays bounded', () => {
  const modulePath = path.resolve(__dirname, '..');
  const run = spawnSync(process.execPath, ['--expose-gc', '-e', `(${child})(${JSON.stringify(modulePath)})`], {
    encoding: 'utf8',
    maxBuffer: 1 << 20,
  });
  assert.strictEqual(run.status, 0, run.stderr);
  const { big, rss } = JSON.parse(run.stdout.trim().split('\n').pop());
  const MB = 2 ** 20;
  const show = (list) => list.map((r) => (r / MB).toFixed(0)).join(' ');

  // One object of 50,000 bars holds some 50 MB; six kept alive would hold 300.
  const reuse = Math.max(...big.slice(2)) - big[1];
  assert.ok(reuse < 32 * MB, `big objects were not freed: ${show(big)} MB`);

  // 100,000 objects of 22 bars held twice would take well over 2 GB.
  const growth = Math.max(...rss.slice(2)) - rss[1];
  assert.ok(growth < 256 * MB, `memory grew by ${(growth / MB).toFixed(0)} MB: ${show(rss)} MB`);
});
