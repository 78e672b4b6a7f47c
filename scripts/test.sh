#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once in a normal build, once under
# AddressSanitizer + UndefinedBehaviorSanitizer, then the benchmarks in their short form.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="${TW_JOBS:-$(nproc)}"

echo "== normal build"
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitizer build (ASan + UBSan)"
TW_BUILD_TYPE=Debug bash scripts/build.sh build-asan -DTW_SANITIZE=ON -DTW_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

if [ -x scripts/bench.sh ]; then
  echo "== benchmarks (short form)"
  bash scripts/bench.sh build
fi
