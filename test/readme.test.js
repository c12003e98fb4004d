// The README's own examples, run: the usage example and the texts it shows,
// the error positions, the bar time, what reaches the process from outside
// (standard output, TZ), variables kept between Runs, loading the module in
// several threads, the size limit of a result, and npm test without CMake.
// Each table row's example must still be in the README, so text and test
// move together. What other files already run (the SetPeriod table, the
// bar conversion, the data methods, bad arguments) is not repeated here.
'use strict';

const { describe, test, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { NodeCompiler } = require('..');

// The README's dates are those of UTC; the engine follows a change of TZ.
process.env.TZ = 'UTC';

const ROOT = path.join(__dirname, '..');
const README = fs.readFileSync(path.join(ROOT, 'README.md'), 'utf8');

// The README's fenced blocks, as [language, text].
const BLOCKS = [];
{
  let open = null;
  for (const line of README.split('\n')) {
    const fence = /^```(\w*)$/.exec(line);
    if (open && line === '```') {
      BLOCKS.push([open.language, open.lines.join('\n')]);
      open = null;
    } else if (open) {
      open.lines.push(line);
    } else if (fence) {
      open = { language: fence[1], lines: [] };
    }
  }
}

// The fenced block of the given language whose text matches `pattern`.
function block(language, pattern) {
  const found = BLOCKS.find(([lang, text]) => lang === language && pattern.test(text));
  assert.ok(found, `no \`\`\`${language} block matching ${pattern} in README.md`);
  return found[1];
}

// Whether the README still shows the example (line breaks and indents aside).
const flat = (text) => text.replace(/\s+/g, ' ');
const FLAT = flat(README);
function shown(example) {
  assert.ok(FLAT.includes(flat(example)), `README.md no longer shows ${example}`);
}

function node(args, options = {}) {
  return spawnSync(process.execPath, args, { encoding: 'utf8', cwd: ROOT, ...options });
}

function compiled(formula, bars = []) {
  const compiler = new NodeCompiler(formula);
  assert.strictEqual(compiler.Compile(), '', formula);
  compiler.SetData(bars);
  return compiler;
}

function outputs(compiler) {
  const text = compiler.Run();
  const result = JSON.parse(text);
  assert.ok(Array.isArray(result.out_vars), text);
  return Object.fromEntries(result.out_vars.map((v) => [v.name, v.datas]));
}

const EXAMPLE_BARS = [
  { o: 10, h: 11, l: 9.5, c: 10.5, v: 1200, t: Date.UTC(2024, 0, 2) },
  { o: 10.5, h: 12, l: 10, c: 11.8, v: 1500, t: Date.UTC(2024, 0, 3) },
  { o: 11.8, h: 12.2, l: 11, c: 11.2, v: 900, t: Date.UTC(2024, 0, 4) },
];

describe('the usage example', () => {
  const code = block('js', /new NodeCompiler\(/);

  test('runs as shown and prints what the README says', () => {
    const program = code.replace("require('formula-addon')", `require(${JSON.stringify(ROOT)})`);
    assert.notStrictEqual(program, code, 'the example no longer requires formula-addon');
    const run = node(['-e', program]);
    assert.strictEqual(run.status, 0, run.stderr);
    const printed = README.match(/It prints `([^`]+)` and `([^`]+)`/);
    assert.ok(printed, 'README.md no longer says what the example prints');
    assert.deepStrictEqual(run.stdout.trim().split('\n'), [printed[1], printed[2]]);
  });

  test('the result JSON shown is the text Run gives, less the record of UP', () => {
    const text = block('json', /"name":"MA3"/).replace(/\n\s*/g, '');
    const compiler = compiled('MA3: MA(C, 3), COLORRED; UP: CROSS(C, MA3);', EXAMPLE_BARS);
    compiler.SetPeriod(1440);
    const run = compiler.Run();
    const up = run.indexOf(',{"name":"UP"');
    const end = run.indexOf('],"error_info"');
    assert.ok(up > 0 && end > up, run);
    assert.strictEqual(run.slice(0, up) + run.slice(end), text);
  });

  test('the short script compiles and gives its three outputs', () => {
    const script = block('', /GOLDEN/);
    const bars = Array.from({ length: 30 }, (_, i) => ({ o: 10, h: 11, l: 9, c: 10 + Math.sin(i / 3), v: 1, t: 0 }));
    const result = JSON.parse(compiled(script, bars).Run());
    assert.deepStrictEqual(result.out_vars.map((v) => v.name), ['MA5', 'GOLDEN', 'DRAWTEXT']);
    const text = result.out_vars[2].draw;
    assert.strictEqual(text.draw_name, 'DRAWTEXT');
    assert.strictEqual(text.draw_positions.length, bars.length);
  });
});

describe('error texts and positions', () => {
  test('the error JSON shown is what Compile returns for A:B;', () => {
    shown('What `Compile` returns for `A:B;`');
    assert.strictEqual(new NodeCompiler('A:B;').Compile(), block('json', /"err_code" : 10001/).trim());
  });

  // [example as the README shows it, formula, line, column, code, desc]
  const cases = [
    ['`X: C` (no `;`)', 'X: C', 1, 3, 10007, 'C'],
    ['`X: C; Y: C $ 2;`', 'X: C; Y: C $ 2;', 1, 10, 10005, '$'],
    ['`$` alone', '$', 0, 0, 10005, '$'],
    ["`'abc` left open", "'abc", 0, 0, 10005, undefined],
    ['(`X;`, description `Property`)', 'X;', 0, 0, 10007, 'Property'],
    ['(`1e3` fails with 10007 at `e3`)', 'X: 1e3;', 1, 4, 10007, 'e3'],
    ['`-C` fails with 10006', 'X: -C;', 1, 5, 10006, ';'],
    ['(`C==O` fails with 10006 at the second `=`)', 'X: C==O;', 1, 5, 10006, '='],
    ['10003 `)` required', 'X: MA(C,2;', 1, 9, 10003, ';'],
    ['90000 wrong number of arguments', 'X: MA(C);', undefined, undefined, 90000, undefined],
  ];
  for (const [example, formula, line, column, code, desc] of cases) {
    test(formula, () => {
      shown(example);
      const error = JSON.parse(new NodeCompiler(formula).Compile());
      assert.strictEqual(error.err_code, code);
      if (line !== undefined) assert.deepStrictEqual([error.line, error.column], [line, column]);
      if (desc !== undefined) assert.strictEqual(error.desc, desc);
    });
  }

  // [example, formula, first values]
  const runs = [
    ['`X: -5+C;`', 'X: -5+C;', [5.5, 6.8, 6.2]],
    ['`MA(C, -5)`', 'X: MA(C, -5);', [-100000, -100000, -100000]],
    ['`C*-5`', 'X: C*-5;', [-52.5, -59, -56]],
    ['(`X: 5;`)', 'X: 5;', []],
    ['(`MA(C, 0)`', 'X: MA(C, 0);', []],
    ["(`MA('abc', 2)`)", "X: MA('abc', 2);", []],
  ];
  for (const [example, formula, expected] of runs) {
    test(formula, () => {
      shown(example);
      assert.deepStrictEqual(outputs(compiled(formula, EXAMPLE_BARS)).X, expected);
    });
  }

  test('nesting: 252 calls, 126 of C+(...) and 253 flat terms; one more fails with 10006', () => {
    shown('252 nested');
    shown('126 of `C+(...)`');
    shown('a flat chain of 253 terms');
    const forms = [
      (k) => `X: ${'MA('.repeat(k)}C${',2)'.repeat(k)};`,
      (k) => `X: ${'('.repeat(k)}C${')'.repeat(k)};`,
      (k) => `X: ${'C+('.repeat(k)}C${')'.repeat(k)};`,
      (k) => `X: ${Array(k).fill('C').join('+')};`,
    ];
    for (const [form, limit] of [[forms[0], 252], [forms[1], 252], [forms[2], 126], [forms[3], 253]]) {
      assert.strictEqual(new NodeCompiler(form(limit)).Compile(), '', form(2));
      assert.strictEqual(JSON.parse(new NodeCompiler(form(limit + 1)).Compile()).err_code, 10006, form(2));
    }
  });
});

describe('the bar time', () => {
  const date = new Date(Date.UTC(2024, 0, 2));
  const dates = (t) => outputs(compiled('D: DATE;', [{ c: 1, t }])).D;

  // [example, t, DATE]
  const cases = [
    ['t: date.getTime()', date.getTime(), [1240102]],
    ['a `Date` object', date, [700101]],
    ["(`'2024-01-02'` reads as 2024 ms)", '2024-01-02', [700101]],
    ['a time in\nseconds', date.getTime() / 1000, [700120]],
    ['seconds * 1000', (date.getTime() / 1000) * 1000, [1240102]],
    ['Date.parse(text)', Date.parse('2024-01-02'), [1240102]],
    ['An absent `t` reads as the text "undefined", that is 0: 1970-01-01', undefined, [700101]],
  ];
  for (const [example, t, expected] of cases) {
    test(`t: ${t instanceof Date ? 'a Date' : JSON.stringify(t)}`, () => {
      shown(example);
      assert.deepStrictEqual(dates(t), expected);
    });
  }

  test("bars whose t is '', [], NaN or beyond 64 bits are passed over, and the series shift", () => {
    shown("`DATE` gives (in UTC) 700101, 700101 (bars 0 and 2) and `DATE + C` gives 700102, 700103");
    for (const t of ['', [], NaN, 1e19]) {
      const out = outputs(compiled('D: DATE; X: DATE + C; B: BARPOS;', [{ c: 1, t: 0 }, { c: 2, t }, { c: 3, t: 0 }]));
      assert.deepStrictEqual(out, { D: [700101, 700101], X: [700102, 700103], B: [0, 1, 2] }, String(t));
    }
  });

  test('the time zone of the process, also when process.env.TZ changes', () => {
    shown('is 1240102 with `TZ=UTC` and 1240103 with\n  `TZ=Asia/Shanghai`');
    const script = `
      const { NodeCompiler } = require(${JSON.stringify(ROOT)});
      const c = new NodeCompiler('D: DATE;');
      c.Compile();
      c.SetData([{ c: 1, t: Date.UTC(2024, 0, 2, 23, 30) }]);
      const date = () => JSON.parse(c.Run()).out_vars[0].datas[0];
      const first = date();
      process.env.TZ = process.env.TZ === 'UTC' ? 'Asia/Shanghai' : 'UTC';
      console.log(first, date());`;
    assert.strictEqual(node(['-e', script], { env: { ...process.env, TZ: 'UTC' } }).stdout, '1240102 1240103\n');
    assert.strictEqual(node(['-e', script], { env: { ...process.env, TZ: 'Asia/Shanghai' } }).stdout, '1240103 1240102\n');
  });
});

test('a variable used before it is assigned: empty on the first Run, then the last Run\'s value', () => {
  shown('`X: Y; Y: C;`');
  shown('the line `Can not found var : Y` goes\n  to standard output');
  shown('Assign a variable before using it (`Y: C; X: Y;`)');
  const script = `
    const { NodeCompiler } = require(${JSON.stringify(ROOT)});
    const bars = (n) => Array.from({ length: n }, (_, i) => ({ c: i + 1 }));
    const seen = [];
    for (const formula of ['X: Y; Y: C;', 'Y: C; X: Y;']) {
      const c = new NodeCompiler(formula);
      c.Compile();
      const x = () => JSON.parse(c.Run()).out_vars.find((v) => v.name === 'X').datas;
      c.SetData(bars(3));
      const runs = [x(), x()];
      c.SetData(bars(5));
      runs.push(x(), x());
      c.Compile();
      runs.push(x());
      seen.push(runs);
    }
    process.stderr.write(JSON.stringify(seen));`;
  const run = node(['-e', script]);
  assert.strictEqual(run.status, 0, run.stderr);
  // One line for each first Run after a Compile.
  assert.strictEqual(run.stdout, 'Can not found var : Y\n'.repeat(2));
  const five = [1, 2, 3, 4, 5];
  assert.deepStrictEqual(JSON.parse(run.stderr), [
    [[], [1, 2, 3], [1, 2, 3], five, []],
    [[1, 2, 3], [1, 2, 3], five, five, five],
  ]);
});

describe('loading the module in threads and processes', () => {
  test('the first thread to load it can use it; every later load gets ERR_DLOPEN_FAILED', () => {
    shown('`Error: Module did not self-register` (code `ERR_DLOPEN_FAILED`)');
    const script = `
      const { Worker, isMainThread, parentPort } = require('worker_threads');
      const load = () => {
        try {
          const { NodeCompiler } = require(${JSON.stringify(ROOT)});
          const c = new NodeCompiler('X: C;');
          c.Compile();
          return c.Run().startsWith('{"out_vars"') ? 'ok' : 'bad run';
        } catch (e) {
          return e.code + ' ' + /Module did not self-register/.test(e.message);
        }
      };
      // Each worker has exited before the next load: the module stays loaded anyway.
      const inWorker = () => new Promise((resolve) => {
        let said;
        new Worker(__filename).once('message', (m) => { said = m; }).once('exit', () => resolve(said));
      });
      if (!isMainThread) parentPort.postMessage(load());
      else (async () => {
        const order = process.argv[2];
        const seen = [];
        if (order === 'main first') seen.push(load(), await inWorker());
        if (order === 'worker first') seen.push(await inWorker(), load(), await inWorker());
        if (order === 'workers in turn') seen.push(await inWorker(), await inWorker());
        if (order === 'cache cleared') {
          seen.push(load());
          for (const key of Object.keys(require.cache)) delete require.cache[key];
          seen.push(load());
        }
        console.log(JSON.stringify(seen));
      })();`;
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'readme-threads-'));
    const file = path.join(dir, 'load.js');
    fs.writeFileSync(file, script);
    const failed = 'ERR_DLOPEN_FAILED true';
    // [order of the loads, what each gives]
    const cases = [
      ['main first', ['ok', failed]],
      ['worker first', ['ok', failed, failed]],
      ['workers in turn', ['ok', failed]],
      ['cache cleared', ['ok', failed]],
    ];
    try {
      for (const [order, expected] of cases) {
        const run = node([file, order]);
        assert.strictEqual(run.status, 0, run.stderr);
        assert.deepStrictEqual(JSON.parse(run.stdout), expected, order);
      }
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  test('node --test runs each file in its own process, so every file can load it', () => {
    shown('`node --test`, which runs each test file in its own process');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'readme-node-test-'));
    try {
      for (const name of ['a', 'b']) {
        fs.writeFileSync(path.join(dir, `${name}.test.js`), `
          const { test } = require('node:test');
          test('${name} loads the module', () => {
            const { NodeCompiler } = require(${JSON.stringify(ROOT)});
            if (new NodeCompiler('X: C;').Compile() !== '') throw new Error('no compile');
          });`);
      }
      const env = { ...process.env };
      delete env.NODE_TEST_CONTEXT; // a runner of its own, not a child of this one
      const run = node(['--test', dir], { env });
      assert.strictEqual(run.status, 0, run.stdout + run.stderr);
      assert.match(run.stdout, /# pass 2/);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe('the size of a result', () => {
  const perBar = (formula, bars) => {
    const length = (n) => compiled(formula, bars.slice(0, n)).Run().length;
    return (length(bars.length) - length(1)) / (bars.length - 1);
  };
  // Prices of three digits; every bar drawn (close above open) or none.
  const bars = (drawn) => Array.from({ length: 100 }, (_, i) =>
    ({ o: 110 + (i % 50), h: 170, l: 105, c: (drawn ? 111.25 : 109.5) + (i % 50), v: 1, t: 0 }));

  test('bytes a bar of a series and of drawings', () => {
    shown('about 11 bytes for a price such as `101.250000,`, 15 for the marker');
    shown('39 bytes a drawn bar and 43 an undrawn one for `DRAWTEXT`, 62 for `DRAWKLINE`, 79 and 87 for `STICKLINE`');
    assert.strictEqual(perBar('X: C*0+101.25;', bars(true)), 11);
    assert.strictEqual(perBar('X: MA(C, 1000);', bars(true)), 15);
    // [drawing, bytes a drawn bar, bytes an undrawn one]
    const drawings = [
      ["DRAWTEXT(C>O, L, 'B');", 39, 43],
      ['DRAWKLINE(H, O, L, C);', 62, 62],
      ['STICKLINE(C>O, O, C, 0.8, 0);', 79, 87],
    ];
    for (const [formula, drawn, undrawn] of drawings) {
      assert.deepStrictEqual([perBar(formula, bars(true)), perBar(formula, bars(false))], [drawn, undrawn], formula);
    }
  });

  test('the longest result is the engine\'s longest string; one more byte throws a RangeError', () => {
    const { MAX_STRING_LENGTH } = require('buffer').constants;
    shown('2^29 − 24 = 536,870,888 on 64-bit Node.js 20');
    shown('`RangeError: result text is longer than the longest string`');
    if (os.arch() === 'x64' || os.arch() === 'arm64') assert.strictEqual(MAX_STRING_LENGTH, 2 ** 29 - 24);
    // Twenty outputs of 1e300, 308 characters each, come near the limit in
    // some 87,000 bars.
    const compiler = compiled(Array.from({ length: 20 }, (_, i) => `X${i}:C;`).join(''));
    const bar = { c: 1e300 };
    const length = (n) => (compiler.SetData(new Array(n).fill(bar)), compiler.Run().length);
    const one = length(1);
    const step = length(2) - one;
    const most = 1 + Math.floor((MAX_STRING_LENGTH - one) / step);
    assert.ok(most < 100000, `${most} bars`);
    assert.ok(length(most) <= MAX_STRING_LENGTH);
    compiler.SetData(new Array(most + 1).fill(bar));
    assert.throws(() => compiler.Run(), { name: 'RangeError', message: 'result text is longer than the longest string' });
    assert.strictEqual(length(1), one);
  });
});

describe('npm test without CMake or GoogleTest', () => {
  const empty = fs.mkdtempSync(path.join(os.tmpdir(), 'readme-no-cmake-'));
  // A cmake that configures as a machine without GoogleTest does.
  const noGtest = fs.mkdtempSync(path.join(os.tmpdir(), 'readme-no-gtest-'));
  for (const tool of ['cmake', 'ctest']) {
    fs.writeFileSync(path.join(noGtest, tool), `#!/bin/sh
[ "$1" = --version ] && { echo "${tool} version 3.25.1"; exit 0; }
echo 'CMake Error at FindPackageHandleStandardArgs.cmake:230 (message):' >&2
echo '  Could NOT find GTest (missing: GTEST_LIBRARY GTEST_INCLUDE_DIR GTEST_MAIN_LIBRARY)' >&2
exit 1
`, { mode: 0o755 });
  }
  // [PATH, what the message names first]
  const cases = [
    [empty, 'npm test: cmake is not on PATH.'],
    [noGtest, 'npm test: CMake did not find GoogleTest.'],
  ];
  for (const [dir, first] of cases) {
    test(first, { skip: process.platform === 'win32' ? 'a shell script stands in for cmake' : false }, () => {
      shown('`node --test test/`');
      const run = node([path.join('scripts', 'test.js')], { env: { ...process.env, PATH: dir } });
      assert.strictEqual(run.status, 1);
      assert.ok(run.stderr.includes(first), run.stderr);
      for (const text of ['node --test test/', 'apt-get install cmake libgtest-dev', 'brew install cmake googletest']) {
        assert.ok(run.stderr.includes(text), `${text} not in:\n${run.stderr}`);
      }
    });
  }
  after(() => {
    for (const dir of [empty, noGtest]) fs.rmSync(dir, { recursive: true, force: true });
  });
});
