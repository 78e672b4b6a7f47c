#!/usr/bin/env bash
# Long random-input run: EVENTS events in all (default 1,000,000), split over the monkey's
# shards, which play side by side. SEED picks another stream (default 1; the short form in
# the suite uses 1). Prints each shard's events, frames, launches, the scenes, screens and
# buttons it reached, and every broken promise with the event that broke it.
# Usage: scripts/monkey.sh [EVENTS] [SEED] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/soak.sh

events="${1:-1000000}"
seed="${2:-1}"
build="${3:-build}"
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
build_release "$build"
export TW_MONKEY_EVENTS="$events" TW_MONKEY_SEED="$seed"
start=$(date +%s)
run_parallel "$build" 'RobustMonkey.*' '^monkey:|^  |^event |Failure' "$build/monkey-logs"
echo "monkey: ${events} events (seed ${seed}) in $(( $(date +%s) - start )) s"
