#!/usr/bin/env bash
# Long soak: every run scene under the built-in player for MINUTES of game time (default 120),
# the scenes side by side on all cores. Prints one line of figures per scene (game time, wall
# time, frame cost, restarts, live objects, heap, peak memory, final state hash) and fails if any
# scene crashed, grew, or did not replay the same for the same seed.
# Usage: scripts/soak.sh [MINUTES] [BUILD_DIR]      CI runs the 10-minute form in the suite.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Runs the gtest cases matching FILTER, each in its own process, TW_JOBS at a time; keeps each
# one's output in LOGDIR and prints the lines matching SUMMARY. Fails if any case failed.
run_parallel() {
  local build="$1" filter="$2" summary="$3" logdir="$4"
  mkdir -p "$logdir"
  local tests
  tests=$("$build/tidewright_tests" --gtest_list_tests --gtest_filter="$filter" |
    awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}')
  [ -n "$tests" ] || { echo "no tests match $filter" >&2; return 1; }
  export build logdir
  local status=0
  printf '%s\n' $tests | xargs -P "${TW_JOBS:-$(nproc)}" -I{} sh -c \
    'name=$(echo "{}" | tr "/." "__"); "$build/tidewright_tests" --gtest_filter="{}" \
       > "$logdir/$name.log" 2>&1 || echo "FAILED {} (log: $logdir/$name.log)"' \
    | tee "$logdir/failed.txt"
  cat "$logdir"/*.log | grep -E "$summary" || true
  [ ! -s "$logdir/failed.txt" ] || status=1
  return $status
}

build_release() {
  bash scripts/setup.sh >/dev/null
  bash scripts/build.sh "$1" >/dev/null
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  minutes="${1:-120}"
  build="${2:-build}"
  export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  build_release "$build"
  export TW_SOAK_MINUTES="$minutes"
  start=$(date +%s)
  run_parallel "$build" 'RobustSoak*' "^soak '|no scene named|Failure|grow|live for only|different state" "$build/soak-logs"
  echo "soak: ${minutes} min of game time per scene in $(( $(date +%s) - start )) s"
fi
