// Demo: a moving-average crossing study over the bundled S&P 500 daily bars
// (Samples/data/sp500.csv). Prints each output's name and last values, and
// how many bars each drawing marks.
'use strict';

const fs = require('fs');
const path = require('path');
const { NodeCompiler } = require('..');

const formula = `
MA5: MA(C, 5), COLORRED;
MA20: MA(C, 20), COLORBLUE;
GOLDEN: CROSS(MA5, MA20);
DEAD: CROSS(MA20, MA5);
DRAWTEXT(GOLDEN, L * 0.98, 'B');
DRAWTEXT(DEAD, H * 1.02, 'S');
`;

// date,open,high,low,close,adjclose,volume
const lines = fs.readFileSync(path.join(__dirname, 'data', 'sp500.csv'), 'utf8').trim().split('\n');
const bars = lines.slice(1).map((line) => {
  const [date, open, high, low, close, , volume] = line.split(',');
  return { t: Date.parse(date), o: +open, h: +high, l: +low, c: +close, v: +volume };
});

const study = new NodeCompiler(formula);
const error = study.Compile();
if (error !== '') throw new Error(`compile error: ${error}`);
study.SetPeriod(1440); // daily bars
study.SetData(bars);

const result = JSON.parse(study.Run());
if (!result.out_vars) throw new Error(`run error: ${JSON.stringify(result)}`);

const NO_VALUE = -100000;
const first = lines[1].split(',')[0];
const last = lines[lines.length - 1].split(',')[0];
console.log(`S&P 500 daily, ${bars.length} bars, ${first} to ${last}`);
for (const out of result.out_vars) {
  const label = (out.name || out.draw.draw_name).padEnd(8);
  const props = out.properties.length ? `  [${out.properties.join(', ')}]` : '';
  if (out.draw.draw_name) {
    const marked = [];
    out.draw.draw_positions.forEach((p, i) => p.price !== NO_VALUE && marked.push(i));
    const lastDate = marked.length ? `, last on ${lines[marked[marked.length - 1] + 1].split(',')[0]}` : '';
    console.log(`${label} '${out.draw.draw_text}' at ${marked.length} bars${lastDate}${props}`);
  } else {
    const tail = out.datas.slice(-3).map((v) => (v === NO_VALUE ? '-' : v.toFixed(2)));
    console.log(`${label} ... ${tail.join('  ')}${props}`);
  }
}
