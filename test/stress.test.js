'use strict';
// Bad input from JavaScript: random sequences of the six methods with
// arguments of every JavaScript kind, on many objects, with garbage
// collection in between. The work runs in a child `node --expose-gc` (this
// same file with --driver), so a crash of the native module shows up as the
// child dying. The process must survive, and every text that Compile and Run
// return must parse as JSON (Compile may also return ""). Thrown JavaScript
// exceptions are fine. The work is fixed by a seed and a count of
// operations; a driver that has not finished after DRIVER_TIMEOUT_MS is
// killed, so a hang fails the test instead of stalling it (node:test's own
// timeout cannot interrupt a synchronous spawnSync).

const path = require('node:path');

const DRIVER_FLAG = '--driver';
const DRIVER_TIMEOUT_MS = 120000;

function loadNodeCompiler() {
  return require(path.join(__dirname, '..')).NodeCompiler;
}

// ---------------------------------------------------------------- driver --

function driver(seed, operations) {
  const NodeCompiler = loadNodeCompiler();

  // mulberry32: small, seedable, the same sequence everywhere.
  let state = seed >>> 0;
  function random() {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }
  const int = (n) => Math.floor(random() * n);
  const pick = (list) => list[int(list.length)];
  const chance = (p) => random() < p;

  const FORMULAS = [
    'MA5:MA(C,5);',
    'MA5:MA(CLOSE,5);\nMA10:MA(CLOSE,10);\nD:MA5-MA10,COLORRED,LINETHICK2;',
    'X:=EMA(C,12)-EMA(C,26);\nDEA:EMA(X,9);\nM:(X-DEA)*2,COLORSTICK;',
    'HH:HHV(H,20);\nLL:LLV(L,20);\nK:(C-LL)/(HH-LL)*100;',
    'S:STD(C,20);\nR:REF(C,1);\nU:C>R;\nN:COUNT(U,5);',
    "DRAWTEXT(CROSS(C,MA(C,5)),L,'buy'),COLORRED;",
    'STICKLINE(C>O,O,C,0.8,0),COLORRED;\nDRAWKLINE(H,O,L,C);',
    'DRAWLINE(C>REF(C,1),H,C<REF(C,1),L,1);\nPARTLINE(C>O,C);\nDRAWNUMBER(C>O,H,C,2);',
    'A:IF(C>O,1,0);\nB:SAR(4,2,20);\nD:DATE;\nT:TIME;\nW:WEEKDAY;',
    'X:Y;\nY:C;',
    'X:MA(C,-1);\nY:HHV(C,18446744073709551616);\nZ:REF(C,BARPOS);',
    'X:1/0;\nY:SQRT(-1);\nZ:(C-C)/(C-C);',
    "X:'a\"b\\\\c';\nY:'';",
    '\u4ef7\u683c:C;\n\u5747\u7ebf:MA(\u4ef7\u683c,5);',
    '',
    '// only a comment',
    'X:1;$',
    "'abc",
    'X:(1+2;',
    'X:MA(C);',
    'X:C,COLORRGB(255,0,0),NODRAW;',
  ];

  // Formulas whose syntax trees are very deep or very long.
  const DEEP = [
    () => 'X:' + '('.repeat(100000) + '1' + ')'.repeat(100000) + ';',
    () => 'X:' + '1+'.repeat(200000) + '1;',
    () => 'X:' + 'ABS('.repeat(50000) + 'C' + ')'.repeat(50000) + ';',
    () => 'X:C' + ',COLORRED'.repeat(100000) + ';',
    () => 'X:1;'.repeat(100000),
    () => 'X:' + 'C>'.repeat(100000) + 'C;',
  ];

  const HUGE = 1 << 20;
  let hugeString = null;
  const huge = () => (hugeString || (hugeString = 'x'.repeat(HUGE)));

  const pool = [];
  const rowsHeld = [];
  const MAX_ROWS = 20000;
  let current = null; // the object a method is being called on, for re-entrant getters

  function scalar() {
    switch (int(30)) {
      case 0: return undefined;
      case 1: return null;
      case 2: return true;
      case 3: return false;
      case 4: return NaN;
      case 5: return Infinity;
      case 6: return -Infinity;
      case 7: return -0;
      case 8: return 0;
      case 9: return 1e308;
      case 10: return -1e308;
      case 11: return 2 ** 53 + 2;
      case 12: return 4294967303;
      case 13: return -1;
      case 14: return 5.9;
      case 15: return Number.MIN_VALUE;
      case 16: return -100000;
      case 17: return '';
      case 18: return '\0';
      case 19: return 'a\0b';
      case 20: return '\uD800';
      case 21: return String(random() * 1000);
      case 22: return Symbol('s');
      case 23: return 0n;
      case 24: return 2n ** 64n;
      case 25: return -1n;
      case 26: return 'nan';
      case 27: return '1e400';
      case 28: return chance(0.1) ? huge() : 'abc';
      default: return random() * 2000 - 1000;
    }
  }

  // A value whose conversion to text throws, re-enters the module, or
  // changes things under the converter's feet.
  function nasty(target) {
    switch (int(12)) {
      case 0: return { toString() { throw new Error('toString throws'); } };
      case 1: return { [Symbol.toPrimitive]() { throw new Error('toPrimitive throws'); } };
      case 2: return Object.create(null); // no toString at all
      case 3: return { toString() { return 12.5; } };
      case 4: return { valueOf() { return 3; }, toString() { return '7'; } };
      case 5: return { toString() { if (current) current.SetData([]); return '1'; } };
      case 6: return { toString() { if (current) current.Run(); return '2'; } };
      case 7: return { toString() { if (current) current.AppendData([bar()], true); return '3'; } };
      case 8: return { toString() { global.gc(); return '4'; } };
      case 9: return new Proxy({}, { get() { throw new Error('proxy get'); } });
      case 10: return () => 5;
      default: return target === undefined ? new Date(0) : [1, 2, 3];
    }
  }

  // Values whose text conversion cannot throw.
  const TAME = [NaN, Infinity, -Infinity, -0, 0, 1e308, -100000, '', 'abc', 'nan', '1e400', null,
    undefined, true, false, 0n, 2n ** 64n, -1n, '\0', 'a\0b', '\uD800', 5.9];

  function fieldValue(clean) {
    const r = random();
    if (r < 0.6) return Math.round(random() * 2000) / 10;
    if (r < 0.7) return String(Math.round(random() * 2000) / 10);
    if (r < 0.85 || clean) return chance(0.5) ? pick(TAME) : Math.round(random() * 2000) / 10;
    return chance(0.5) ? scalar() : nasty();
  }

  function bar(clean) {
    const r = random();
    if (clean) {
      if (chance(0.97)) {
        return {
          o: fieldValue(true), h: fieldValue(true), l: fieldValue(true), c: fieldValue(true), v: fieldValue(true),
          t: chance(0.8) ? 1609459200000 + int(5000) * 86400000 : fieldValue(true),
        };
      }
      return chance(0.5) ? { close: 5, open: 4 } : pick([5, 'str', [1, 2], new Date(0)]);
    }
    if (r < 0.7) {
      return {
        o: fieldValue(), h: fieldValue(), l: fieldValue(), c: fieldValue(), v: fieldValue(),
        t: chance(0.8) ? 1609459200000 + int(5000) * 86400000 : fieldValue(),
      };
    }
    if (r < 0.75) {
      const b = {};
      for (const key of ['c', 'o', 'h', 'l', 't', 'v']) {
        Object.defineProperty(b, key, {
          get() {
            if (chance(0.3)) throw new Error('getter throws');
            if (chance(0.2) && current) current.SetData([]);
            return fieldValue();
          },
          enumerable: true,
        });
      }
      return b;
    }
    if (r < 0.8) {
      return new Proxy({ c: 1 }, {
        get(target, key) {
          if (chance(0.3)) throw new Error('proxy trap throws');
          return key in target ? target[key] : fieldValue();
        },
      });
    }
    if (r < 0.85) return { close: 5, open: 4 };
    return scalar();
  }

  function bars() {
    const r = random();
    const n = r < 0.05 ? 5000 + int(5000) : int(120);
    if (r < 0.5) {
      const list = [];
      for (let i = 0; i < n; i++) list.push(bar(true));
      return list;
    }
    if (r < 0.6) {
      const list = [];
      for (let i = 0; i < n; i++) list.push(bar());
      return list;
    }
    if (r < 0.65) {
      const list = new Array(n); // all holes
      if (n > 0) list[int(n)] = bar();
      return list;
    }
    if (r < 0.7) {
      const list = [bar(), , bar()]; // eslint-disable-line no-sparse-arrays
      return list;
    }
    if (r < 0.75) {
      // An element getter that shortens the array being converted.
      const list = [bar(), bar(), bar(), bar()];
      Object.defineProperty(list, 1, { get() { list.length = 0; return bar(); } });
      return list;
    }
    if (r < 0.8) {
      return new Proxy([bar(), bar()], {
        get(target, key) {
          if (key === 'length' && chance(0.5)) return 100000;
          if (chance(0.2)) throw new Error('array proxy throws');
          return target[key];
        },
      });
    }
    if (r < 0.85) {
      const list = [bar(), bar()];
      list.length = 100000; // sparse: holes up to a long length
      return list;
    }
    if (r < 0.9) return new Float64Array(4);
    if (r < 0.95) return { length: 3, 0: bar() };
    return chance(0.5) ? scalar() : nasty();
  }

  function anyArg() {
    const r = random();
    if (r < 0.4) return scalar();
    if (r < 0.6) return bars();
    if (r < 0.75) return bar();
    return nasty(null);
  }

  function formula() {
    const r = random();
    if (r < 0.7) return pick(FORMULAS);
    if (r < 0.75) return pick(DEEP)();
    return anyArg();
  }

  const stats = { operations: 0, calls: 0, throws: 0, texts: 0, created: 0, collected: 0, byMethod: {} };
  const messages = {};
  function count(method, err) {
    const m = stats.byMethod[method] || (stats.byMethod[method] = { calls: 0, throws: 0 });
    m.calls++;
    if (err !== undefined) {
      m.throws++;
      const text = `${method}: ${err && err.message ? err.message.slice(0, 60) : String(err)}`;
      messages[text] = (messages[text] || 0) + 1;
    }
  }
  const violations = [];

  function checkText(method, value) {
    if (typeof value !== 'string') {
      violations.push(`${method} returned ${typeof value}`);
      return;
    }
    stats.texts++;
    if (method === 'Compile' && value === '') return;
    try {
      const parsed = JSON.parse(value);
      if (parsed === null || typeof parsed !== 'object' || Array.isArray(parsed)) {
        violations.push(`${method} returned JSON that is not an object: ${value.slice(0, 200)}`);
      }
    } catch (err) {
      violations.push(`${method} returned invalid JSON (${err.message}): ${value.slice(0, 200)}`);
    }
  }

  function create() {
    const arg = formula();
    stats.calls++;
    try {
      const r = random();
      let obj;
      if (r < 0.8) obj = new NodeCompiler(arg);
      else if (r < 0.9) obj = NodeCompiler(arg, anyArg()); // without new
      else if (r < 0.95) obj = new Sub(arg);
      else obj = Reflect.construct(NodeCompiler, [arg], pick([Object, Array, Sub, function F() {}]));
      stats.created++;
      count('constructor');
      return obj;
    } catch (err) {
      stats.throws++;
      count('constructor', err);
      return null;
    }
  }

  class Sub extends NodeCompiler {}

  const METHODS = ['Compile', 'SetData', 'AppendData', 'ReplaceLastData', 'SetPeriod', 'Run'];

  function callMethod(obj, slot) {
    const method = pick(METHODS);
    let args;
    switch (method) {
      case 'SetData': args = [chance(0.8) ? bars() : anyArg()]; break;
      case 'AppendData': args = [chance(0.8) ? bars() : anyArg(), chance(0.5) ? pick([true, false]) : scalar()]; break;
      case 'ReplaceLastData': args = [chance(0.8) ? bar(chance(0.7)) : anyArg()]; break;
      case 'SetPeriod': args = [chance(0.5) ? pick([1, 5, 60, 1440, 0, -1, 5.9, 4294967303]) : scalar()]; break;
      default: args = chance(0.9) ? [] : [anyArg()];
    }
    if (chance(0.05)) args.push(anyArg(), anyArg());
    if (chance(0.1)) args = args.slice(0, int(args.length + 1));

    // Sometimes the wrong receiver: a plain object, a prototype-only object,
    // another compiler's method borrowed.
    let receiver = obj;
    const r = random();
    if (r < 0.02) receiver = {};
    else if (r < 0.04) receiver = Object.create(NodeCompiler.prototype);
    else if (r < 0.05) receiver = NodeCompiler.prototype;

    current = obj;
    stats.calls++;
    let result;
    try {
      result = NodeCompiler.prototype[method].apply(receiver, args);
    } catch (err) {
      stats.throws++;
      count(method, err);
      current = null;
      return;
    }
    count(method);
    current = null;
    if (method === 'Compile' || method === 'Run') {
      checkText(method, result);
    } else if (result !== undefined) {
      violations.push(`${method} returned ${typeof result}, not undefined`);
    }
    // Keep the rows of any one object bounded.
    if (method === 'SetData' || method === 'AppendData') {
      const n = Array.isArray(args[0]) ? Math.min(args[0].length, 10000) : 0;
      rowsHeld[slot] = method === 'SetData' ? n : rowsHeld[slot] + n;
      if (rowsHeld[slot] > MAX_ROWS) {
        obj.SetData([]);
        rowsHeld[slot] = 0;
      }
    }
  }

  const POOL = 24;
  for (let i = 0; i < POOL; i++) {
    pool.push(create());
    rowsHeld.push(0);
  }

  for (let op = 0; op < operations; op++) {
    stats.operations++;
    const slot = int(POOL);
    if (pool[slot] === null || chance(0.03)) {
      if (pool[slot] !== null) stats.collected++;
      pool[slot] = create();
      rowsHeld[slot] = 0;
      continue;
    }
    callMethod(pool[slot], slot);
    if (op % 97 === 0) global.gc();
  }
  pool.length = 0;
  global.gc();

  if (process.env.STRESS_VERBOSE) {
    const top = Object.entries(messages).sort((a, b) => b[1] - a[1]).slice(0, 30);
    for (const [text, n] of top) process.stderr.write(`${n}\t${text}\n`);
  }
  process.stdout.write('STRESS-SUMMARY ' + JSON.stringify({ seed, stats, violations: violations.slice(0, 20), violationCount: violations.length }) + '\n');
}

// ------------------------------------------------------------------ test --

if (process.argv[2] === DRIVER_FLAG) {
  driver(Number(process.argv[3]), Number(process.argv[4]));
} else {
  const { describe, test } = require('node:test');
  const assert = require('node:assert');
  const { spawnSync } = require('node:child_process');

  let loadError = null;
  try {
    loadNodeCompiler();
  } catch (err) {
    loadError = err;
  }

  const RUNS = [
    [1, 3000],
    [20240601, 3000],
    [987654321, 3000],
  ];

  describe('NodeCompiler under random bad input', { skip: loadError ? loadError.message : false }, () => {
    for (const [seed, operations] of RUNS) {
      test(`seed ${seed}, ${operations} operations: the process survives and every text is JSON`, () => {
        const child = spawnSync(process.execPath, ['--expose-gc', __filename, DRIVER_FLAG, String(seed), String(operations)], {
          encoding: 'utf8',
          maxBuffer: 64 * 1024 * 1024,
          timeout: DRIVER_TIMEOUT_MS,
          killSignal: 'SIGKILL',
        });
        const tail = (text) => (text || '').split('\n').slice(-40).join('\n');
        assert.ok(!child.error, `driver did not finish (${child.error && child.error.code}; limit ${DRIVER_TIMEOUT_MS} ms)\n${tail(child.stderr)}`);
        assert.strictEqual(child.signal, null, `driver killed by ${child.signal}\n${tail(child.stderr)}`);
        assert.strictEqual(child.status, 0, `driver exited with ${child.status}\n${tail(child.stderr)}`);
        const line = child.stdout.split('\n').find((l) => l.startsWith('STRESS-SUMMARY '));
        assert.ok(line, `no summary from the driver\n${tail(child.stdout)}\n${tail(child.stderr)}`);
        const summary = JSON.parse(line.slice('STRESS-SUMMARY '.length));
        assert.deepStrictEqual(summary.violations, [], `${summary.violationCount} bad results`);
        assert.strictEqual(summary.stats.operations, operations);
        assert.ok(summary.stats.texts > 0, 'no Compile or Run text was checked');
      });
    }
  });
}
