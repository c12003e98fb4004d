#!/usr/bin/env node
// `npm run bench`: the C++ benchmarks (Google Benchmark, Release build in
// build-cmake/), then the JavaScript benchmarks of the module alone, its
// memory and time beside an earlier build, side by side with the indicator
// libraries, and the cost of a Run per streamed bar and per window length.
// Extra arguments go to the C++ benchmark (e.g.
// `npm run bench -- --benchmark_filter=Ma`).
'use strict';

const os = require('os');
const fs = require('fs');
const path = require('path');
const { root, step } = require('./step');

const jobs = String(Math.max(1, os.cpus().length));
const buildDir = path.join(root, 'build-cmake');

step('cmake', ['-S', root, '-B', buildDir, '-DCMAKE_BUILD_TYPE=Release']);
step('cmake', ['--build', buildDir, '--parallel', jobs, '--target', 'formula_bench']);
const cppBench = path.join(buildDir, 'formula_bench');
if (fs.existsSync(cppBench)) {
  step(cppBench, process.argv.slice(2));
} else {
  console.log('bench: Google Benchmark not installed (libbenchmark-dev); C++ benchmarks skipped');
}
step(process.execPath, [path.join('bench', 'node_bench.js')]);
// FORMULA_BASELINE (an earlier addon.node or its checkout) adds its figures beside these.
step(process.execPath, [path.join('bench', 'memory_bench.js')]);
step(process.execPath, ['--expose-gc', path.join('bench', 'compare.js')]);
step(process.execPath, [path.join('bench', 'run_cost.js')]);
