#!/usr/bin/env bash
# Plays the game in a real window and resizes it three times, as a player would drag its
# corner: Xvfb with a window manager (openbox), the player bot plays (--autoplay), xdotool gives
# the window a new size, and screenshots are taken right after each resize (the pictures drawn
# scaled from their old textures while they are painted again) and a second later (painted
# anew). The window loop logs every presented frame (BLOOMPOT_FRAME_LOG); at the end the
# slowest passes after the first frame are listed, with the resize frames.
#   BIN       the program to run (default: build it, $BUILD_DIR/bloompot)
#   OUT_DIR   where the log and the screenshots go (default out/resize)
#   SCREEN    the virtual display's size (default 1920x1200)
#   PLAY_SECONDS  how long the bot plays before the first resize (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh xvfb openbox xdotool x11-apps netpbm
dir=${BUILD_DIR:-build}
bin=${BIN:-}
if [ -z "$bin" ]; then
  BUILD_DIR=$dir bash scripts/build.sh >/dev/null
  bin=$dir/bloompot
fi
out=${OUT_DIR:-out/resize}
mkdir -p "$out"
log=$out/frames.log
rm -f "$log" "$out"/*.png "$out/resizes.txt"
source scripts/lib/virtual_display.sh
start_virtual_display "${SCREEN:-1920x1200}"

shot() {  # shot NAME: the whole display as out/NAME.png
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$1.png"
}

BLOOMPOT_FRAME_LOG=$log SDL_AUDIODRIVER=dummy "$bin" --autoplay --store "$tmp/progress.db" &
game=$!
pids+=("$game")
win=""
for _ in $(seq 100); do
  win=$(xdotool search --sync --onlyvisible --name '^Bloompot$' 2>/dev/null | head -n1) && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window did not open" >&2; exit 1; }
sleep "${PLAY_SECONDS:-20}"
n=0
for size in "720 1280" "450 800" "900 1600"; do
  n=$((n + 1))
  # shellcheck disable=SC2086
  xdotool windowsize "$win" $size
  echo "resize $n to ${size/ /x} at $(date +%T.%N | cut -c1-12)" >>"$out/resizes.txt"
  sleep 0.05
  shot "resize${n}-at-once"
  sleep 1.5
  shot "resize${n}-after"
  sleep 5
done
kill -TERM "$game" 2>/dev/null || true
wait "$game" || true

echo "load average $(cut -d' ' -f1 /proc/loadavg) ($(nproc) cores)"
cat "$out/resizes.txt"
awk 'NR > 2 && !/^#/ { n++; if ($3 > max) { max = $3; at = $1; st = $4 } if ($3 > 33) over++ }
     END { printf "%d frames after the first: slowest pass %.1f ms (state %d, at %.3f s), %d above 33 ms\n",
           n, max, st, at, over }' "$log"
echo "the slowest passes (presented_at_s ticks pass_ms stage present_ms):"
awk 'NR > 2 && !/^#/' "$log" | sort -k3 -n -r | head -5
echo "frame log and screenshots: $out"
