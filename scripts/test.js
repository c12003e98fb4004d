#!/usr/bin/env node
// `npm test`: the C++ tests (CMake build in build-cmake/, then CTest) and the
// JavaScript tests of test/ (node --test) against the module that
// `npm install` built.
'use strict';

const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const root = path.resolve(__dirname, '..');
const jobs = String(Math.max(1, os.cpus().length));
const buildDir = path.join(root, 'build-cmake');

function step(command, args) {
  console.log(`> ${command} ${args.join(' ')}`);
  const result = spawnSync(command, args, { cwd: root, stdio: 'inherit' });
  if (result.error) {
    console.error(`test: cannot run ${command}: ${result.error.message}`);
    process.exit(1);
  }
  if (result.status !== 0) process.exit(result.status === null ? 1 : result.status);
}

step('cmake', ['-S', root, '-B', buildDir, '-DCMAKE_BUILD_TYPE=Release']);
step('cmake', ['--build', buildDir, '--parallel', jobs]);
step('ctest', ['--test-dir', buildDir, '--output-on-failure', '-j', jobs]);
step(process.execPath, ['--test', 'test/']);
