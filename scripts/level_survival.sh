#!/usr/bin/env bash
# Sails every level scene headless under the built-in player for a few minutes per seed and
# prints, per level, how many seeds were still afloat at the end, the lowest health seen and
# the seeds that sank (with the second of the sinking).
#
# Usage: scripts/level_survival.sh [--tutorial|--no-tutorial] [build dir] [seeds] [seconds]
#   --tutorial      every run starts from a fresh store, so a new player's tutorial opens
#   --no-tutorial   the store says the tutorial was seen (the default)
# Environment:
#   TW_TUTORIAL=1|0  the same choice as the flags (a flag wins)
#   TW_JOBS=N        runs sailed at once (default: the cores less the two the CI job holds)
#   TW_LEVELS=RE     only the levels whose scene name matches this extended regex
#   TW_CPUS=LIST     taskset CPU list for the runs (default 2-<last core>; empty: no pinning)
#
# Every run gets its own empty --data-dir, so no tutorial flag, balance or upgrade bought in
# one run can change the next.
set -euo pipefail

tutorial=${TW_TUTORIAL:-0}
positional=()
for a in "$@"; do
  case "$a" in
    --tutorial) tutorial=1 ;;
    --no-tutorial) tutorial=0 ;;
    -h | --help)
      sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    -*)
      echo "level_survival: unknown option $a" >&2
      exit 2
      ;;
    *) positional+=("$a") ;;
  esac
done
BUILD=${positional[0]:-build}
SEEDS=${positional[1]:-20}
SECONDS_PER_RUN=${positional[2]:-300}
for n in "$SEEDS" "$SECONDS_PER_RUN"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || {
    echo "level_survival: seeds and seconds must be positive whole numbers, not '$n'" >&2
    exit 2
  }
done
[[ "$tutorial" == 0 || "$tutorial" == 1 ]] || {
  echo "level_survival: TW_TUTORIAL must be 0 or 1, not '$tutorial'" >&2
  exit 2
}
GAME="$BUILD/tidewright"
[[ -x "$GAME" ]] || {
  echo "level_survival: no game at $GAME (build it first)" >&2
  exit 2
}
cores=$(nproc)
JOBS=${TW_JOBS:-$((cores > 3 ? cores - 2 : 1))}
[[ "$JOBS" =~ ^[1-9][0-9]*$ ]] || {
  echo "level_survival: TW_JOBS must be a positive whole number, not '$JOBS'" >&2
  exit 2
}
CPUS=${TW_CPUS-$((cores > 3 ? 2 : 0))-$((cores - 1))}

LEVELS=("Main GamePlay" "Main GamePlayCave" "Main GamePlaySeaWhale - Copy" "Main GamePlayRiverCrocodile"
  "Main GamePlaySeaTornado" "Main GamePlaySeaTornado - Copy" "Main GamePlayRiverZigzag - Copy"
  "Main GamePlayRiverLightning" "Main GamePlayRiverCrocodile - Copy" "Main GamePlayWhirlpool"
  "Main GamePlayCave - Copy" "Main GamePlayMountains - Copy" "Main GamePlaySeaWhale"
  "Main GamePlayRiverLightning - Copy" "Main GamePlaySeaOctopus" "Main GamePlaySeaOctopus - Copy"
  "Main GamePlayRiverZigzag" "Main GamePlayMountains" "Main GamePlaySeaTornado BIRD")
if [[ -n "${TW_LEVELS:-}" ]]; then
  chosen=()
  for level in "${LEVELS[@]}"; do
    if [[ "$level" =~ $TW_LEVELS ]]; then chosen+=("$level"); fi
  done
  LEVELS=("${chosen[@]}")
  ((${#LEVELS[@]} > 0)) || {
    echo "level_survival: no level matches '$TW_LEVELS'" >&2
    exit 2
  }
fi

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One script per level; the run waits for the built-in player to tap the start panel away.
for i in "${!LEVELS[@]}"; do
  {
    ((tutorial)) || echo "prefs set tut int 1"
    echo "scene ${LEVELS[$i]}"
    echo "autoplay on"
    for ((s = 0; s < SECONDS_PER_RUN; s += 5)); do
      echo "seconds 5"
      echo "dump"
    done
  } >"$work/level$i.txt"
done

# Sails one run and prints "LEVEL SEED ALIVE LOWEST SANK_AT" (ALIVE -1: the run itself failed).
# shellcheck disable=SC2317  # run through xargs
sail() {
  local i=$1 seed=$2 data out rc=0
  data=$(mktemp -d "$work/data.XXXXXX")
  local pin=()
  if [[ -n "$CPUS" ]] && command -v taskset >/dev/null; then pin=(taskset -c "$CPUS"); fi
  "${pin[@]}" "$GAME" --headless --seed "$seed" --data-dir "$data" \
    --script "$work/level$i.txt" >"$data/out.jsonl" 2>"$data/err.txt" || rc=$?
  out=$(python3 - "$data/out.jsonl" "$rc" <<'EOF'
import json, sys
low, alive, sank, dumps = 100, True, "-", 0
with open(sys.argv[1], errors="replace") as f:
    for line in f:
        if not line.startswith("{"):
            continue
        try:
            d = json.loads(line)
        except ValueError:
            continue
        dumps += 1
        h = d.get("health")
        if h is not None:
            low = min(low, h)
        if alive and (d.get("isPlay") is False or (h is not None and h <= 0)):
            alive = False
            sank = str(dumps * 5)
# A run that crashed or never dumped proves nothing either way.
if sys.argv[2] != "0" or dumps == 0:
    print(-1, low, "-")
else:
    print(int(alive), low, sank)
EOF
  )
  if [[ "$out" == -1* ]]; then
    echo "level_survival: ${LEVELS[$i]} seed $seed failed (exit $rc): $(tail -n 3 "$data/err.txt" | tr '\n' ' ')" >&2
  fi
  echo "$i $seed $out"
  rm -rf "$data"
}
export -f sail
export GAME CPUS work
LEVELS_TEXT=$(printf '%s\n' "${LEVELS[@]}")
export LEVELS_TEXT

# shellcheck disable=SC2016  # the child shell expands the quoted command
for i in "${!LEVELS[@]}"; do
  for ((seed = 1; seed <= SEEDS; ++seed)); do echo "$i $seed"; done
done |
  xargs -P "$JOBS" -n 2 bash -c 'mapfile -t LEVELS <<<"$LEVELS_TEXT"; sail "$1" "$2"' _ \
    >"$work/results.txt"

echo "tutorial: $([[ "$tutorial" == 1 ]] && echo on || echo off), $SEEDS seeds x $SECONDS_PER_RUN s"
printf '%-36s %8s %9s  %s\n' level afloat minHealth "sank (seed@s)"
status=0
for i in "${!LEVELS[@]}"; do
  afloat=0 low=100 failed=0 sank=""
  while read -r _ seed a l at; do
    if ((a < 0)); then
      failed=$((failed + 1))
      continue
    fi
    afloat=$((afloat + a))
    if ((l < low)); then low=$l; fi
    if ((a == 0)); then sank+="$seed@$at "; fi
  done < <(awk -v i="$i" '$1 == i' "$work/results.txt" | sort -k2,2n)
  note=$sank
  if ((failed > 0)); then
    note+="($failed failed)"
    status=1
  fi
  printf '%-36s %5s/%-3s %9s  %s\n' "${LEVELS[$i]}" "$afloat" "$SEEDS" "$low" "$note"
done
exit $status
