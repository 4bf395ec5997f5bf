#!/usr/bin/env bash
# Measures how evenly the game's frames come in a real window: the game runs under Xvfb with
# a window manager (openbox), the player bot plays (--autoplay), the window loop logs every
# presented frame (BLOOMPOT_FRAME_LOG), and once the bot has spent SECONDS_OF_BATTLE in its
# battles the window is closed and the intervals between consecutive battle frames are summed
# up: min, p50, p99, max, how many above 20 ms, and how many frames skipped a tick. Without
# vsync (SDL_RENDER_VSYNC=0: Xvfb's GL would otherwise hold each present to a timer of its
# own), so the loop paces itself.
#   SECONDS_OF_BATTLE  battle time to log (default 60)
#   BIN                the program to measure (default: build it, $BUILD_DIR/bloompot)
#   OUT_DIR            where the log goes (default out/frames)
#   SCREEN             the virtual display's size (default 1366x768)
#   VSYNC=1            ask for vsync as the game does by default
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
rm -f "$log"
source scripts/lib/virtual_display.sh
start_virtual_display "${SCREEN:-1366x768}"

# The battle's time (state code 3) so far, from consecutive battle frames.
battle_seconds() {
  awk '!/^#/ { if (have && $4 == 3 && s == 3) total += $1 - t; t = $1; s = $4; have = 1 }
       END { printf "%d\n", total }' "$log" 2>/dev/null || echo 0
}

load_before=$(cut -d' ' -f1 /proc/loadavg)
BLOOMPOT_FRAME_LOG=$log SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=${VSYNC:-0} "$bin" --autoplay --store "$tmp/progress.db" &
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

# Two intervals between consecutive battle frames: from one present's start to the next (the
# loop's own pacing: when it hands a frame over) and from one present's end to the next (when
# the frame is on the virtual screen: that adds the X server's and the GL driver's time, which
# on a busy machine varies by several milliseconds).
summary() {
  awk -v want="$want" -v column="$1" -v what="$2" '
    /^#/ { next }
    {
      at = $1 - (column == "start" ? $5 / 1000 : 0)
      if (have && $4 == 3 && s == 3) { d[n++] = (at - t) * 1000; total += at - t }
      t = at; s = $4; have = 1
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
      printf "%s: %d intervals over %.1f s of battle, ms: min %.2f  p50 %.2f  p99 %.2f  max %.2f  above 20 ms: %d (%.2f %%)\n",
        what, n, total, d[0], d[int(n * 0.5)], d[int(n * 0.99)], d[n - 1], over, 100 * over / n
    }' "$log"
}
summary start "handed over"
summary end "presented  "
# A frame that shows two ticks has skipped one: motion jumps by two steps at once.
awk -v want="$want" '
  /^#/ { next }
  $4 == 3 { n++; if ($2 > 1) skipped++; if ($2 == 1) one++ }
  END { printf "battle frames: %d, showing one tick: %d, more than one (a tick never shown): %d (%.2f %%)\n",
        n, one, skipped, 100 * skipped / (n ? n : 1) }' "$log"
echo "frame log: $log (presented_at_s ticks pass_ms stage present_ms late_ms)"
