#!/usr/bin/env bash
# The long soak: bloompot_soak under AddressSanitizer + UndefinedBehaviorSanitizer for N frames
# (default 1,000,000) of monkey input from a fresh store, printing its figures; then the same
# seed once more, which must give the same run (the same digest of every frame's state).
#   bash scripts/soak.sh [FRAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
frames=${1:-1000000}
seed=${2:-1}
dir=${SOAK_BUILD_DIR:-build-soak}

gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOOMPOT_SANITIZE=ON \
  -DBLOOMPOT_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$(nproc)" --target bloompot_soak

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  local out=$1
  local start=$SECONDS
  "$dir/soak/bloompot_soak" --frames "$frames" --seed "$seed" --store "$work/$out.db" \
    >"$work/$out.txt" 2>"$work/$out.err" || {
    cat "$work/$out.txt"
    tail -n 40 "$work/$out.err"
    echo "soak: FAILED" >&2
    exit 1
  }
  echo "time: $((SECONDS - start)) s" >>"$work/$out.err"
}

echo "== soak: $frames frames, seed $seed, ASan + UBSan"
run first
cat "$work/first.txt"
tail -n 1 "$work/first.err"
echo "== the same seed and store again"
run second
if ! diff <(grep -v '^time' "$work/first.txt") <(grep -v '^time' "$work/second.txt"); then
  echo "soak: two runs of one seed differ" >&2
  exit 1
fi
echo "determinism: the second run is the same, digest $(grep '^digest' "$work/second.txt" | cut -d' ' -f2)"
echo "soak: clean, and the same seed gave the same run twice"
