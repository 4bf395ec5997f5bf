#!/usr/bin/env bash
# The player bot plays a whole game headless, from a fresh store to chapter 2 and all seven
# treasures, and prints what it took (frames, play time at 60 frames a second, wins, losses,
# ads). The final store is left in out/playthrough/: progress.db, and its keys in progress.txt.
# Extra arguments go to the program: --seed N, --player REACTION,TAPGAP,AIM, --max-frames N.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
BUILD_DIR=$dir bash scripts/build.sh >/dev/null
out=${OUT_DIR:-out/playthrough}
mkdir -p "$out"
rm -f "$out"/progress.db "$out"/progress.db-* "$out"/progress.txt
"$dir/tools/bloompot_playthrough" --store "$out/progress.db" --dump "$out/progress.txt" "$@"
