// The binding's bar conversion against the text rows that C++ callers hand
// to Compiler::Data: the same random bars (numbers of every size, -0, NaN,
// infinities, numeric and other texts, missing fields, null, objects with
// toString, getters) go once through the binding and once, turned into
// their texts here, through test/reference/rows_run.cpp; every formula that
// reads the bars must give the same result text both ways.
'use strict';

const { describe, test } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const { NodeCompiler } = require('..');

const REFERENCE = path.join(__dirname, '..', 'build-cmake', 'formula_rows');
const KEYS = ['c', 'o', 'h', 'l', 't', 'v'];

// Every function that reads the bars, one formula each.
const FORMULAS = [
  'CC:C;OO:O;HH:H;LL:L;VV:VOL;CL:CLOSE;OP:OPEN;HI:HIGH;LO:LOW;V2:V;',
  'S:SAR(2,2,20);', 'ST:SARTURN(2,2,20);',
  'D:DATE;', 'TM:TIME;', 'Y:YEAR;', 'MO:MONTH;', 'DY:DAY;', 'W:WEEKDAY;', 'HO:HOUR;', 'MI:MINUTE;',
  'BP:BARPOS;', 'P:PERIOD;',
  'N:TOTALBARSCOUNT(C);', 'CB:CURRBARSCOUNT(H);', 'BS:BARSTATUS;', 'IL:ISLASTBAR;',
  'DRAWKLINE(H,O,L,C);', 'DRAWKLINEEX(H,O,L,C,1);',
  'M:MA(C,3);', 'E:EMA(H,4);', 'X:HHV(H,3);', 'LV:LLV(L,3);', 'SD:STDP(C,3);',
  'ZT:ZTPRICE(C,0.1);', 'DT:DTPRICE(C,0.1);',
  'UP:UPNDAY(C,2);', 'DN:DOWNNDAY(C,2);', 'ND:NDAY(C,O,2);',
];

function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let x = Math.imul(state ^ (state >>> 15), 1 | state);
    x = (x + Math.imul(x ^ (x >>> 7), 61 | x)) ^ x;
    return ((x ^ (x >>> 14)) >>> 0) / 4294967296;
  };
}

const NUMBERS = [0, -0, 1, -1, 10.5, 0.1, 1e21, 1.5e-7, 5e-324, -5e-324, 1.7976931348623157e308, -1e300,
  123456789.123456, 2 ** 53, NaN, Infinity, -Infinity, -100000, 0.0078125, 1609459200000];
const TEXTS = ['10', ' 7', '12abc', 'abc', '', '1e3', '-0', '0x1A', 'Infinity', '-inf', 'nan', '5\u00007',
  '\u00005', '５', 'é1', '+-3', '  -2.5e-3x', '1609459200000', '1e400', '-1e-400'];

// One field value; `time` leans toward real times so the calendar has work.
function value(next, time) {
  const pick = (list) => list[Math.floor(next() * list.length)];
  const kind = next();
  if (time && kind < 0.5) return 946684800000 + Math.floor(next() * 1e12);
  if (kind < 0.3) return pick(NUMBERS);
  if (kind < 0.4) return (next() - 0.5) * 10 ** Math.floor(next() * 40 - 20);
  if (kind < 0.7) return pick(TEXTS);
  if (kind < 0.75) return undefined;
  if (kind < 0.8) return null;
  if (kind < 0.83) return next() < 0.5;
  if (kind < 0.88) {
    const text = pick(TEXTS);
    return { toString: () => text, valueOf: () => 99 };
  }
  if (kind < 0.92) return [pick(NUMBERS)];
  return String(pick(NUMBERS));
}

function makeBar(next) {
  const kind = next();
  if (kind < 0.03) return pick5(next);
  const bar = {};
  for (const key of KEYS) {
    if (next() < 0.05) continue; // missing: read as undefined
    const v = value(next, key === 't');
    if (next() < 0.1) Object.defineProperty(bar, key, { get: () => v, enumerable: true });
    else bar[key] = v;
  }
  return bar;
}

// A bar that is no plain object.
function pick5(next) {
  const list = [5, 'a string', true, [1, 2], Object.create({ c: 3, t: '' })];
  return list[Math.floor(next() * list.length)];
}

// The bar as a row of six texts, read and converted the way the binding
// is specified to: six reads, six text conversions, UTF-8 cut at a zero byte.
function textRow(bar) {
  const object = Object(bar);
  const values = KEYS.map((key) => object[key]);
  return values.map((v) => {
    const bytes = Buffer.from(`${v}`, 'utf8');
    const zero = bytes.indexOf(0);
    return zero < 0 ? bytes : bytes.subarray(0, zero);
  });
}

function referenceRun(formulas, rows) {
  const parts = [];
  const put = (bytes) => {
    const data = Buffer.isBuffer(bytes) ? bytes : Buffer.from(bytes, 'utf8');
    parts.push(Buffer.from(`${data.length}\n`), data, Buffer.from('\n'));
  };
  put(String(formulas.length));
  formulas.forEach(put);
  put(String(rows.length));
  for (const row of rows) row.forEach(put);
  const child = spawnSync(REFERENCE, [], { input: Buffer.concat(parts), maxBuffer: 1 << 28 });
  assert.strictEqual(child.status, 0, `reference failed: ${child.stderr}`);
  return child.stdout.toString('utf8').split('\n').slice(0, formulas.length);
}

function moduleRun(formula, load) {
  const compiler = new NodeCompiler(formula);
  load(compiler);
  const error = compiler.Compile();
  return error === '' ? compiler.Run() : error;
}

const present = fs.existsSync(REFERENCE);
describe('bars through the binding and through text rows give the same results',
  { skip: present ? false : 'build-cmake/formula_rows is not built (npm test builds it)' }, () => {
    test('every formula compiles', () => {
      for (const formula of FORMULAS) assert.strictEqual(new NodeCompiler(formula).Compile(), '', formula);
    });

    // [label, how the bars reach the binding]
    const loads = [
      ['SetData', (bars) => ({ rows: bars, load: (c) => c.SetData(bars) })],
      ['SetData, AppendData at the back and the front, ReplaceLastData', (bars, next) => {
        const a = Math.floor(next() * bars.length);
        const b = a + Math.floor(next() * (bars.length - a));
        const last = bars[bars.length - 1];
        const front = bars.slice(0, a);
        const middle = bars.slice(a, b);
        const back = bars.slice(b, bars.length - 1);
        const replaced = back.length ? back[back.length - 1] : null;
        return {
          rows: [...front, ...middle, ...back.slice(0, -1), ...(back.length ? [last] : [])],
          load: (c) => {
            c.SetData(middle);
            c.AppendData(back);
            c.AppendData(front, true);
            if (replaced) c.ReplaceLastData(last);
          },
        };
      }],
      ['ReplaceLastData alone on no bars', (bars) => ({
        rows: bars.slice(0, 1),
        load: (c) => c.ReplaceLastData(bars[0]),
      })],
    ];
    for (const [label, plan] of loads) {
      for (const seed of [1, 2, 3, 4, 5, 6]) {
        test(`${label}, seed ${seed}`, () => {
          const next = random(seed * 7919);
          const bars = Array.from({ length: 20 + Math.floor(next() * 300) }, () => makeBar(next));
          const { rows, load } = plan(bars, next);
          const expected = referenceRun(FORMULAS, rows.map(textRow));
          FORMULAS.forEach((formula, k) => {
            assert.strictEqual(moduleRun(formula, load), expected[k], formula);
          });
        });
      }
    }
  });

// The reader lives in the module itself, so a program that loads the built
// module directly, without the package's index.js, reads bars the same way.
test('the built module alone reads bars as the package does', () => {
  const script = (entry) => `
    const { NodeCompiler } = require(${JSON.stringify(entry)});
    const bars = [{ c: '12abc', o: -0, h: { toString: () => '3' }, l: null, t: '', v: 2 }, { c: 1e21 }, 5];
    const compiler = new NodeCompiler('CC:C;OO:O;HH:H;LL:L;VV:VOL;');
    compiler.Compile();
    compiler.SetData(bars);
    compiler.AppendData([{ c: 7 }], true);
    compiler.ReplaceLastData({ c: '8', v: 'x' });
    process.stdout.write(compiler.Run());`;
  const run = (entry) => {
    const child = spawnSync(process.execPath, ['-e', script(entry)], { encoding: 'utf8' });
    assert.strictEqual(child.status, 0, child.stderr);
    return child.stdout;
  };
  const built = run(path.join(__dirname, '..', 'build', 'Release', 'addon.node'));
  assert.strictEqual(built, run(path.join(__dirname, '..')));
  assert.deepStrictEqual(JSON.parse(built).out_vars[0].datas, [7, 12, 1e21, 8]);
});
