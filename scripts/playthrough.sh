#!/usr/bin/env bash
# The player bot plays whole games headless, from a fresh store to chapter 2 and all seven
# treasures, over 5 seeds side by side (seeds 1 … 5), and prints what each took and the median
# and range (frames, play time at 60 frames a second, wins, losses, ads). The final stores are
# left in out/playthrough/: progress-seedN.db, and their keys in progress-seedN.txt (with
# --seeds 1: progress.db and progress.txt). Extra arguments go to the program: --seed N (the
# first seed), --seeds N, --jobs N (parallel games; default one per core, at most one per seed),
# --player REACTION,TAPGAP,AIM, --max-frames N, --trace.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
BUILD_DIR=$dir bash scripts/build.sh >/dev/null
out=${OUT_DIR:-out/playthrough}
mkdir -p "$out"
rm -f "$out"/progress*.db "$out"/progress*.db-* "$out"/progress*.txt
"$dir/tools/bloompot_playthrough" --seeds 5 --store "$out/progress.db" --dump "$out/progress.txt" "$@"
