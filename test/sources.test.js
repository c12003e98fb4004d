// Files that scripts/gen-sources.js makes from the tree: binding.gyp builds
// the sources listed in sources.gypi, and the factory includes every
// function class through strategy_classes.h. A list that misses a file
// leaves part of the library out of the module (or fails to find it).
// The name lists made from the rows are checked by the C++ tests
// (tests/strategy/name_lists_test.cpp).
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { render, target, renderClasses, classesTarget } = require('../scripts/gen-sources.js');

test('sources.gypi lists every Source/**/*.cpp (run npm run gen-sources)', () => {
  assert.strictEqual(fs.readFileSync(target, 'utf8'), render());
});

test('strategy_classes.h includes every Source/strategy/<family>/*_strategy.h (run npm run gen-sources)', () => {
  assert.strictEqual(fs.readFileSync(classesTarget, 'utf8'), renderClasses());
});
