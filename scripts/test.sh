#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. Extra arguments go to CMake's
# configure step (CI passes -DORVANTA_WERROR=ON, for one).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
build_dir=${ORVANTA_BUILD_DIR:-build}
# A folder configured before keeps its generator; a new one gets Ninja, which
# keeps both cores busy.
generator=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
