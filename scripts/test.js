#!/usr/bin/env node
// `npm test`: the C++ tests (CMake build in build-cmake/, then CTest) and the
// JavaScript tests of test/ (node --test) against the module that
// `npm install` built. Without CMake or GoogleTest it stops before building
// and says how to run the JavaScript tests alone and what to install.
'use strict';

const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { root, step } = require('./step');

const jobs = String(Math.max(1, os.cpus().length));
const buildDir = path.join(root, 'build-cmake');

function missing(what) {
  console.error(`npm test: ${what}.
npm test builds and runs the C++ tests (CMake and GoogleTest) before the JavaScript tests.
  The JavaScript tests alone:   node --test test/
  To run everything, install CMake and GoogleTest:
    Debian, Ubuntu:  apt-get install cmake libgtest-dev
    macOS:           brew install cmake googletest
    Windows:         winget install Kitware.CMake, and vcpkg install gtest
                     (with CMAKE_TOOLCHAIN_FILE set to vcpkg's scripts/buildsystems/vcpkg.cmake)`);
  process.exit(1);
}

for (const tool of ['cmake', 'ctest']) {
  const probe = spawnSync(tool, ['--version'], { stdio: 'ignore' });
  if (probe.error) {
    missing(probe.error.code === 'ENOENT' ? `${tool} is not on PATH` : `${tool} cannot be run (${probe.error.code})`);
  }
}

// The configure step's errors are kept to tell a missing GoogleTest apart.
console.log(`> cmake -S ${root} -B ${buildDir} -DCMAKE_BUILD_TYPE=Release`);
const configure = spawnSync('cmake', ['-S', root, '-B', buildDir, '-DCMAKE_BUILD_TYPE=Release'], {
  cwd: root,
  stdio: ['inherit', 'inherit', 'pipe'],
  encoding: 'utf8',
});
process.stderr.write(configure.stderr || '');
if (configure.status !== 0) {
  if (/GTest/.test(configure.stderr || '')) missing('CMake did not find GoogleTest');
  process.exit(configure.status === null ? 1 : configure.status);
}
step('cmake', ['--build', buildDir, '--parallel', jobs]);
step('ctest', ['--test-dir', buildDir, '--output-on-failure', '-j', jobs]);
step(process.execPath, ['--test', 'test/']);
