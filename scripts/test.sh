#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once in a normal build, once under
# AddressSanitizer + UndefinedBehaviorSanitizer, then the benchmarks in their short form.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs="${TW_JOBS:-$(nproc)}"

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
# Runs one ctest pass and keeps its count for the closing line.
run_ctest() {
  local dir="$1"
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" | tee -a "$summary"
}

echo "== normal build"
bash scripts/build.sh build
run_ctest build --timeout 300

echo "== sanitizer build (ASan + UBSan)"
TW_BUILD_TYPE=Debug bash scripts/build.sh build-asan -DTW_SANITIZE=ON -DTW_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_ctest build-asan --timeout 600

if [ -x scripts/bench.sh ]; then
  echo "== benchmarks (short form)"
  bash scripts/bench.sh build
fi

# The soak, random-input, kill and hostile-store tests run inside both ctest passes above in
# their short forms; the fuzzers get 20 seconds each. Long forms: scripts/soak.sh,
# scripts/monkey.sh, scripts/fuzz.sh 3600 (see the README).
echo "== fuzzing (short form)"
bash scripts/fuzz.sh "${TW_FUZZ_SECONDS:-20}"

# One closing line for both passes (set -e has already stopped on any failure).
total=$(grep -oE 'tests failed out of [0-9]+' "$summary" | awk '{s += $5} END {print s + 0}')
echo "tests: $total passed, 0 failed"
