// Arguments of the wrong kind: each call throws the expected JavaScript
// exception or returns normally, the process lives on, and a call that
// throws leaves the rows as they were.
'use strict';

const { describe, test } = require('node:test');
const assert = require('node:assert');
const { NodeCompiler } = require('..');

const bar = (c) => ({ c, o: c, h: c, l: c, t: 0, v: 0 });
class Boom extends Error {}
const boom = () => {
  throw new Boom('from the caller');
};
const closes = (compiler) => JSON.parse(compiler.Run()).out_vars[0].datas;

function held() {
  const compiler = new NodeCompiler('X:C;');
  assert.strictEqual(compiler.Compile(), '');
  compiler.SetData([bar(1), bar(2)]);
  return compiler;
}

const holey = [bar(3), , bar(4)]; // eslint-disable-line no-sparse-arrays
const huge = [];
huge.length = 2 ** 32 - 1;
const getterThrows = {};
Object.defineProperty(getterThrows, 't', { get: boom });
const trap = new Proxy({}, { get: boom });

describe('data arguments that throw leave the rows as they were', () => {
  // [call, exception class]
  const cases = [
    ['SetData()', (c) => c.SetData(), TypeError],
    ['SetData(null)', (c) => c.SetData(null), TypeError],
    ['SetData(5)', (c) => c.SetData(5), TypeError],
    ["SetData('abc')", (c) => c.SetData('abc'), TypeError],
    ['SetData(a bar)', (c) => c.SetData(bar(5)), TypeError],
    ['SetData(array-like)', (c) => c.SetData({ length: 1, 0: bar(5) }), TypeError],
    ['SetData(proxy of an array)', (c) => c.SetData(new Proxy([bar(5)], {})), TypeError],
    ['SetData([bar, undefined])', (c) => c.SetData([bar(5), undefined]), TypeError],
    ['SetData([bar, null])', (c) => c.SetData([bar(5), null]), TypeError],
    ['SetData(array with a hole)', (c) => c.SetData(holey), TypeError],
    ['SetData(length 2^32-1, all holes)', (c) => c.SetData(huge), TypeError],
    ['SetData(getter throws)', (c) => c.SetData([bar(5), getterThrows]), Boom],
    ['SetData(proxy trap throws)', (c) => c.SetData([trap]), Boom],
    ['SetData(toString throws)', (c) => c.SetData([{ c: { toString: boom } }]), Boom],
    ['SetData(Symbol property)', (c) => c.SetData([{ v: Symbol('v') }]), TypeError],
    ['SetData(object without a primitive)', (c) => c.SetData([{ o: Object.create(null) }]), TypeError],
    ['AppendData()', (c) => c.AppendData(), TypeError],
    ['AppendData({}, true)', (c) => c.AppendData({}, true), TypeError],
    ['AppendData([null], true)', (c) => c.AppendData([null], true), TypeError],
    ['AppendData(getter throws)', (c) => c.AppendData([getterThrows]), Boom],
    ['ReplaceLastData()', (c) => c.ReplaceLastData(), TypeError],
    ['ReplaceLastData(null)', (c) => c.ReplaceLastData(null), TypeError],
    ['ReplaceLastData(getter throws)', (c) => c.ReplaceLastData(getterThrows), Boom],
    ['ReplaceLastData(Symbol property)', (c) => c.ReplaceLastData({ c: Symbol.iterator }), TypeError],
    ['SetPeriod()', (c) => c.SetPeriod(), TypeError],
    ["SetPeriod('5')", (c) => c.SetPeriod('5'), TypeError],
    ['SetPeriod(null)', (c) => c.SetPeriod(null), TypeError],
    ['SetPeriod(5n)', (c) => c.SetPeriod(5n), TypeError],
    ['SetPeriod(new Number(5))', (c) => c.SetPeriod(new Number(5)), TypeError],
  ];
  for (const [label, call, type] of cases) {
    test(label, () => {
      const compiler = held();
      assert.throws(() => call(compiler), type);
      assert.deepStrictEqual(closes(compiler), [1, 2]);
    });
  }

  test('the message names the method or the bar', () => {
    const compiler = held();
    assert.throws(() => compiler.SetData({}), /^TypeError: SetData: bars must be an array/);
    assert.throws(() => compiler.AppendData([bar(1), null]), /^TypeError: bar 1 is null/);
    assert.throws(() => compiler.ReplaceLastData(), /^TypeError: bar is undefined/);
    assert.throws(() => compiler.SetPeriod('1'), /^TypeError: SetPeriod: minutes must be a number/);
  });
});

describe('construction and receivers', () => {
  // [call, exception class]
  const cases = [
    ['new NodeCompiler(Symbol())', () => new NodeCompiler(Symbol('f')), TypeError],
    ['new NodeCompiler(toString throws)', () => new NodeCompiler({ toString: boom }), Boom],
    ['NodeCompiler(toString throws) without new', () => NodeCompiler({ toString: boom }), Boom],
    ['NodeCompiler(Symbol()) without new', () => NodeCompiler(Symbol('f')), TypeError],
    ['Run on a plain object', () => NodeCompiler.prototype.Run.call({}), TypeError],
    ['Compile on undefined', () => NodeCompiler.prototype.Compile.call(undefined), TypeError],
    ['SetData on an object with the prototype', () =>
      NodeCompiler.prototype.SetData.call(Object.create(NodeCompiler.prototype), []), TypeError],
  ];
  for (const [label, call, type] of cases) {
    test(label, () => assert.throws(call, type));
  }
});

describe('calls that return normally', () => {
  // [call]
  const cases = [
    ['extra arguments everywhere', (c) => {
      c.SetData([bar(1)], 'x', 2);
      c.AppendData([bar(2)], false, 'x');
      c.ReplaceLastData(bar(3), 9);
      c.SetPeriod(5, 6);
      c.Compile(1, 2);
      c.Run({});
    }],
    ['SetPeriod(NaN)', (c) => c.SetPeriod(NaN)],
    ['SetPeriod(±Infinity)', (c) => (c.SetPeriod(Infinity), c.SetPeriod(-Infinity))],
    ['SetData inside a getter of SetData', (c) => {
      const inner = { get c() { c.SetData([bar(7), bar(8), bar(9)]); return 6; } };
      c.SetData([inner]);
      assert.deepStrictEqual(closes(c), [6]);
    }],
    ['Run and Compile inside a getter of AppendData', (c) => {
      const inner = { get c() { c.Run(); c.Compile(); return 6; } };
      c.AppendData([inner]);
      assert.deepStrictEqual(closes(c), [1, 2, 6]);
    }],
    ['a getter that empties the array', (c) => {
      const bars = [bar(5), bar(6)];
      Object.defineProperty(bars[0], 'c', { get: () => (bars.length = 0, 5) });
      c.SetData(bars);
      assert.deepStrictEqual(closes(c), [5]);
    }],
    ['a lone surrogate in the formula', () => new NodeCompiler('A:\uD800;').Compile()],
    ['a lone surrogate in a bar', (c) => c.SetData([{ c: '\uDC00' }])],
    ['a formula of 10 MB', () => new NodeCompiler(`A:C;${' '.repeat(10 * 2 ** 20)}`).Compile()],
    ['a deeply nested formula', () => {
      const depth = 100000;
      const text = JSON.parse(new NodeCompiler(`A:${'('.repeat(depth)}1${')'.repeat(depth)};`).Compile() || '{}');
      assert.ok(typeof text === 'object');
    }],
    ['Run of a formula that does not compile', () => new NodeCompiler('A:(;').Run()],
    ['Run with no bars', () => new NodeCompiler('X:MA(C,5);').Run()],
  ];
  for (const [label, call] of cases) {
    test(label, () => {
      call(held());
    });
  }
});
