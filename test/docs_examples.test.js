// Runs every example of docs/functions.md and docs/language.md through the
// module and fails, naming the file and line, where the printed output is not
// what the formula gives. How an example is written is told at the top of
// docs/functions.md ("How to read the examples"); this file reads exactly that.
'use strict';

// The date functions read the process's time zone; the docs assume UTC.
process.env.TZ = 'UTC';

const { describe, test } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { NodeCompiler } = require('..');

const root = path.join(__dirname, '..');
const DOCS = ['docs/functions.md', 'docs/language.md'];
const MARKER = -100000;
const LIST_KEYS = ['draw_kline_datas', 'draw_positions', 'part_lines', 'draw_numbers', 'draw_sls', 'stick_lines'];

// ---- reading the docs ----

// Splits at `separator` where it stands outside code spans, quotes, braces
// and parentheses.
function splitTop(text, separator) {
  const parts = [];
  let depth = 0;
  let quote = null;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    if (quote) {
      if (ch === quote) quote = null;
      continue;
    }
    if (ch === '`' || ch === '"') quote = ch;
    else if (ch === '{' || ch === '(') depth++;
    else if (ch === '}' || ch === ')') depth--;
    else if (depth === 0 && text.startsWith(separator, i)) {
      parts.push(text.slice(start, i));
      start = i + separator.length;
      i += separator.length - 1;
    }
  }
  parts.push(text.slice(start));
  return parts;
}

// One value of a bar property as the docs write it.
function barValue(key, text) {
  if (text === 'M') return MARKER;
  if (text === 'NaN') return NaN;
  if (text === 'Infinity') return Infinity;
  if (text === 'null') return null;
  if (text === 'true') return true;
  const quoted = /^'(.*)'$/.exec(text);
  if (quoted) return quoted[1];
  const date = /^(\d{4}-\d\d-\d\d)(?: (\d\d:\d\d(?::\d\d)?))?$/.exec(text);
  if (key === 't' && date) return Date.parse(`${date[1]}T${date[2] || '00:00'}Z`);
  const number = Number(text);
  if (text === '' || Number.isNaN(number)) throw new Error(`bad bar value "${text}" for ${key}`);
  return number;
}

function barsFromColumns(columns) {
  const count = columns[0].values.length;
  const bars = Array.from({ length: count }, () => ({}));
  for (const { key, values } of columns) {
    if (values.length !== count) throw new Error(`bar column ${key} has ${values.length} values, not ${count}`);
    values.forEach((text, i) => {
      if (text !== 'absent') bars[i][key] = barValue(key, text);
    });
  }
  return bars;
}

// "4 bars", "no bars", or "c = 1, 2, M; v = 3, 3, 3".
function parseBars(written, current) {
  if (written === 'no bars') return [];
  const first = /^(\d+) bars?$/.exec(written);
  if (first) {
    if (Number(first[1]) > current.length) throw new Error(`only ${current.length} bars to take ${written} from`);
    return current.slice(0, Number(first[1]));
  }
  const columns = splitTop(written, '; ').map((part) => {
    const m = /^([a-z]+) = (.+)$/.exec(part);
    if (!m) throw new Error(`bad bars "${written}"`);
    return { key: m[1], values: splitTop(m[2], ', ') };
  });
  return barsFromColumns(columns);
}

// A result as the docs print it: an error, or outputs with their values,
// drawing parts and properties.
function parseResult(text) {
  const error = /^error (\d+) at line (\d+), column (\d+): `(.*)`$/.exec(text);
  if (error) {
    return { error: { code: Number(error[1]), line: Number(error[2]), column: Number(error[3]), desc: error[4] } };
  }
  if (text === 'no output') return { outputs: [], letters: {} };
  const outputs = [];
  const letters = {};
  let current = null;
  for (let segment of splitTop(text, '; ')) {
    const named = /^([^\s:`{"]+): (.+)$/.exec(segment);
    if (named || !current) {
      current = { name: named ? named[1] : undefined, values: [], draw: null, properties: [] };
      outputs.push(current);
      if (named) segment = named[2];
    }
    let m;
    const draw = () => (current.draw = current.draw || { type: '0', text: '', lists: {} });
    if (segment === 'empty') current.values = [];
    else if (segment === 'no entries') draw();
    else if ((m = /^properties (.+)$/.exec(segment))) {
      current.properties = splitTop(m[1], ', ').map((p) => {
        const code = /^`(.*)`$/.exec(p);
        if (!code) throw new Error(`a property is written in backticks: ${p}`);
        return code[1];
      });
    } else if ((m = /^draw_type (-?\d+)$/.exec(segment))) draw().type = m[1];
    else if ((m = /^draw_text (".*")$/.exec(segment))) draw().text = JSON.parse(m[1]);
    else if ((m = /^(\w+) (\{.*\})$/.exec(segment)) && LIST_KEYS.includes(m[1])) {
      draw().lists[m[1]] = splitTop(m[2], ', ').map((entry) => {
        const inner = /^\{(.*)\}$/.exec(entry);
        if (!inner) throw new Error(`bad entry ${entry}`);
        return splitTop(inner[1], ', ').map(valueToken);
      });
    } else if ((m = /^([a-z]) from (-?\d+) to (-?\d+)$/.exec(segment))) {
      letters[m[1]] = [Number(m[2]), Number(m[3])];
    } else current.values = splitTop(segment, ', ').map(valueToken);
  }
  return { outputs, letters };
}

// A printed value: a number in its short form, M, null, "A to B" (a whole
// number in that range), one lower-case letter (the same whole number
// wherever it stands), or a text in double quotes.
function valueToken(text) {
  if (text === '-100000') return 'M';
  if (/^".*"$/.test(text)) return text;
  const range = /^(-?\d+) to (-?\d+)$/.exec(text);
  if (range) return { from: Number(range[1]), to: Number(range[2]) };
  if (/^[a-z]$/.test(text)) return { letter: text };
  if (text === 'M' || text === 'null' || /^-?\d+(\.\d*[1-9])?$/.test(text)) return text;
  throw new Error(`"${text}" is not a value as the docs print them`);
}

// `FORMULA` [over BARS] [with period N] [with TZ=ZONE] → RESULT
function parseExample(text, bars) {
  const m = /^`([^`]+)`(?: over (.+?))?(?: with period (-?\d+))?(?: with TZ=(\S+))? → (.+)$/.exec(text.trim());
  if (!m) throw new Error(`not an example: ${text}`);
  return {
    formula: m[1],
    bars: m[2] === undefined ? bars : parseBars(m[2], bars),
    period: m[3] === undefined ? undefined : Number(m[3]),
    tz: m[4],
    printed: m[5],
    expected: parseResult(m[5]),
  };
}

// The examples in one table cell, list item or line of text: the whole cell
// or item when its first code span is an example's formula (several joined
// by <br>), else each "(`...` → ...)" in it.
function examplesIn(unit, whole) {
  const text = unit.trim();
  if (whole && /^`[^`]+`(?: over | with | → )/.test(text)) return text.split('<br>').map((t) => t.trim());
  const found = [];
  let from = 0;
  for (;;) {
    const start = text.indexOf('(`', from);
    if (start < 0) return found;
    let depth = 0;
    let quote = null;
    let end = start;
    for (; end < text.length; end++) {
      const ch = text[end];
      if (quote) {
        if (ch === quote) quote = null;
      } else if (ch === '`' || ch === '"') quote = ch;
      else if (ch === '(') depth++;
      else if (ch === ')' && --depth === 0) break;
    }
    const inner = text.slice(start + 1, end);
    if (inner.includes(' → ')) found.push(inner);
    from = end + 1;
  }
}

function tableCells(line) {
  return line
    .trim()
    .replace(/^\||\|$/g, '')
    .split(/(?<!\\)\|/)
    .map((cell) => cell.replace(/\\\|/g, '|').trim());
}

// Everything the test runs in one markdown text: examples and ```js blocks.
// A fault in how an example is written fails the reading, with its line.
function readDoc(file, text) {
  const lines = text.split('\n');
  const examples = [];
  const blocks = [];
  let docBars = null;
  let bars = [];
  for (let i = 0; i < lines.length; i++) {
    const line = lines[i];
    const where = `${file}:${i + 1}`;
    try {
      const fence = /^```(\S*)$/.exec(line);
      if (fence) {
        const start = i;
        while (++i < lines.length && lines[i] !== '```');
        const code = lines.slice(start + 1, i).join('\n');
        if (fence[1] === 'js') blocks.push({ where, code });
        continue;
      }
      if (line.startsWith('## ')) bars = docBars || [];
      if (/^\| bar \|/.test(line)) {
        const keys = tableCells(line).slice(1);
        const rows = [];
        for (i += 2; i < lines.length && lines[i].startsWith('|'); i++) rows.push(tableCells(lines[i]).slice(1));
        i--;
        bars = barsFromColumns(keys.map((key, k) => ({ key, values: rows.map((row) => row[k]) })));
        if (!docBars) docBars = bars;
        continue;
      }
      const barsLine = /^Bars: (.+?)\.?$/.exec(line);
      if (barsLine) {
        bars = parseBars(barsLine[1], bars);
        continue;
      }
      const item = /^\s*- (.*)$/.exec(line);
      const table = line.startsWith('|');
      const units = table ? tableCells(line) : [item ? item[1] : line];
      const found = units.flatMap((unit) => examplesIn(unit, table || item));
      const arrows = (line.match(/→/g) || []).length;
      if (arrows !== found.length) throw new Error(`${arrows} arrows but ${found.length} examples read`);
      for (const text of found) examples.push({ where, text, ...parseExample(text, bars) });
    } catch (e) {
      throw new Error(`${where}: ${e.message}`);
    }
  }
  return { examples, blocks };
}

// ---- running ----

// JSON text to objects, every number kept as the text the module wrote, in
// an object of its own ({ '#': '1.500000' }) so that it is never taken for a text.
function parseKeepingNumbers(text) {
  let out = '';
  for (let i = 0; i < text.length; ) {
    const ch = text[i];
    if (ch === '"') {
      let j = i + 1;
      while (text[j] !== '"') j += text[j] === '\\' ? 2 : 1;
      out += text.slice(i, j + 1);
      i = j + 1;
    } else if (ch === '-' || (ch >= '0' && ch <= '9')) {
      let j = i + 1;
      while (j < text.length && /[0-9.eE+-]/.test(text[j])) j++;
      out += `{"#":${JSON.stringify(text.slice(i, j))}}`;
      i = j;
    } else {
      out += ch;
      i++;
    }
  }
  return JSON.parse(out);
}

// The short form the docs print: trailing zeros dropped, M for the marker.
function short(number) {
  if (number === null) return 'null';
  const raw = number['#'];
  if (raw === '-100000.000000') return 'M';
  return raw.includes('.') ? raw.replace(/0+$/, '').replace(/\.$/, '') : raw;
}

function run(example) {
  if (example.tz) process.env.TZ = example.tz;
  try {
    const compiler = new NodeCompiler(example.formula);
    const compiled = compiler.Compile();
    if (compiled !== '') return compiled;
    compiler.SetData(example.bars);
    if (example.period !== undefined) compiler.SetPeriod(example.period);
    return compiler.Run();
  } finally {
    process.env.TZ = 'UTC';
  }
}

// The module's JSON text in the same form as parseResult gives.
function actualResult(text) {
  const json = parseKeepingNumbers(text);
  if (json.err_code !== undefined) {
    const [code, line, column] = [json.err_code, json.line, json.column].map((n) => Number(n['#']));
    return { error: { code, line, column, desc: json.desc } };
  }
  return {
    outputs: json.out_vars.map((v) => {
      const d = v.draw;
      const lists = {};
      for (const key of LIST_KEYS) {
        if (d[key].length) {
          lists[key] = d[key].map((entry) =>
            Object.values(entry).map((x) => (typeof x === 'string' ? JSON.stringify(x) : short(x))),
          );
        }
      }
      const type = d.draw_type['#'];
      const drawn = d.draw_name !== '' || d.draw_text !== '' || type !== '0' || Object.keys(lists).length;
      return {
        name: v.name,
        values: v.datas.map(short),
        draw: drawn ? { name: d.draw_name, type, text: d.draw_text, lists } : null,
        properties: v.properties,
      };
    }),
  };
}

// A result in the form the docs print it.
function render(result) {
  if (result.error) {
    const e = result.error;
    return `error ${e.code} at line ${e.line}, column ${e.column}: \`${e.desc}\``;
  }
  if (!result.outputs.length) return 'no output';
  const token = (t) => (typeof t === 'string' ? t : t.letter || `${t.from} to ${t.to}`);
  const named = result.outputs.length > 1;
  return result.outputs
    .map((o) => {
      const parts = [];
      if (o.values.length || !o.draw) parts.push(o.values.length ? o.values.map(token).join(', ') : 'empty');
      if (o.draw) {
        if (o.draw.type !== '0') parts.push(`draw_type ${o.draw.type}`);
        if (o.draw.text !== '') parts.push(`draw_text ${JSON.stringify(o.draw.text)}`);
        const keys = Object.keys(o.draw.lists);
        for (const key of keys) parts.push(`${key} ${o.draw.lists[key].map((e) => `{${e.map(token).join(', ')}}`).join(', ')}`);
        if (!keys.length) parts.push('no entries');
      }
      if (o.properties.length) parts.push(`properties ${o.properties.map((p) => `\`${p}\``).join(', ')}`);
      return `${named ? `${o.name}: ` : ''}${parts.join('; ')}`;
    })
    .join('; ');
}

function sameTokens(expected, actual, bound) {
  if (expected.length !== actual.length) return false;
  return expected.every((e, i) => {
    const a = actual[i];
    if (typeof e === 'string') return e === a;
    if (!/^-?\d+$/.test(a)) return false;
    const n = Number(a);
    if (e.letter) {
      if (bound[e.letter] === undefined) bound[e.letter] = n;
      return bound[e.letter] === n;
    }
    return n >= e.from && n <= e.to;
  });
}

// Whether the module's result is the one printed; the printed one names
// outputs only where it wants them checked.
function matches(expected, actual) {
  if (expected.error || actual.error) return JSON.stringify(expected.error) === JSON.stringify(actual.error);
  if (expected.outputs.length !== actual.outputs.length) return false;
  const bound = {};
  const ok = expected.outputs.every((e, i) => {
    const a = actual.outputs[i];
    if (e.name !== undefined && e.name !== a.name) return false;
    if (!sameTokens(e.values, a.values, bound)) return false;
    if (JSON.stringify(e.properties) !== JSON.stringify(a.properties)) return false;
    if (!e.draw || !a.draw) return !e.draw && !a.draw;
    if (a.draw.name !== a.name || e.draw.type !== a.draw.type || e.draw.text !== a.draw.text) return false;
    const keys = new Set([...Object.keys(e.draw.lists), ...Object.keys(a.draw.lists)]);
    return [...keys].every((key) => {
      const el = e.draw.lists[key] || [];
      const al = a.draw.lists[key] || [];
      return el.length === al.length && el.every((entry, k) => sameTokens(entry, al[k], bound));
    });
  });
  return (
    ok &&
    Object.entries(expected.letters).every(([letter, [from, to]]) => bound[letter] >= from && bound[letter] <= to)
  );
}

function check(example) {
  const actual = actualResult(run(example));
  assert.ok(
    matches(example.expected, actual),
    `${example.where} \`${example.formula}\`\n  printed: ${example.printed}\n  runs to: ${render(actual)}`,
  );
}

function runBlock(block) {
  const local = (name) => (name === 'formula-addon' ? require('..') : require(name));
  new Function('require', block.code)(local);
}

// ---- the tests ----

for (const file of DOCS) {
  let read;
  try {
    read = readDoc(file, fs.readFileSync(path.join(root, file), 'utf8'));
  } catch (e) {
    test(`${file} can be read`, () => assert.fail(e.message));
    continue;
  }
  const { examples, blocks } = read;
  describe(file, () => {
    test('has examples', () => assert.ok(examples.length > 0));
    for (const example of examples) test(`${example.where} ${example.formula}`, () => check(example));
    for (const block of blocks) test(`${block.where} js block`, () => runBlock(block));
  });
}

// The reader itself: a wrong print, an unread arrow or a wrong block must fail.
describe('the docs reader', () => {
  const page = (body) => `# t\n\n| bar | c | o |\n|---|---|---|\n| 0 | 1 | 2 |\n| 1 | 3 | 1 |\n\n${body}\n`;
  // [what is wrong, markdown, part of the failure message]
  const faults = [
    ['a value', '- `X: C;` → 1, 4', 'runs to: 1, 3'],
    ['the marker', '- `X: REF(C,1);` → 0, 1', 'runs to: M, 1'],
    ['a shortened number', '- `X: C/3;` → 0.33, 1', 'runs to: 0.333333, 1'],
    ['a missing property', '- `X: C, COLORRED;` → 1, 3', "properties `COLORRED`"],
    ['an error column', '- `X: C` → error 10007 at line 1, column 2: `C`', 'column 3'],
    ['a range', '- `X: RAND(2);` → 3 to 9, 3 to 9', 'printed: 3 to 9'],
    ['a letter that changes', '- `X: C;` → n, n; n from 1 to 9', 'runs to: 1, 3'],
    ['a drawing entry', '| `PARTLINE(C>O,C);` → draw_positions {1, 0}, {M, 0} |', 'draw_positions {M, 0}, {3, 0}'],
    ['other bars', '- `X: C;` over c = 5 → 6', 'runs to: 5'],
  ];
  for (const [label, body, message] of faults) {
    test(`fails on ${label}`, () => {
      const [example] = readDoc('fixture.md', page(body)).examples;
      assert.throws(() => check(example), (e) => e.message.includes('fixture.md:8') && e.message.includes(message));
    });
  }

  test('an arrow outside an example fails the reading', () => {
    assert.throws(() => readDoc('fixture.md', page('C → 5')), /fixture\.md:8: 1 arrows but 0 examples/);
  });

  test('a parenthesised example in a cell is read and passes', () => {
    const { examples } = readDoc('fixture.md', page('| a | empty for a number (`X: MA(5,2);` → empty) |'));
    assert.strictEqual(examples.length, 1);
    check(examples[0]);
  });

  test('a js block that asserts falsely fails', () => {
    const { blocks } = readDoc('fixture.md', page("```js\nrequire('node:assert').strictEqual(1, 2);\n```"));
    assert.throws(() => runBlock(blocks[0]), /Expected values to be strictly equal/);
  });
});
