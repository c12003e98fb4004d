// The bars the JavaScript benches run over: a random walk from a fixed seed,
// so that every run, and every build it is compared with, sees the same bars.
// `minutes` apart from 2019-01-01; each close moves by up to ±swing/2 of the
// previous one, and high and low lie up to `spread` beyond open and close.
'use strict';

function randomBars(count, { minutes = 1, swing = 0.004, spread = 0.001, seed = 12345 } = {}) {
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  const bars = new Array(count);
  let close = 100;
  for (let i = 0; i < count; i++) {
    const open = close;
    close = Math.max(1, open * (1 + (random() - 0.5) * swing));
    const high = Math.max(open, close) * (1 + random() * spread);
    const low = Math.min(open, close) * (1 - random() * spread);
    bars[i] = { o: open, h: high, l: low, c: close, t: 1546300800000 + i * minutes * 60000, v: Math.round(random() * 1e6) };
  }
  return bars;
}

module.exports = { randomBars };
