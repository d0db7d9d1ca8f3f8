#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for
# SECONDS (default 60) on a fresh copy of its seed corpus. Any crash, sanitizer
# report, leak or broken promise of the code under test fails the run; the
# input that caused it is kept in build-fuzz/fuzz-run/<target>/.
#
#   fuzz/run_fuzzers.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
targets=(geo_reply_fuzzer time_zone_fuzzer)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANTA_BUILD_FUZZERS=ON -DORVANTA_BUILD_UI=OFF -DORVANTA_BUILD_TESTS=OFF \
  -DORVANTA_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

for target in "${targets[@]}"; do
  work="$build/fuzz-run/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
           -artifact_prefix="$work/")
  case "$target" in
    geo_reply_fuzzer) options+=(-max_len=8192 -dict=fuzz/geo_reply.dict) ;;
    time_zone_fuzzer) options+=(-max_len=64) ;;
  esac
  echo "== $target for ${seconds}s"
  if ! "$build/fuzz/$target" "${options[@]}" "$work/corpus" >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    echo "FAILED: $target (log and failing input in $work)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$work/log" || true
done
