// Memory and time with 1,000,000 bars held, this build beside an earlier one:
// the RSS after N Runs of a four-output formula (a Run every 100 bar updates,
// as a live chart runs it), with no forced collection and with gc() every
// 10th Run; the time of one Run; and the time of one AppendData and one
// ReplaceLastData. Every figure comes from a fresh child process that loads
// one build only; the timing children of the two builds take turns, so that
// a drift of the machine falls on both.
//
//   node bench/memory_bench.js
//   FORMULA_BASELINE=/path/to/addon.node node bench/memory_bench.js
//     (or the path of a checkout whose build/Release/addon.node is built)
//   FORMULA_BENCH_RUNS=40  the N of the RSS figures
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { randomBars } = require('./random_bars');

const BARS = 1000000;
const FORMULA = 'MA5:MA(C,5);E10:EMA(C,10);UP:C*1.01;SPAN:H-L;';
const TIMED_RUNS = 10;
const ROUNDS = 3;
const STREAM_CALLS = 2000;
const MB = 2 ** 20;

// A random walk of minute bars.
const makeBars = (count) => randomBars(count);

function held(modulePath) {
  const { NodeCompiler } = require(modulePath);
  const bars = makeBars(BARS);
  const compiler = new NodeCompiler(FORMULA);
  if (compiler.Compile() !== '') throw new Error('the formula does not compile');
  compiler.SetData(bars);
  compiler.SetPeriod(1);
  return { compiler, bars };
}

const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

function timeChild(modulePath) {
  const { compiler, bars } = held(modulePath);
  const bytes = compiler.Run().length;
  const runs = [];
  for (let r = 0; r < TIMED_RUNS; r++) {
    const start = process.hrtime.bigint();
    compiler.Run();
    runs.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  const each = (act) => {
    const times = [];
    for (let k = 0; k < STREAM_CALLS; k++) {
      const start = process.hrtime.bigint();
      act(bars[k]);
      times.push(Number(process.hrtime.bigint() - start) / 1000);
    }
    return median(times);
  };
  const append = each((bar) => compiler.AppendData([bar]));
  const replace = each((bar) => compiler.ReplaceLastData(bar));
  return { bytes, runs, append, replace };
}

function rssChild(modulePath, runs, collect) {
  const { compiler, bars } = held(modulePath);
  const before = process.memoryUsage().rss;
  let peak = before;
  for (let r = 0; r < runs; r++) {
    for (let k = 0; k < 100; k++) compiler.ReplaceLastData(bars[(r * 100 + k) % bars.length]);
    compiler.Run();
    if (collect && r % 10 === 9) global.gc();
    peak = Math.max(peak, process.memoryUsage().rss);
  }
  return { before: before / MB, after: process.memoryUsage().rss / MB, peak: peak / MB };
}

function child(flags, args) {
  const run = spawnSync(process.execPath, [...flags, __filename, ...args], { encoding: 'utf8', maxBuffer: 1 << 20 });
  if (run.status !== 0) throw new Error(`child ${args.join(' ')} failed: ${run.stderr}`);
  return JSON.parse(run.stdout.trim().split('\n').pop());
}

function baselinePath() {
  const given = process.env.FORMULA_BASELINE;
  if (!given) return null;
  const file = fs.existsSync(given) && fs.statSync(given).isDirectory()
    ? path.join(given, 'build', 'Release', 'addon.node') : given;
  if (!fs.existsSync(file)) throw new Error(`FORMULA_BASELINE: no module at ${file}`);
  return path.resolve(file);
}

function main() {
  const [mode, modulePath, runs] = process.argv.slice(2);
  if (mode === 'time') return void process.stdout.write(JSON.stringify(timeChild(modulePath)) + '\n');
  if (mode === 'rss') return void process.stdout.write(JSON.stringify(rssChild(modulePath, Number(runs), typeof global.gc === 'function')) + '\n');

  const runCount = Math.max(10, Number(process.env.FORMULA_BENCH_RUNS) || 40);
  const builds = [['this build', path.join(__dirname, '..', 'build', 'Release', 'addon.node')]];
  const baseline = baselinePath();
  if (baseline) builds.push(['baseline', baseline]);

  const timed = builds.map(() => ({ runs: [], append: [], replace: [], bytes: 0 }));
  for (let round = 0; round < ROUNDS; round++) {
    builds.forEach(([, file], b) => {
      const figures = child([], ['time', file]);
      timed[b].runs.push(...figures.runs);
      timed[b].append.push(figures.append);
      timed[b].replace.push(figures.replace);
      timed[b].bytes = figures.bytes;
    });
  }
  const rss = builds.map(([, file]) => ({
    free: child([], ['rss', file, String(runCount)]),
    collected: child(['--expose-gc'], ['rss', file, String(runCount)]),
  }));

  const rows = [
    ['Run ms (median)', (b) => median(timed[b].runs), 1],
    ['Run ms (mean: collections included)', (b) => mean(timed[b].runs), 1],
    [`AppendData of one bar µs (median; <= 5)`, (b) => median(timed[b].append), 2],
    [`ReplaceLastData µs (median; <= 5)`, (b) => median(timed[b].replace), 2],
    [`RSS MB after ${runCount} Runs, no forced collection`, (b) => rss[b].free.after, 0],
    ['peak RSS MB during them, no forced collection', (b) => rss[b].free.peak, 0],
    [`RSS MB after ${runCount} Runs, gc() every 10th`, (b) => rss[b].collected.after, 0],
    ['peak RSS MB during them, gc() every 10th', (b) => rss[b].collected.peak, 0],
    ['RSS MB with the bars held, before the Runs', (b) => rss[b].free.before, 0],
  ];
  console.log(`${BARS} bars held, ${FORMULA} (result ${(timed[0].bytes / MB).toFixed(1)} MB);` +
    ` times from ${ROUNDS} child processes a build, taking turns; RSS from one child a figure`);
  const table = {};
  for (const [label, figure, digits] of rows) {
    const row = {};
    builds.forEach(([name], b) => { row[name] = figure(b).toFixed(digits); });
    if (baseline) row['ratio'] = (figure(0) / figure(1)).toFixed(2);
    table[label] = row;
  }
  console.table(table);
  if (!baseline) console.log('set FORMULA_BASELINE to an earlier addon.node (or its checkout) to compare');
}

main();
