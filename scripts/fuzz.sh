#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# each for SECONDS (default 60). A crash or a sanitizer report fails the run and leaves the
# input that caused it in build-fuzz/findings/. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   CI:        scripts/fuzz.sh 20
#   long form: scripts/fuzz.sh 3600        (TW_FUZZ_JOBS=N runs N workers per target)
# Targets that launch a whole game per input (a handful of inputs a second) run only in the long
# form (SECONDS >= TW_FUZZ_LONG_FORM, default 300) or when named. Each target's executions are
# reported at the end; a target that ran no input at all fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
dir="${TW_FUZZ_BUILD:-build-fuzz}"
workers="${TW_FUZZ_JOBS:-1}"

CC=clang CXX=clang++ TW_BUILD_TYPE=RelWithDebInfo bash scripts/build.sh "$dir" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTW_FUZZ=ON -DTW_SANITIZE=ON -DTW_TESTS=OFF -DTW_BENCH=OFF

# One game launch per input: worth running only for long.
slow_targets=" script_driver_fuzz "
long_form="${TW_FUZZ_LONG_FORM:-300}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*.cpp; do
    t="$(basename "$src" .cpp)"
    if [[ "$slow_targets" == *" $t "* ]] && [ "$seconds" -lt "$long_form" ]; then
      echo "-- $t: a whole game per input, runs in the long form (${long_form}s or more)"
      continue
    fi
    targets+=("$t")
  done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$dir/findings"
status=0
summary=()
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  mkdir -p "$corpus"
  # The shipped seeds start the corpus; what the fuzzer learns stays in the build tree.
  [ -d "fuzz/corpus/$t" ] && cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  args=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="$dir/findings/$t-")
  [ -f "fuzz/$t.dict" ] && args+=(-dict="fuzz/$t.dict")
  [ "$workers" -gt 1 ] && args+=(-fork="$workers")
  echo "-- $t for ${seconds}s"
  if ! "$dir/$t" "${args[@]}" "$corpus" >"$dir/$t.log" 2>&1; then
    echo "fuzz target $t failed; the log is $dir/$t.log, the input in $dir/findings/" >&2
    tail -n 40 "$dir/$t.log" >&2
    status=1
  fi
  # The executions and coverage reached (the last status line; a single worker adds stats).
  last="$(grep -E '^#[0-9]+' "$dir/$t.log" | tail -n 1 || true)"
  echo "$last"
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$dir/$t.log" || true
  execs="$(grep -E '^stat::number_of_executed_units' "$dir/$t.log" | awk '{print $2}' | tail -n 1)"
  [ -n "$execs" ] || execs="$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")"
  [ -n "$execs" ] || execs=0
  cov="$(grep -oE 'cov: [0-9]+' <<<"$last" | awk '{print $2}')"
  summary+=("$(printf '%-24s %12s executions  %10s/s  coverage %s' "$t" "$execs" \
    "$((execs / (seconds > 0 ? seconds : 1)))" "${cov:-?}")")
  if [ "$execs" -eq 0 ]; then
    echo "fuzz target $t ran no input; the log is $dir/$t.log" >&2
    status=1
  fi
done
echo "== fuzzing: executions per target in ${seconds}s"
for line in "${summary[@]}"; do echo "$line"; done
exit $status
