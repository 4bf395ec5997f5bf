#!/usr/bin/env bash
# The game's sound as a player hears it, captured and measured. The player bot plays a clumsy
# game in real time (hits, level-ups, losses and their ads) for SECONDS (default 120) with
# SDL's disk audio driver writing the device's stream to out/sound/sound.raw (raw 44.1 kHz
# stereo int16: play it with `aplay -f cd out/sound/sound.raw`); then bloompot_sound prints the
# peak, the clipped samples and the largest frame-to-frame step against the music's own, for
# the whole and after each kind of sound. Usage: scripts/sound.sh [SECONDS [REACTION AIM]].
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=${BUILD_DIR:-build}
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target bloompot_sound >/dev/null
out=out/sound
mkdir -p "$out"
rm -f "$out/store.db" "$out/sound.raw"
seconds=${1:-120}
shift || true
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/sound.raw" \
  "$dir/tools/bloompot_sound" play "$seconds" "$out/store.db" "$@" >"$out/events.log" \
  2> >(grep -v 'disk i/o audio driver\|Writing to file' >&2)
"$dir/tools/bloompot_sound" check "$out/sound.raw" "$out/events.log"
