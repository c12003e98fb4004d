'use strict';
// What a Run costs. A Run computes and writes the whole history every time,
// so a bar streamed in (ReplaceLastData, then Run and JSON.parse) costs a
// full Run: the first table times one such tick beside the ReplaceLastData
// alone. The second table times every function that takes a window over
// 20,000 bars, with a window of 20 bars and of 2,000, as a number and as a
// series (C*0+N), and with a window that grows with the bar (BARPOS+1, the
// whole history): the ratio of the two times is about 1 where the window
// runs along the bars and tens where each bar walks its whole window.
//
//   node bench/run_cost.js [--bars=10000,100000,1000000] [--ticks=20]

const os = require('os');
const { NodeCompiler } = require('..');
const { randomBars } = require('./random_bars');

const FORMULA = 'MA5:MA(C,5);MA20:MA(C,20);W10:WMA(C,10);E10:EMA2(C,10);X:CROSS(MA5,MA20);';
const WINDOW_BARS = 20000;
const SHORT = 20;
const LONG = 2000;

// Each function with a window, @ standing for the window. SUMBARS walks back
// until its sum reaches A, so with closes near 100 an A of @*100 walks about
// @ bars.
const WINDOWED = [
  'MA(C,@)', 'WMA(C,@)', 'EMA2(C,@)', 'SUM(C,@)', 'COUNT(C>O,@)',
  'HHV(H,@)', 'LLV(L,@)', 'HHVBARS(H,@)', 'LLVBARS(L,@)',
  'FINDHIGH(H,0,@,2)', 'FINDLOW(L,0,@,2)', 'FINDHIGHBARS(H,0,@,2)', 'FINDLOWBARS(L,0,@,2)',
  'HOD(C,@)', 'LOD(C,@)',
  'AVEDEV(C,@)', 'DEVSQ(C,@)', 'VAR(C,@)', 'VARP(C,@)', 'STD(C,@)', 'STDP(C,@)',
  'COVAR(C,O,@)', 'RELATE(C,O,@)', 'SLOPE(C,@)', 'FORCAST(C,@)',
  'EVERY(C>O,@)', 'EXIST(C>O,@)', 'LONGCROSS(C,O,@)', 'BARSSINCEN(C>O,@)',
  'FILTER(C>O,@)', 'BACKSET(C>O,@)', 'MULAR(C/REF(C,1),@)', 'SUMBARS(C,@*100)',
];

function parseArgs() {
  const opts = { bars: [10000, 100000, 1000000], ticks: 20 };
  for (const arg of process.argv.slice(2)) {
    const m = /^--(\w+)=(.*)$/.exec(arg);
    if (m && m[1] === 'bars') opts.bars = m[2].split(',').map(Number).filter((n) => n > 0);
    if (m && m[1] === 'ticks') opts.ticks = Math.max(1, Number(m[2]) | 0);
  }
  return opts;
}

// A random walk of one-minute bars, closes near 100.
const makeBars = (count, seed = 12345) => randomBars(count, { seed });

function ms(action) {
  const start = process.hrtime.bigint();
  const value = action();
  return { ms: Number(process.hrtime.bigint() - start) / 1e6, value };
}

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

function compiled(formula, bars) {
  const compiler = new NodeCompiler(formula);
  const error = compiler.Compile();
  if (error !== '') throw new Error(`${formula}: ${error}`);
  compiler.SetPeriod(1);
  compiler.SetData(bars);
  return compiler;
}

function result(text, formula) {
  const parsed = JSON.parse(text);
  if (!Array.isArray(parsed.out_vars)) throw new Error(`${formula}: ${text.slice(0, 200)}`);
  return parsed;
}

function tickTable(opts) {
  const rows = [];
  for (const count of opts.bars) {
    const bars = makeBars(count + opts.ticks);
    const compiler = compiled(FORMULA, bars.slice(0, count));
    result(compiler.Run(), FORMULA);
    const replace = [];
    const run = [];
    const parse = [];
    let bytes = 0;
    const ticks = count >= 1000000 ? Math.min(opts.ticks, 5) : opts.ticks;
    for (let k = 0; k < ticks; k++) {
      replace.push(ms(() => compiler.ReplaceLastData(bars[count + k])).ms);
      const text = ms(() => compiler.Run());
      run.push(text.ms);
      bytes = text.value.length;
      parse.push(ms(() => result(text.value, FORMULA)).ms);
    }
    const tick = median(run) + median(parse);
    rows.push({
      bars: count,
      outputs: 5,
      'ReplaceLastData ms': median(replace).toFixed(3),
      'Run ms': median(run).toFixed(1),
      'JSON.parse ms': median(parse).toFixed(1),
      'result MB': (bytes / 1e6).toFixed(1),
      'tick / ReplaceLastData': `${(tick / median(replace)).toFixed(0)}x`,
    });
  }
  return rows;
}

function windowTable() {
  const bars = makeBars(WINDOW_BARS, 777);
  const time = (formula) => {
    const compiler = compiled(`X:${formula};`, bars);
    result(compiler.Run(), formula);
    return median([0, 1, 2].map(() => ms(() => compiler.Run()).ms));
  };
  const rows = [];
  for (const call of WINDOWED) {
    const form = (window, series) => call.replace(/@/g, series ? `(C*0+${window})` : String(window));
    const number = [time(form(SHORT, false)), time(form(LONG, false))];
    const series = [time(form(SHORT, true)), time(form(LONG, true))];
    const growing = time(call.replace(/@/g, '(BARPOS+1)'));
    const ratio = ([a, b]) => `${(b / a).toFixed(1)}x`;
    rows.push({
      call: call.replace(/@/g, 'N'),
      [`number ${SHORT} ms`]: number[0].toFixed(2),
      [`number ${LONG} ms`]: number[1].toFixed(2),
      'number ratio': ratio(number),
      [`series ${SHORT} ms`]: series[0].toFixed(2),
      [`series ${LONG} ms`]: series[1].toFixed(2),
      'series ratio': ratio(series),
      'BARPOS+1 ms': growing.toFixed(2),
    });
  }
  return rows;
}

const opts = parseArgs();
console.log(`Node.js ${process.version}, ${os.cpus()[0].model.trim()} (${os.cpus().length} cores), load ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
console.log(`One streamed bar: ReplaceLastData, then Run and JSON.parse (median of the ticks); formula: ${FORMULA}`);
console.table(tickTable(opts));
console.log(`Windows of ${SHORT} and ${LONG} bars, and BARPOS+1, over ${WINDOW_BARS} bars: Run time (median of 3), ratio ${LONG}/${SHORT}`);
console.table(windowTable());
