#!/usr/bin/env node
// `npm test`: the C++ tests (CMake build in build-cmake/, then CTest) and the
// JavaScript tests of test/ (node --test) against the module that
// `npm install` built.
'use strict';

const os = require('os');
const path = require('path');
const { root, step } = require('./step');

const jobs = String(Math.max(1, os.cpus().length));
const buildDir = path.join(root, 'build-cmake');

step('cmake', ['-S', root, '-B', buildDir, '-DCMAKE_BUILD_TYPE=Release']);
step('cmake', ['--build', buildDir, '--parallel', jobs]);
step('ctest', ['--test-dir', buildDir, '--output-on-failure', '-j', jobs]);
step(process.execPath, ['--test', 'test/']);
