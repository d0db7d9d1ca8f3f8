#!/usr/bin/env bash
# Sets up, builds and starts Orvanta from the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/app/orvanta ]; then
  exec build/app/orvanta "$@"
fi
echo "Built the engine and its tests; the windows are not part of this build yet."
