#!/usr/bin/env node
// `npm install` step: builds build/Release/addon.node with the node-gyp that
// ships inside npm. When the running Node.js has its own headers installed
// beside it (<prefix>/include/node/node.h, the same version), node-gyp is
// pointed at them with --nodedir so nothing is downloaded; otherwise
// node-gyp's default (its header cache, downloading when empty) applies.
'use strict';

const fs = require('fs');
const path = require('path');
const { step } = require('./step');

const prefix = path.dirname(path.dirname(process.execPath));

function findNodeGyp() {
  const candidates = [];
  // npm sets this for the scripts it runs.
  if (process.env.npm_config_node_gyp) candidates.push(process.env.npm_config_node_gyp);
  // Otherwise the copy inside npm's own folder.
  const npmCli = process.env.npm_execpath;
  if (npmCli) {
    candidates.push(path.join(path.dirname(npmCli), '..', 'node_modules', 'node-gyp', 'bin', 'node-gyp.js'));
  }
  candidates.push(
    path.join(prefix, 'lib', 'node_modules', 'npm', 'node_modules', 'node-gyp', 'bin', 'node-gyp.js'),
    path.join(path.dirname(process.execPath), 'node_modules', 'npm', 'node_modules', 'node-gyp', 'bin', 'node-gyp.js'),
  );
  for (const candidate of candidates) {
    if (candidate && fs.existsSync(candidate)) return candidate;
  }
  try {
    return require.resolve('node-gyp/bin/node-gyp.js');
  } catch {
    return null;
  }
}

// Whether prefix/include/node holds headers of exactly this Node.js.
function localHeadersMatch() {
  const dir = path.join(prefix, 'include', 'node');
  try {
    if (!fs.existsSync(path.join(dir, 'node.h'))) return false;
    const text = fs.readFileSync(path.join(dir, 'node_version.h'), 'utf8');
    const part = (name) => (text.match(new RegExp(`#define ${name} (\\d+)`)) || [])[1];
    const version = `${part('NODE_MAJOR_VERSION')}.${part('NODE_MINOR_VERSION')}.${part('NODE_PATCH_VERSION')}`;
    return version === process.versions.node;
  } catch {
    return false;
  }
}

const nodeGyp = findNodeGyp();
if (!nodeGyp) {
  console.error('addon: node-gyp not found (it ships with npm); cannot build the module');
  process.exit(1);
}
const args = [nodeGyp, 'rebuild', '--jobs=max'];
if (localHeadersMatch()) {
  args.push(`--nodedir=${prefix}`);
  console.log(`addon: building against the Node.js headers in ${path.join(prefix, 'include', 'node')}`);
}
step(process.execPath, args);
