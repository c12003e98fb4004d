// Loads the native module built by `npm install` (node-gyp, binding.gyp).
'use strict';

const { NodeCompiler } = require('./build/Release/addon.node');

module.exports = { NodeCompiler };
