#!/usr/bin/env bash
# Measures the game in a real window on a virtual X display (Xvfb, with Mesa's software GL):
# frames per second, busy time per frame, cores kept busy and peak memory, for the menu and
# for a run.
#
#   bash scripts/measure_window.sh [build] [seconds] [WxH] [level scene]
#
# Defaults: build/, 20 s each, 540x960, the mountain level. The game writes every frame's
# interval and busy time to a log (TW_FRAME_LOG); peak memory is the process's VmHWM. Installs
# xvfb and xdotool (for the start panel's tap) with apt-get when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
seconds="${2:-20}"
size="${3:-540x960}"
level="${4:-Main GamePlayMountains}"
game="$dir/tidewright"
[ -x "$game" ] || { echo "no $game: build first (bash scripts/build.sh $dir)" >&2; exit 1; }

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y "${need[@]}" >/dev/null
fi

work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# The user and system CPU ticks the process has used so far.
cpuTicks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0
}

# measure NAME [game arguments...]: runs the game for $seconds, then prints its figures.
measure() {
  local name="$1"
  shift
  local log="$work/$name.frames"
  DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
    TW_FRAME_LOG="$log" "$game" --data-dir "$work/data-$name" --size "$size" --mute "$@" \
    >"$work/$name.out" 2>&1 &
  local pid=$!
  local peak=0
  local end=$((SECONDS + seconds))
  local tapped=0
  local cpu0="" t0=0
  while [ $SECONDS -lt $end ] && kill -0 "$pid" 2>/dev/null; do
    # The run's start panel waits for a tap, as it does for a player.
    if [ "$name" = run ] && [ $tapped -eq 0 ] && [ $((end - SECONDS)) -lt $((seconds - 4)) ]; then
      DISPLAY="$display" xdotool mousemove 270 480 click 1 2>/dev/null || true
      tapped=1
    fi
    # The CPU the process (all its threads) used from 6 s in, past loading and the tap.
    if [ -z "$cpu0" ] && [ $((end - SECONDS)) -lt $((seconds - 6)) ]; then
      cpu0=$(cpuTicks "$pid")
      t0=$(date +%s.%N)
    fi
    sleep 0.5
  done
  local cores=0
  if [ -n "$cpu0" ]; then
    cores=$(awk -v a="$cpu0" -v b="$(cpuTicks "$pid")" -v t0="$t0" -v t1="$(date +%s.%N)" \
      -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", (b - a) / hz / (t1 - t0) }')
  fi
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # Skip the first 5 s: loading, first uploads, the launch scene.
  awk -v name="$name" -v peak="$peak" -v cores="$cores" '
    { t += $1; if (t < 5000) next; n++; iv[n] = $1; busy[n] = $2; tris[n] = $4; draws[n] = $3; sum += $1
      if ($1 > 40) late++ }
    function median(a, n,   i, j, x, b) { for (i = 1; i <= n; i++) b[i] = a[i]
      for (i = 2; i <= n; i++) { x = b[i]; for (j = i - 1; j > 0 && b[j] > x; j--) b[j + 1] = b[j]; b[j + 1] = x }
      return b[int((n + 1) / 2)] }
    END {
      if (n == 0) { printf "%-5s no frames measured\n", name; exit }
      printf "%-5s %6.1f fps  busy median %5.2f ms  interval median %5.2f ms  over 40 ms %4.1f %%  triangles %d  draws %d  cores busy %s  peak RSS %d MB\n",
        name, n / (sum / 1000), median(busy, n), median(iv, n), 100 * late / n, median(tris, n), median(draws, n), cores, peak / 1024 }' "$log"
}

echo "window $size, $seconds s each, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
measure menu
measure run --scene "$level" --autoplay
