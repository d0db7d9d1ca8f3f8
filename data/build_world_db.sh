#!/usr/bin/env bash
# Builds data/world.db from the pinned source packages when it is missing or
# was made from other inputs than the checked-out ones.
# Safe to run again and from any directory: it does only what is out of date,
# and an interrupted run leaves no half-written database behind.
set -euo pipefail
cd "$(dirname "$0")"

# What world.db is made from. Its stamp beside it holds their hash, so that a
# checkout that changes any of them (a new column, a new package) rebuilds a
# world.db that an earlier generator wrote, without anyone deleting it.
inputs=(generate_world_db.py place_zones.js country_list.txt package-lock.json)
want="$(sha256sum "${inputs[@]}" | sha256sum | cut -d' ' -f1)"

# npm ci empties node_modules first, so its stamp only exists after a whole
# install of the current lock.
lock_hash="$(sha256sum package-lock.json | cut -d' ' -f1)"
lock_stamp=node_modules/.orvanta-lock.sha256
if [ ! -f "$lock_stamp" ] || [ "$(cat "$lock_stamp")" != "$lock_hash" ]; then
  npm ci --ignore-scripts --no-audit --no-fund
  echo "$lock_hash" > "$lock_stamp"
fi

if [ ! -f world.db ] || [ ! -f world.db.stamp ] || [ "$(cat world.db.stamp)" != "$want" ]; then
  tmp="$(mktemp world.db.XXXXXX)"
  child=""
  cleanup() {
    if [ -n "$child" ]; then kill "$child" 2>/dev/null || true; wait "$child" 2>/dev/null || true; fi
    rm -f "$tmp" "$tmp-journal" "$tmp.stamp"
  }
  trap cleanup EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  # In the background so that a signal is handled at once, not after the
  # generator has finished.
  python3 generate_world_db.py --output "$tmp" &
  child=$!
  wait "$child"
  child=""
  chmod 644 "$tmp"
  # Database first, stamp second: a run stopped in between leaves a stamp
  # that does not match, and the next run builds again.
  rm -f world.db.stamp
  mv -f "$tmp" world.db
  echo "$want" > "$tmp.stamp"
  mv -f "$tmp.stamp" world.db.stamp
fi
