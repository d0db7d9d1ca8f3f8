#!/usr/bin/env bash
# Sets up, builds and starts Orvanta from the repository. Only the program is
# built, optimised and without debugging information, in a folder of its own
# (build-run), so that it is up as soon as it can be; scripts/test.sh builds
# the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
build_dir=build-run
# An older checkout configured this folder for make; Ninja keeps both cores
# busy, so the folder starts afresh.
if [ -f "$build_dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build_dir/CMakeCache.txt"; then
  rm -rf "$build_dir"
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DORVANTA_BUILD_TESTS=OFF -DORVANTA_BUILD_BENCH=OFF -DORVANTA_BUILD_FUZZERS=OFF
cmake --build "$build_dir" --target orvanta -j"$(nproc)"
# The build put data/world.db beside the program, where it looks for it.
exec "$build_dir/app/orvanta" "$@"
