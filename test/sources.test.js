// binding.gyp builds the sources listed in sources.gypi; the list must name
// every C++ file under Source/, or the module would miss (or fail to find)
// part of the library.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const { render, target } = require('../scripts/gen-sources.js');

test('sources.gypi lists every Source/**/*.cpp (run npm run gen-sources)', () => {
  assert.strictEqual(fs.readFileSync(target, 'utf8'), render());
});
