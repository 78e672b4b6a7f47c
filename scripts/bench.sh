#!/usr/bin/env bash
# Runs every benchmark once in its short form and prints its figures. No figure fails the run:
# the numbers are there so every change shows its cost. Long forms: see the README.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
export TW_BENCH_SHORT=1
for b in "$dir"/*_bench; do
  [ -x "$b" ] || continue
  echo "-- $(basename "$b")"
  "$b" --benchmark_min_time=0.05 --benchmark_counters_tabular=true 2>&1 | grep -v '^\*\*\*' || {
    echo "benchmark $(basename "$b") failed" >&2
    exit 1
  }
done
