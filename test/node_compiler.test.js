// NodeCompiler from JavaScript: construction, bar conversion, the data
// methods, the period and repeated Compile and Run.
'use strict';

const { describe, test } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { spawnSync } = require('child_process');
const { NodeCompiler } = require('..');

// Every output's values by name, from a run that must succeed.
function outputs(compiler) {
  const text = compiler.Run();
  const result = JSON.parse(text);
  assert.ok(Array.isArray(result.out_vars), `not a result: ${text}`);
  return Object.fromEntries(result.out_vars.map((v) => [v.name, v.datas]));
}

function compiled(formula, bars) {
  const compiler = new NodeCompiler(formula);
  assert.strictEqual(compiler.Compile(), '');
  if (bars) compiler.SetData(bars);
  return compiler;
}

// The close of every bar the compiler holds.
const closes = (compiler) => outputs(compiler).X;
const bar = (c) => ({ c, o: c, h: c, l: c, t: 0, v: 0 });

describe('construction', () => {
  // [how it is made, the formula text it must behave as]
  const cases = [
    ['new, no argument', () => new NodeCompiler(), ''],
    ['new, undefined', () => new NodeCompiler(undefined), ''],
    ['new, null', () => new NodeCompiler(null), 'null'],
    ['new, number 5', () => new NodeCompiler(5), '5'],
    ['new, object with toString', () => new NodeCompiler({ toString: () => 'A:C;' }), 'A:C;'],
    ['call, no argument', () => NodeCompiler(), ''],
    ['call, null', () => NodeCompiler(null), 'null'],
    ['call, formula and extra arguments', () => NodeCompiler('A:C+1;', 'B:C;', 7), 'A:C+1;'],
    ['new, formula and extra arguments', () => new NodeCompiler('A:C+1;', 'B:C;'), 'A:C+1;'],
  ];
  const bars = [bar(1), bar(2)];
  for (const [label, make, text] of cases) {
    test(label, () => {
      const made = make();
      const reference = new NodeCompiler(text);
      assert.ok(made instanceof NodeCompiler);
      assert.strictEqual(made.Compile(), reference.Compile());
      made.SetData(bars);
      reference.SetData(bars);
      assert.strictEqual(made.Run(), reference.Run());
    });
  }

  test('the empty formula compiles and runs to no outputs', () => {
    const compiler = compiled('');
    assert.deepStrictEqual(JSON.parse(compiler.Run()), { out_vars: [], error_info: '' });
  });

  // A zero character is an illegal character where it stands, never the
  // formula's end: [formula, line, column]. Run gives the same error.
  const zeros = [
    ['A:C;\u0000B:O;', 1, 4],
    ['A:C;\nB:O;\u0000', 2, 4],
    ['A:C;B:\u0000O;', 1, 6],
  ];
  for (const [formula, line, column] of zeros) {
    test(`a zero character is an illegal character: ${JSON.stringify(formula)}`, () => {
      const compiler = new NodeCompiler(formula);
      const text = compiler.Compile();
      assert.deepStrictEqual(JSON.parse(text), {
        line, column, err_code: 10005, err_exp: 'Illegal character. ', desc: '\u0000',
      });
      compiler.SetData([bar(1)]);
      assert.strictEqual(compiler.Run(), text);
    });
  }

  test('non-ASCII text reaches the compiler as UTF-8', () => {
    const compiler = compiled('均线:MA(C,2);', [bar(1), bar(3)]);
    assert.deepStrictEqual(Object.keys(outputs(compiler)), ['均线']);
  });

  test('subclasses construct and keep their methods', () => {
    class Study extends NodeCompiler {}
    const study = new Study('X:C;');
    assert.strictEqual(study.Compile(), '');
    study.SetData([bar(4)]);
    assert.deepStrictEqual(closes(study), [4]);
  });
});

describe('bar conversion', () => {
  const FIELDS = 'CC:C;OO:O;HH:H;LL:L;VV:VOL;';
  const read = (value) => {
    const compiler = compiled(FIELDS, [value]);
    const out = outputs(compiler);
    return { c: out.CC[0], o: out.OO[0], h: out.HH[0], l: out.LL[0], v: out.VV[0] };
  };
  const zero = { c: 0, o: 0, h: 0, l: 0, v: 0 };
  // [label, bar value, what the price and volume readers see]
  const cases = [
    ['numbers and a numeric string', { c: 10.5, o: '10', h: 11, l: 9, t: 1609459200000, v: 1000 },
      { c: 10.5, o: 10, h: 11, l: 9, v: 1000 }],
    ['long names only', { close: 5, open: 5, high: 5, low: 5, vol: 5 }, zero],
    ['empty string', { c: '' }, zero],
    ['texts read as numbers from their start', { c: '12abc', o: ' 7', h: '1e2', l: '-3.5', v: 'x9' },
      { c: 12, o: 7, h: 100, l: -3.5, v: 0 }],
    ['true, null, arrays and objects', { c: true, o: null, h: [], l: [4], v: {} }, { ...zero, l: 4 }],
    ['toString wins over valueOf', { c: { toString: () => '7.25' }, o: { valueOf: () => 3, toString: () => '8' } },
      { ...zero, c: 7.25, o: 8 }],
    ['extra properties ignored, order free', { v: 6, x: 1, c: 2, extra: 'ignored' }, { ...zero, c: 2, v: 6 }],
    ['inherited properties are read', Object.assign(Object.create({ c: 3 }), { o: 4 }), { ...zero, c: 3, o: 4 }],
    ['a number', 5, zero],
    ['a string', 'a string', zero],
    ['a Symbol', Symbol('s'), zero],
  ];
  for (const [label, value, expected] of cases) {
    test(label, () => {
      assert.deepStrictEqual(read(value), expected);
    });
  }

  test('all six reads come first, then the six text conversions, in the order c o h l t v', () => {
    const log = [];
    const field = (name) => ({ toString: () => (log.push(`text ${name}`), '1') });
    const value = {};
    for (const name of ['v', 't', 'l', 'h', 'o', 'c']) {
      Object.defineProperty(value, name, { get: () => (log.push(`read ${name}`), field(name)) });
    }
    compiled('X:C;', [value]);
    const order = ['c', 'o', 'h', 'l', 't', 'v'];
    assert.deepStrictEqual(log, [...order.map((n) => `read ${n}`), ...order.map((n) => `text ${n}`)]);
  });

  test('the array gives one row per element, in order', () => {
    assert.deepStrictEqual(closes(compiled('X:C;', [bar(3), bar(1), bar(2)])), [3, 1, 2]);
    assert.deepStrictEqual(closes(compiled('X:C;', [])), []);
  });

  // A caller may replace built-ins the conversion could lean on; each is
  // replaced in a child process, so that the test runner never sees it.
  test('built-ins replaced by the caller change no bar', () => {
    const script = `
      const { NodeCompiler } = require(${JSON.stringify(path.join(__dirname, '..'))});
      const bars = [{ c: 1, o: '10' }, { c: '2', o: 11 }, { c: 3, o: '12' }, { c: '4', o: '13' }, { c: 5, o: 14 }];
      const TypedArray = Object.getPrototypeOf(Float64Array.prototype);
      // [label, replace, restore]
      const cases = [
        ['typed array length', () => Object.defineProperty(TypedArray, 'length', { get: () => 6, configurable: true }),
          (d) => Object.defineProperty(TypedArray, 'length', d), () => Object.getOwnPropertyDescriptor(TypedArray, 'length')],
        ['index setter on Array.prototype', () => Object.defineProperty(Array.prototype, '0', { set() {}, get: () => 3, configurable: true }),
          () => delete Array.prototype[0], () => undefined],
        ['index setter at 1 on Array.prototype', () => Object.defineProperty(Array.prototype, '1', { set() {}, configurable: true }),
          () => delete Array.prototype[1], () => undefined],
      ];
      const seen = {};
      for (const [label, replace, restore, save] of cases) {
        const compiler = new NodeCompiler('X:C;Y:O;');
        compiler.Compile();
        const saved = save();
        let outcome;
        replace();
        try { compiler.SetData(bars); outcome = 'ok'; } catch (e) { outcome = String(e); }
        restore(saved);
        seen[label] = [outcome, ...JSON.parse(compiler.Run()).out_vars.map((v) => v.datas)];
      }
      process.stdout.write(JSON.stringify(seen));`;
    const child = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8' });
    assert.strictEqual(child.status, 0, child.stderr);
    for (const [label, got] of Object.entries(JSON.parse(child.stdout))) {
      assert.deepStrictEqual(got, ['ok', [1, 2, 3, 4, 5], [10, 11, 12, 13, 14]], label);
    }
  });

  test('the length is read again before every element', () => {
    const bars = [bar(1), bar(2), bar(3)];
    Object.defineProperty(bars[0], 'c', { get: () => (bars.length = 2, 1) });
    assert.deepStrictEqual(closes(compiled('X:C;', bars)), [1, 2]);
  });
});

describe('data methods', () => {
  const A = bar(1);
  const B = bar(2);
  const X = bar(8);
  const Y = bar(9);
  const held = () => compiled('X:C;', [A, B]);

  // [second argument as written, the arguments after the bars, expected closes]
  const appends = [
    ['true', [true], [8, 9, 1, 2]],
    ['absent', [], [1, 2, 8, 9]],
    ['false', [false], [1, 2, 8, 9]],
    ['1', [1], [1, 2, 8, 9]],
    ["'true'", ['true'], [1, 2, 8, 9]],
    ['new Boolean(true)', [new Boolean(true)], [1, 2, 8, 9]],
    ['undefined', [undefined], [1, 2, 8, 9]],
  ];
  for (const [label, rest, expected] of appends) {
    test(`AppendData([X, Y]) with front ${label}`, () => {
      const compiler = held();
      compiler.AppendData([X, Y], ...rest);
      assert.deepStrictEqual(closes(compiler), expected);
    });
  }

  // [method calls after holding [A, B], expected closes]
  const sequences = [
    ['ReplaceLastData(X)', (c) => c.ReplaceLastData(X), [1, 8]],
    ['ReplaceLastData twice', (c) => (c.ReplaceLastData(X), c.ReplaceLastData(Y)), [1, 9]],
    ['SetData([]) then ReplaceLastData(X)', (c) => (c.SetData([]), c.ReplaceLastData(X)), [8]],
    ['SetData([])', (c) => c.SetData([]), []],
    ['SetData([X])', (c) => c.SetData([X]), [8]],
    ['AppendData([])', (c) => c.AppendData([], true), [1, 2]],
    ['AppendData on AppendData', (c) => (c.AppendData([X]), c.AppendData([Y], true)), [9, 1, 2, 8]],
  ];
  for (const [label, act, expected] of sequences) {
    test(label, () => {
      const compiler = held();
      act(compiler);
      assert.deepStrictEqual(closes(compiler), expected);
    });
  }

  test('rows given before compiling stay across compilations; rows given after are used', () => {
    const compiler = new NodeCompiler('X:C;');
    compiler.SetData([A]);
    assert.strictEqual(compiler.Compile(), '');
    assert.strictEqual(compiler.Compile(), '');
    assert.deepStrictEqual(closes(compiler), [1]);
    compiler.AppendData([B]);
    assert.deepStrictEqual(closes(compiler), [1, 2]);
  });

  test('a second object keeps its own rows', () => {
    const one = held();
    const two = held();
    one.SetData([X]);
    assert.deepStrictEqual(closes(two), [1, 2]);
  });
});

// PERIOD is how a formula sees the period.
describe('SetPeriod', () => {
  const TOP = 2 ** 64; // 2^64 - k for small k, as a double
  // [minutes, period the formula sees]
  const cases = [
    [5, 5],
    [5.9, 5],
    [-0, 0],
    [-1, TOP],
    [-5.9, TOP],
    [4294967303, 7],
    [2147483647, 2147483647],
    [2147483648, TOP - 2147483648],
    [NaN, 0],
    [Infinity, TOP],
    [-Infinity, 0],
    [1e30, TOP],
    [-1e30, 0],
    [2 ** 63, TOP],
  ];
  for (const [minutes, expected] of cases) {
    test(`SetPeriod(${Object.is(minutes, -0) ? '-0' : minutes})`, () => {
      const compiler = compiled('P:PERIOD;', [bar(1)]);
      compiler.SetPeriod(minutes);
      assert.deepStrictEqual(outputs(compiler).P, [expected]);
    });
  }

  // MINUTE and TIME give values only for periods under a day; HOUR always.
  for (const [minutes, intraday] of [[0, true], [1439, true], [1439.9, true], [1440, false], [-1, false],
    [Infinity, false], [4294967296 + 5, true]]) {
    test(`SetPeriod(${minutes}): MINUTE and TIME ${intraday ? 'give values' : 'are empty'}`, () => {
      const compiler = compiled('MI:MINUTE;TM:TIME;HR:HOUR;', [bar(1), bar(2)]);
      compiler.SetPeriod(minutes);
      const out = outputs(compiler);
      assert.strictEqual(out.MI.length, intraday ? 2 : 0);
      assert.strictEqual(out.TM.length, intraday ? 2 : 0);
      assert.strictEqual(out.HR.length, 2);
    });
  }

  test('a new compilation starts again from period 0', () => {
    const compiler = compiled('P:PERIOD;', [bar(1)]);
    compiler.SetPeriod(15);
    assert.deepStrictEqual(outputs(compiler).P, [15]);
    assert.strictEqual(compiler.Compile(), '');
    assert.deepStrictEqual(outputs(compiler).P, [0]);
  });

  test('a period set before the first compilation is not kept', () => {
    const compiler = new NodeCompiler('P:PERIOD;');
    compiler.SetData([bar(1)]);
    compiler.SetPeriod(15);
    assert.strictEqual(compiler.Compile(), '');
    assert.deepStrictEqual(outputs(compiler).P, [0]);
  });
});

describe('Compile and Run', () => {
  test('Compile gives the same text on every call', () => {
    for (const formula of ['A:MA(C,2);', 'A:B;', 'A:MA(C);', '$', 'A:(1;']) {
      const compiler = new NodeCompiler(formula);
      const first = compiler.Compile();
      for (let i = 0; i < 3; i++) assert.strictEqual(compiler.Compile(), first);
    }
  });

  test('errors come back as error JSON texts', () => {
    // [formula, code]
    const cases = [
      ['A:B;', 10001],
      ['$', 10005],
      ['A:1+;', 10006],
      ['A:MA(C);', 90000],
    ];
    for (const [formula, code] of cases) {
      const error = JSON.parse(new NodeCompiler(formula).Compile());
      assert.deepStrictEqual(Object.keys(error), ['line', 'column', 'err_code', 'err_exp', 'desc']);
      assert.strictEqual(error.err_code, code, formula);
    }
  });

  test('Run twice without changes gives the same text', () => {
    const compiler = compiled("A:MA(C,2);B:WMA(C,2);DRAWTEXT(CROSS(C,1.5),C,'x');", [bar(1), bar(2), bar(3)]);
    compiler.SetPeriod(5);
    const first = compiler.Run();
    assert.deepStrictEqual(Object.keys(outputs(compiler)), ['A', 'B', 'DRAWTEXT']);
    assert.strictEqual(compiler.Run(), first);
    assert.strictEqual(compiler.Run(), first);
  });

  test('Run before a successful Compile returns an error text', () => {
    for (const formula of ['A:C;', 'A:B;']) {
      const compiler = new NodeCompiler(formula);
      compiler.SetData([bar(1)]);
      if (formula === 'A:B;') compiler.Compile();
      const text = compiler.Run();
      assert.strictEqual(typeof JSON.parse(text).err_code, 'number', text);
    }
  });
});
