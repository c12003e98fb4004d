'use strict';
// Side-by-side bench: this module against the indicator libraries a user
// would otherwise pick (@ixjb94/indicators, indicatorts), on the same bar
// objects: the S&P 500 daily bars of vega-datasets tiled to 100,000 and
// 1,000,000 bars. Each side starts from the bar objects and ends with plain
// JavaScript arrays: the module through a new object, SetData, Compile,
// SetPeriod, Run and JSON.parse; the libraries by taking the columns,
// computing, then JSON.stringify and JSON.parse of their outputs. A second
// figure times a repeated Run and JSON.parse with the bars already set. Both
// are ratios against the faster library in the same run. It checks that both
// sides agree once the windows are full (within a relative 1e-9 or an
// absolute 5e-7, the module's six written decimals, whichever is larger;
// where they are apart, both against a direct computation when the row has
// one), and measures the memory the module holds per bar and the time of one
// AppendData and one ReplaceLastData with 1,000,000 bars held, each in a
// fresh process.
//
//   node --expose-gc bench/compare.js [--bars=100000,1000000] [--reps=5]

const fs = require('fs');
const path = require('path');

const MARKER = -100000;
const RELATIVE = 1e-9;
const ABSOLUTE = 5e-7;

function parseArgs() {
  const opts = { bars: [100000, 1000000], reps: 5 };
  for (const arg of process.argv.slice(2)) {
    const m = /^--(\w+)=(.*)$/.exec(arg);
    if (!m) continue;
    if (m[1] === 'bars') opts.bars = m[2].split(',').map(Number).filter((n) => n > 0);
    if (m[1] === 'reps') opts.reps = Math.max(1, Number(m[2]) | 0);
    if (m[1] === 'memory') opts.memory = Number(m[2]);
    if (m[1] === 'stream') opts.stream = Number(m[2]);
  }
  return opts;
}

function loadModule() {
  try {
    return require(path.join(__dirname, '..')).NodeCompiler;
  } catch (err) {
    throw new Error(`the native module is not loadable (build it with npm install): ${err.message.split('\n')[0]}`);
  }
}

function loadLibraries() {
  const { IndicatorsSync } = require('@ixjb94/indicators');
  const indicatorts = require('indicatorts');
  return { ixjb94: new IndicatorsSync(), indicatorts };
}

// Daily S&P 500 bars (2000 onwards) as the bar objects the module takes.
function loadSp500() {
  // The package exports no data paths, so look for its folder directly.
  const file = (require.resolve.paths('vega-datasets') || [])
    .map((dir) => path.join(dir, 'vega-datasets', 'data', 'sp500-2000.csv'))
    .find((candidate) => fs.existsSync(candidate));
  if (!file) throw new Error('vega-datasets is not installed (npm install --no-save vega-datasets)');
  const lines = fs.readFileSync(file, 'utf8').trim().split(/\r?\n/);
  const header = lines[0].split(',');
  const col = (name) => header.indexOf(name);
  const iDate = col('date');
  const iOpen = col('open');
  const iHigh = col('high');
  const iLow = col('low');
  const iClose = col('close');
  const iVol = col('volume');
  const bars = [];
  for (const line of lines.slice(1)) {
    const f = line.split(',');
    bars.push({
      o: Number(f[iOpen]),
      h: Number(f[iHigh]),
      l: Number(f[iLow]),
      c: Number(f[iClose]),
      v: Number(f[iVol]),
      t: Date.parse(f[iDate] + 'T00:00:00Z'),
    });
  }
  return bars;
}

// Repeats the series until it holds `count` bars; times keep increasing.
function tile(base, count) {
  const span = base[base.length - 1].t - base[0].t + 86400000;
  const out = new Array(count);
  for (let i = 0; i < count; i++) {
    const b = base[i % base.length];
    const round = Math.floor(i / base.length);
    out[i] = { o: b.o, h: b.h, l: b.l, c: b.c, v: b.v, t: b.t + round * span };
  }
  return out;
}

function gc() {
  if (typeof global.gc === 'function') {
    global.gc();
    global.gc();
  }
}

function median(values) {
  const s = values.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

function timeIt(reps, fn) {
  const times = [];
  let last;
  for (let r = 0; r < reps; r++) {
    gc();
    const t0 = process.hrtime.bigint();
    last = fn();
    times.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return { ms: median(times), value: last };
}

// The work. `formula` is this module's statement; `libs` computes the same
// from columns for each library, output aligned to the bars (null before the
// library's first output).
const INDICATORS = [
  {
    key: 'SMA(5)',
    name: 'MA',
    formula: 'A:MA(C,5);',
    full: 5,
    libs: {
      ixjb94: (lib, col) => lib.sma(col.c, 5),
      indicatorts: (lib, col) => lib.sma(col.c, { period: 5 }),
    },
  },
  {
    key: 'EMA(12)',
    name: 'EMA',
    formula: 'B:EMA(C,12);',
    full: 12,
    libs: {
      ixjb94: (lib, col) => lib.ema(col.c, 12),
      indicatorts: (lib, col) => lib.ema(col.c, { period: 12 }),
    },
  },
  {
    key: 'STDP(20)',
    name: 'STDP',
    formula: 'S:STDP(C,20);',
    full: 20,
    // Each window taken afresh (mean, then squared deviations): the value a
    // disagreement is settled against.
    direct: (col) => directStdp(col.c, 20),
    libs: {
      ixjb94: (lib, col) => lib.stddev(col.c, 20),
      indicatorts: (lib, col) => lib.mstd(col.c, { period: 20 }),
    },
  },
  {
    key: 'HHV(H,20)',
    name: 'HHV',
    formula: 'HH:HHV(H,20);',
    full: 20,
    libs: {
      ixjb94: (lib, col) => lib.max(col.h, 20),
      indicatorts: (lib, col) => lib.mmax(col.h, { period: 20 }),
    },
  },
];

function directStdp(x, n) {
  const out = new Array(x.length).fill(null);
  for (let i = n - 1; i < x.length; i++) {
    let sum = 0;
    for (let j = i - n + 1; j <= i; j++) sum += x[j];
    const mean = sum / n;
    let sq = 0;
    for (let j = i - n + 1; j <= i; j++) sq += (x[j] - mean) * (x[j] - mean);
    out[i] = Math.sqrt(sq / n);
  }
  return out;
}

// Whether the module has the function: it must compile and run without an
// error record over a few bars.
function probe(NodeCompiler, ind, bars) {
  const nc = new NodeCompiler(ind.formula);
  const compiled = nc.Compile();
  if (compiled !== '') return 'does not compile: ' + compiled;
  nc.SetData(bars.slice(0, 50));
  const out = JSON.parse(nc.Run());
  if (!out.out_vars) return 'run error: ' + JSON.stringify(out);
  if (out.out_vars.length !== 1 || out.out_vars[0].datas.length !== 50) return 'unexpected output';
  return null;
}

// Also records how the time splits: SetData, Compile + Run, JSON.parse.
function moduleSide(NodeCompiler, formula, bars, phases) {
  const t0 = process.hrtime.bigint();
  const nc = new NodeCompiler(formula);
  nc.SetData(bars);
  const t1 = process.hrtime.bigint();
  const err = nc.Compile();
  if (err !== '') throw new Error('compile failed: ' + err);
  nc.SetPeriod(1440);
  const text = nc.Run();
  const t2 = process.hrtime.bigint();
  const out = JSON.parse(text);
  const t3 = process.hrtime.bigint();
  if (!out.out_vars) throw new Error('run failed: ' + text.slice(0, 300));
  if (phases) phases.push([t1 - t0, t2 - t1, t3 - t2].map((d) => Number(d) / 1e6));
  return out.out_vars.map((v) => v.datas);
}

function columns(bars) {
  const n = bars.length;
  const col = { o: new Array(n), h: new Array(n), l: new Array(n), c: new Array(n), v: new Array(n) };
  for (let i = 0; i < n; i++) {
    const b = bars[i];
    col.o[i] = b.o;
    col.h[i] = b.h;
    col.l[i] = b.l;
    col.c[i] = b.c;
    col.v[i] = b.v;
  }
  return col;
}

function librarySide(libs, libName, inds, bars) {
  const col = columns(bars);
  const outputs = inds.map((ind) => ind.libs[libName](libs[libName], col));
  return JSON.parse(JSON.stringify(outputs));
}

// Largest difference over the bars where the module's window is full, as a
// share of what is allowed there; the library's output is aligned to the
// end of the bars.
function compare(moduleSeries, libSeries, full) {
  const n = moduleSeries.length;
  const offset = n - libSeries.length;
  let worst = 0;
  let where = -1;
  let compared = 0;
  for (let i = Math.max(full - 1, offset); i < n; i++) {
    const a = moduleSeries[i];
    const b = libSeries[i - offset];
    if (a === MARKER || a === null) {
      return { ok: false, worst: Infinity, where: i, compared, note: 'module has no value at bar ' + i };
    }
    if (typeof b !== 'number') {
      // null is a NaN or infinity after JSON; as 0 it would pass beside a 0.
      return { ok: false, worst: Infinity, where: i, compared, note: 'library has no value at bar ' + i };
    }
    const allowed = Math.max(RELATIVE * Math.max(Math.abs(a), Math.abs(b)), ABSOLUTE);
    const share = Math.abs(a - b) / allowed;
    if (!(share <= worst)) {
      worst = share;
      where = i;
    }
    compared++;
  }
  return { ok: worst <= 1, worst, where, compared };
}

// Memory and streaming are measured in fresh child processes, so that
// memory freed by the timing runs cannot hide the growth.
function measureMemory(count) {
  const NodeCompiler = loadModule();
  const bars = tile(loadSp500(), count);
  gc();
  const rss0 = process.memoryUsage().rss;
  const nc = new NodeCompiler('A:C;');
  nc.SetData(bars);
  gc();
  const rss1 = process.memoryUsage().rss;
  const heap0 = process.memoryUsage().heapUsed;
  const col = columns(bars);
  gc();
  const heap1 = process.memoryUsage().heapUsed;
  if (nc.Compile() !== '' || col.c.length !== count) throw new Error('unreachable');
  process.stdout.write(JSON.stringify({ module: (rss1 - rss0) / count, columns: (heap1 - heap0) / count }) + '\n');
}

// One AppendData of one bar and one ReplaceLastData, each timed on its own,
// many times over, with `count` bars held.
function measureStream(count) {
  const NodeCompiler = loadModule();
  const base = loadSp500();
  const nc = new NodeCompiler('A:MA(C,5);');
  if (nc.Compile() !== '') throw new Error('unreachable');
  nc.SetData(tile(base, count));
  const calls = 2000;
  const fresh = tile(base, calls);
  const timed = (act) => {
    gc();
    const times = [];
    for (let k = 0; k < calls; k++) {
      const t0 = process.hrtime.bigint();
      act(k);
      times.push(Number(process.hrtime.bigint() - t0) / 1000);
    }
    times.sort((a, b) => a - b);
    return { median: times[calls >> 1], p99: times[Math.floor(calls * 0.99)], max: times[calls - 1] };
  };
  const append = timed((k) => nc.AppendData([fresh[k]]));
  const replace = timed((k) => nc.ReplaceLastData(fresh[k]));
  const out = JSON.parse(nc.Run()).out_vars[0].datas;
  if (out.length !== count + calls) throw new Error('streaming lost bars');
  process.stdout.write(JSON.stringify({ append, replace }) + '\n');
}

function child(flag) {
  const { spawnSync } = require('child_process');
  const run = spawnSync(process.execPath, ['--expose-gc', __filename, flag], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error('child failed: ' + run.stderr);
  return JSON.parse(run.stdout.trim().split('\n').pop());
}

function pad(text, width, right) {
  text = String(text);
  return right ? text.padStart(width) : text.padEnd(width);
}

function main() {
  const opts = parseArgs();
  if (opts.memory) {
    measureMemory(opts.memory);
    return;
  }
  if (opts.stream) {
    measureStream(opts.stream);
    return;
  }
  const NodeCompiler = loadModule();
  const libs = loadLibraries();
  const base = loadSp500();
  if (typeof global.gc !== 'function') {
    console.log('note: run with node --expose-gc for steadier timings and memory figures');
  }
  console.log(`S&P 500 daily bars: ${base.length} (vega-datasets sp500-2000.csv), tiled; median of ${opts.reps} runs`);

  const present = [];
  const missing = {};
  for (const ind of INDICATORS) {
    const why = probe(NodeCompiler, ind, base);
    if (why) missing[ind.key] = `${ind.name} not usable`;
    else present.push(ind);
  }
  const together = {
    key: 'all four',
    formula: INDICATORS.map((i) => i.formula).join('\n'),
    parts: INDICATORS,
  };
  const skipTogether = Object.keys(missing).length ? `${INDICATORS.filter((i) => missing[i.key]).map((i) => i.name).join(', ')} not usable` : null;
  const libNames = Object.keys(libs);

  const header = [pad('indicator', 11), pad('bars', 8, true), pad('pipeline ms', 12, true)]
    .concat(libNames.map((n) => pad(n + ' ms', 15, true)))
    .concat([pad('ratio', 6, true), pad('(<=0.5)', 8), pad('rerun ms', 9, true), pad('ratio', 6, true),
      pad('(<=0.35)', 9), pad('set/run/parse', 14, true), '  agreement']);
  const rows = [];
  const failures = [];

  for (const count of opts.bars) {
    const bars = tile(base, count);
    const reps = count >= 1000000 ? Math.max(1, Math.min(opts.reps, 3)) : opts.reps;
    const work = INDICATORS.map((ind) => ({ key: ind.key, formula: ind.formula, parts: [ind], skip: missing[ind.key] }));
    work.push({ ...together, skip: skipTogether });
    for (const w of work) {
      if (w.skip) {
        rows.push([pad(w.key, 11), pad(count, 8, true), `  skipped: ${w.skip}`]);
        continue;
      }
      const phases = [];
      const mod = timeIt(reps, () => moduleSide(NodeCompiler, w.formula, bars, phases));
      const split = [0, 1, 2].map((k) => median(phases.map((p) => p[k])).toFixed(0));
      const held = new NodeCompiler(w.formula);
      held.Compile();
      held.SetPeriod(1440);
      held.SetData(bars);
      const rerun = timeIt(reps, () => JSON.parse(held.Run()).out_vars.length);
      const libTimes = {};
      const notes = [];
      for (const libName of libNames) {
        const res = timeIt(reps, () => librarySide(libs, libName, w.parts, bars));
        libTimes[libName] = res.ms;
        w.parts.forEach((ind, k) => {
          const cmp = compare(mod.value[k], res.value[k], ind.full);
          const label = w.parts.length > 1 ? `${ind.name} ` : '';
          // Where the two are apart, both are held to the direct value: the
          // module's rounding and a library's own error can add up beyond the
          // bound while each keeps within it, and a library can drift alone.
          const direct = !cmp.ok && ind.direct ? ind.direct(columns(bars)) : null;
          const libDrift = direct && compare(direct, res.value[k], ind.full);
          const modDirect = direct && compare(mod.value[k], direct, ind.full);
          if (cmp.ok) {
            notes.push(`${label}${libName} ok`);
          } else if (direct && modDirect.ok && libDrift.ok) {
            notes.push(`${label}${libName} ok by the direct value (module ${modDirect.worst.toFixed(2)}, library` +
              ` ${libDrift.worst.toFixed(2)} times the allowed from it; ${cmp.worst.toFixed(2)} apart at bar ${cmp.where})`);
          } else if (direct && modDirect.ok && !libDrift.ok) {
            notes.push(`${label}${libName} drifts: ${libDrift.worst.toExponential(2)} times the allowed from the direct value` +
              ` at bar ${libDrift.where} (module within ${modDirect.worst.toExponential(2)} of it)`);
          } else {
            const msg = `${label}${libName} DIFFERS: ${cmp.worst.toExponential(2)} times the allowed at bar ${cmp.where}` +
              (cmp.note ? ` (${cmp.note})` : '');
            notes.push(msg);
            failures.push(`${w.key} at ${count} bars: ${msg}`);
          }
        });
      }
      const fastest = Math.min(...libNames.map((n) => libTimes[n]));
      rows.push([pad(w.key, 11), pad(count, 8, true), pad(mod.ms.toFixed(1), 12, true)]
        .concat(libNames.map((n) => pad(libTimes[n].toFixed(1), 15, true)))
        .concat([pad((mod.ms / fastest).toFixed(2), 6, true), pad(mod.ms / fastest <= 0.5 ? ' met' : ' MISSED', 8),
          pad(rerun.ms.toFixed(1), 9, true), pad((rerun.ms / fastest).toFixed(2), 6, true),
          pad(rerun.ms / fastest <= 0.35 ? ' met' : ' MISSED', 9), pad(split.join('/'), 14, true),
          '  ' + notes.join('; ')]));
    }
  }

  console.log('');
  console.log('pipeline: new object + SetData + Compile + SetPeriod + Run + JSON.parse (split in set/run/parse);' +
    ' rerun: Run + JSON.parse with the bars set; library ms: columns from the bar objects + compute +' +
    ' JSON.stringify + JSON.parse; ratios against the faster library');
  console.log(header.join(' '));
  for (const r of rows) console.log(r.join(' '));

  const memCount = Math.max(...opts.bars);
  const mem = child(`--memory=${memCount}`);
  console.log('');
  console.log(`memory held per bar after SetData (${memCount} bars, fresh process): module ${mem.module.toFixed(0)} bytes` +
    ` (${mem.module <= 64 ? 'met' : 'MISSED'}, <=64; RSS growth: the one bar store);` +
    ` library columns o,h,l,c,v ${mem.columns.toFixed(0)} bytes (JS heap growth)`);
  const stream = child(`--stream=${memCount}`);
  const us = (s) => `median ${s.median.toFixed(2)} us (${s.median <= 5 ? 'met' : 'MISSED'}, <=5), p99 ${s.p99.toFixed(2)} us, max ${s.max.toFixed(1)} us`;
  console.log(`with ${memCount} bars held (fresh process, 2000 calls each): AppendData of one bar ${us(stream.append)};` +
    ` ReplaceLastData ${us(stream.replace)}`);

  if (failures.length) {
    console.log('');
    console.log('results differ:');
    for (const f of failures) console.log('  ' + f);
    process.exitCode = 1;
  }
}

main();
