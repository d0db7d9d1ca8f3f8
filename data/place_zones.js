#!/usr/bin/env node
// Time zones of many points at once, for generate_world_db.py.
//
// stdin:  one point a line, "latitude longitude" in degrees (north and east
//         positive), as decimal numbers.
// stdout: one line for each input line, in the same order: the IANA zone ids
//         that the boundary data gives for that point, separated by spaces,
//         in the order the package returns them. Choosing among several is
//         the generator's business, so that all of its rules sit in one place.
//
// The comprehensive product ("geo-tz/all") and not the package's default one,
// which merges zones that have kept the same clocks since 1970 (Oslo becomes
// Europe/Berlin, Kuwait Asia/Riyadh): users look for their own place's zone
// name, and the program computes dates before 1970 too.
'use strict';

const fs = require('fs');
const { find } = require('geo-tz/all');

function fail(message) {
  process.stderr.write(`place_zones.js: ${message}\n`);
  process.exit(1);
}

function main() {
  const text = fs.readFileSync(0, 'utf8');
  const lines = text.split('\n');
  if (lines[lines.length - 1] === '') {
    lines.pop();
  }
  const out = new Array(lines.length);
  for (let i = 0; i < lines.length; i++) {
    const fields = lines[i].split(' ');
    const lat = Number(fields[0]);
    const lng = Number(fields[1]);
    if (fields.length !== 2 || fields[0] === '' || fields[1] === '' ||
        !Number.isFinite(lat) || !Number.isFinite(lng) ||
        Math.abs(lat) > 90 || Math.abs(lng) > 180) {
      fail(`line ${i + 1}: expected "latitude longitude", got ${JSON.stringify(lines[i])}`);
    }
    const ids = find(lat, lng);
    for (const id of ids) {
      // The generator splits on spaces; an id never holds one, but a
      // package update must not make it shift every later line silently.
      if (!/^[A-Za-z0-9_+\-/]+$/.test(id)) {
        fail(`line ${i + 1}: unexpected zone id ${JSON.stringify(id)}`);
      }
    }
    out[i] = ids.join(' ');
  }
  // Writes to a pipe are synchronous on Linux and finish before exit.
  process.stdout.write(out.length ? out.join('\n') + '\n' : '');
}

main();
