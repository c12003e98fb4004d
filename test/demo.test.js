// The demo (npm start) runs over the bundled bars and prints every output.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { spawnSync } = require('child_process');

test('npm start prints the outputs and the drawings', () => {
  const run = spawnSync(process.execPath, [path.join(__dirname, '..', 'Samples', 'demo.js')], { encoding: 'utf8' });
  assert.strictEqual(run.status, 0, run.stderr);
  assert.match(run.stdout, /^S&P 500 daily, 326 bars, 2019-01-02 to 2020-04-17$/m);
  for (const name of ['MA5', 'MA20', 'GOLDEN', 'DEAD']) assert.match(run.stdout, new RegExp(`^${name} +\\.\\.\\. `, 'm'));
  assert.match(run.stdout, /^DRAWTEXT +'B' at \d+ bars/m);
  assert.match(run.stdout, /^DRAWTEXT +'S' at \d+ bars/m);
});
