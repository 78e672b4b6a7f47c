#!/usr/bin/env bash
# Sails every level scene headless under the built-in player for a few minutes per seed and
# prints, per level, how many seeds were still afloat at the end and the lowest health seen.
# Usage: scripts/level_survival.sh [build dir] [seeds] [seconds]
set -euo pipefail
BUILD=${1:-build}
SEEDS=${2:-20}
SECONDS_PER_RUN=${3:-300}
LEVELS=("Main GamePlay" "Main GamePlayCave" "Main GamePlaySeaWhale - Copy" "Main GamePlayRiverCrocodile"
  "Main GamePlaySeaTornado" "Main GamePlaySeaTornado - Copy" "Main GamePlayRiverZigzag - Copy"
  "Main GamePlayRiverLightning" "Main GamePlayRiverCrocodile - Copy" "Main GamePlayWhirlpool"
  "Main GamePlayCave - Copy" "Main GamePlayMountains - Copy" "Main GamePlaySeaWhale"
  "Main GamePlayRiverLightning - Copy" "Main GamePlaySeaOctopus" "Main GamePlaySeaOctopus - Copy"
  "Main GamePlayRiverZigzag" "Main GamePlayMountains" "Main GamePlaySeaTornado BIRD")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf '%-40s %8s %10s\n' level afloat minHealth
for level in "${LEVELS[@]}"; do
  {
    echo "scene $level"
    echo "autoplay on"
    for ((s = 0; s < SECONDS_PER_RUN; s += 10)); do
      echo "seconds 10"
      echo "dump"
    done
  } >"$script"
  afloat=0
  low=100
  for ((seed = 1; seed <= SEEDS; ++seed)); do
    out=$("$BUILD/tidewright" --headless --seed "$seed" --script "$script" 2>/dev/null |
      python3 -c '
import json, sys
low, alive = 100, True
for line in sys.stdin:
    if not line.startswith("{"): continue
    d = json.loads(line)
    h = d.get("health")
    if h is not None: low = min(low, h)
    if d.get("isPlay") is False or (h is not None and h <= 0): alive = False
print(int(alive), low)')
    read -r a l <<<"$out"
    afloat=$((afloat + a))
    ((l < low)) && low=$l
  done
  printf '%-40s %5s/%-3s %10s\n' "$level" "$afloat" "$SEEDS" "$low"
done
