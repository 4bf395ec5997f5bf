#!/usr/bin/env bash
# The frame step natively and compiled to WebAssembly, side by side: builds
# bench/frame_step_compare.cpp both ways (native Release into build-perf/, the web build into
# build-web/), runs the two alternately screen by screen under the same load and prints one
# table: native µs, wasm µs (under node) and their ratio, against the goal of at most 2×.
#   bash scripts/web/bench-step.sh [--frames N] [--rounds R] [SCREEN…]
# Each figure is the fastest of R rounds (5 by default) of the program's own median batch: on a
# shared machine the slow rounds measure the neighbours. node runs the wasm with its optimising
# compiler from the start (--no-liftoff): a browser's page reaches that code within seconds, but
# a short run would otherwise time the baseline compiler's code for as long as the optimising
# one waits for a core.
set -euo pipefail
cd "$(dirname "$0")/../.."
frames=1200
rounds=5
screens=()
while [ $# -gt 0 ]; do
  case $1 in
    --frames) frames=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) screens+=("$1"); shift ;;
  esac
done

bash scripts/setup.sh
prefix=$(bash scripts/web/build-libs.sh)
export NODE_PATH=/usr/share/nodejs
native=${BUILD_DIR:-build-perf}
web=${WEB_BUILD_DIR:-build-web}
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B "$native" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release -DBLOOMPOT_BENCH=ON >/dev/null
cmake --build "$native" -j "$(nproc)" --target bench_frame_step_compare >/dev/null
emcmake cmake -S . -B "$web" -G Ninja -DBLOOMPOT_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$web" -j "$(nproc)" --target frame_step_compare >/dev/null

if [ ${#screens[@]} -eq 0 ]; then
  screens=(menu battle2 battle12 battle24 battle48 catching2 catching12 catching24 catching48
    victory results list book garden)
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for s in "${screens[@]}"; do
  for ((r = 0; r < rounds; ++r)); do
    echo "native $("$native/bench_frame_step_compare" --frames "$frames" "$s")" >>"$out"
    echo "wasm $(cd "$web" &&
      node --no-experimental-fetch --no-liftoff frame_step_compare.js --frames "$frames" "$s")" \
      >>"$out"
  done
done
flags=$(grep -o 'BLOOMPOT_WEB_OPT:STRING=.*' "$web/CMakeCache.txt" | cut -d= -f2)
echo "Frame step, µs per frame (median batch of $frames frames, fastest of $rounds rounds;"
echo "wasm built with $flags, under node $(node --version) --no-liftoff)"
awk '
  function fastest(a, n,   i, m) {
    m = a[1]
    for (i = 2; i <= n; ++i) if (a[i] < m) m = a[i]
    return m
  }
  {
    key = $1 SUBSEP $2; v[key, ++n[key]] = $4
    if (!($2 in seen)) { seen[$2] = 1; order[++k] = $2 }
  }
  END {
    printf "%-12s %10s %10s %7s  %s\n", "screen", "native", "wasm", "ratio", "goal <= 2x"
    worst = 0
    for (i = 1; i <= k; ++i) {
      s = order[i]
      for (side = 0; side < 2; ++side) {
        name = side ? "wasm" : "native"; m = n[name SUBSEP s]
        for (j = 1; j <= m; ++j) a[j] = v[name SUBSEP s, j]
        med[side] = fastest(a, m)
      }
      ratio = med[0] > 0 ? med[1] / med[0] : 0
      if (ratio > worst) worst = ratio
      printf "%-12s %10.2f %10.2f %6.2fx  %s\n", s, med[0], med[1], ratio,
        ratio <= 2 ? "met" : "NOT MET"
    }
    printf "worst ratio %.2fx\n", worst
  }' "$out"
