// Times SetData, Compile and Run of a five-output formula from JavaScript over
// 5,000, 100,000 and 1,000,000 bars, and the memory the process holds per
// bar once the bars are in (the one bar store the compiler and the binding share).
//
//   npm run bench            (node --expose-gc bench/node_bench.js)
'use strict';

const { spawnSync } = require('child_process');

if (typeof global.gc !== 'function') {
  // Re-run with --expose-gc so that memory is measured after a collection.
  const run = spawnSync(process.execPath, ['--expose-gc', __filename, ...process.argv.slice(2)], { stdio: 'inherit' });
  process.exit(run.status === null ? 1 : run.status);
}

const { NodeCompiler } = require('..');
const { randomBars } = require('./random_bars');

const FORMULA = 'MA5:MA(C,5);MA20:MA(C,20);W10:WMA(C,10);E10:EMA2(C,10);X:CROSS(MA5,MA20);';
const SIZES = [5000, 100000, 1000000];

// A random walk of daily bars.
const makeBars = (count) => randomBars(count, { minutes: 1440, swing: 0.04, spread: 0.01 });

function time(action) {
  const start = process.hrtime.bigint();
  const value = action();
  return { ns: Number(process.hrtime.bigint() - start), value };
}

function rss() {
  global.gc();
  return process.memoryUsage().rss;
}

const rows = [];
for (const count of SIZES) {
  const bars = makeBars(count);
  const repeats = Math.max(1, Math.round(200000 / count));
  const before = rss();

  const compiler = new NodeCompiler(FORMULA);
  const setData = time(() => compiler.SetData(bars));
  const held = rss() - before;

  const compile = time(() => compiler.Compile());
  if (compile.value !== '') throw new Error(`compile error: ${compile.value}`);
  compiler.SetPeriod(1440);

  let run = time(() => compiler.Run());
  const textBytes = run.value.length;
  const result = JSON.parse(run.value);
  if (!result.out_vars || result.out_vars.length !== 5) throw new Error(`run error: ${run.value.slice(0, 200)}`);
  // Later runs, at the smaller sizes, to steady the figure.
  let runNs = run.ns;
  for (let r = 1; r < repeats; r++) runNs += time(() => compiler.Run()).ns;
  runNs /= repeats;
  run = null;

  rows.push({
    bars: count,
    'SetData ns/bar': (setData.ns / count).toFixed(0),
    'Compile µs': (compile.ns / 1000).toFixed(0),
    'Run ns/bar': (runNs / count).toFixed(0),
    'result bytes/bar': (textBytes / count).toFixed(0),
    'held bytes/bar': (held / count).toFixed(0),
  });
}

console.log(`formula: ${FORMULA}`);
console.log(`Node.js ${process.version}, ${process.arch}`);
console.table(rows);
