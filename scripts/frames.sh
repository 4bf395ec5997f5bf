#!/usr/bin/env bash
# Measures how evenly the game's frames come in a real window: the game runs under Xvfb with
# a window manager (openbox), the player bot plays (--autoplay), the window loop logs every
# presented frame (BLOOMPOT_FRAME_LOG), and once the bot has spent SECONDS_OF_BATTLE in its
# battles the window is closed and the intervals between consecutive battle frames are summed
# up: min, p50, p99, max, how many above 20 ms. Xvfb has no vsync: the loop paces itself.
#   SECONDS_OF_BATTLE  battle time to log (default 60)
#   BIN                the program to measure (default: build it, $BUILD_DIR/bloompot)
#   OUT_DIR            where the log goes (default out/frames)
#   SCREEN             the virtual display's size (default 1366x768)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb openbox
dir=${BUILD_DIR:-build}
bin=${BIN:-}
if [ -z "$bin" ]; then
  BUILD_DIR=$dir bash scripts/build.sh >/dev/null
  bin=$dir/bloompot
fi
want=${SECONDS_OF_BATTLE:-60}
out=${OUT_DIR:-out/frames}
mkdir -p "$out"
log=$out/frames.log
tmp=$(mktemp -d)
rm -f "$log"

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1366x768}x24" -nolisten tcp 3>"$tmp/display" \
  >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$tmp/display")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The battle's time (state code 3) so far, from consecutive battle frames.
battle_seconds() {
  awk '!/^#/ { if (have && $4 == 3 && s == 3) total += $1 - t; t = $1; s = $4; have = 1 }
       END { printf "%d\n", total }' "$log" 2>/dev/null || echo 0
}

load_before=$(cut -d' ' -f1 /proc/loadavg)
BLOOMPOT_FRAME_LOG=$log SDL_AUDIODRIVER=dummy "$bin" --autoplay --store "$tmp/progress.db" &
game=$!
pids+=($game)
# The bot plays the opening and the menu before its battles, and shows its results and talks
# between them: give it time for those, then close the window as a player would (SDL turns
# SIGTERM into the window's close).
for _ in $(seq $((want * 5 + 60))); do
  sleep 1
  kill -0 "$game" 2>/dev/null || break
  [ "$(battle_seconds)" -ge "$want" ] && break
done
kill -TERM "$game" 2>/dev/null || true
wait "$game" || true
# The frames depend on the machine's other work: say how busy it was.
echo "load average: $load_before at the start, $(cut -d' ' -f1 /proc/loadavg) at the end ($(nproc) cores)"

awk -v want="$want" '
  /^#/ { next }
  {
    if (have && $4 == 3 && s == 3) { d[n++] = ($1 - t) * 1000; total += $1 - t }
    t = $1; s = $4; have = 1
    if (total >= want) exit
  }
  END {
    if (n == 0) { print "no battle frames logged"; exit 1 }
    for (gap = int(n / 2); gap > 0; gap = int(gap / 2))  # shell sort
      for (i = gap; i < n; i++) {
        v = d[i]
        for (j = i; j >= gap && d[j - gap] > v; j -= gap) d[j] = d[j - gap]
        d[j] = v
      }
    over = 0
    for (i = 0; i < n; i++) if (d[i] > 20) over++
    printf "battle: %d frame intervals over %.1f s\n", n, total
    printf "interval ms: min %.2f  p50 %.2f  p99 %.2f  max %.2f  above 20 ms: %d (%.2f %%)\n",
      d[0], d[int(n * 0.5)], d[int(n * 0.99)], d[n - 1], over, 100 * over / n
  }' "$log"
echo "frame log: $log (presented_at_s ticks pass_ms stage present_ms)"
