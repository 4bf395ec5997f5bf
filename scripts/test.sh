#!/usr/bin/env bash
# Builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer with warnings as errors; builds and checks the Debian package; builds
# the web version and tests it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
jobs=$(nproc)

echo "== build and test"
BUILD_DIR=build bash scripts/build.sh -DBLOOMPOT_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the web build: the site built, then played in headless Chromium beside the native game"
bash scripts/web.sh test

echo "== the Debian package: a Release build of the game, unpacked and checked in a temporary root"
bash scripts/package.sh
bash scripts/check_package.sh

echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
BUILD_DIR=build-asan BUILD_TYPE=Debug bash scripts/build.sh -DBLOOMPOT_WERROR=ON \
  -DBLOOMPOT_SANITIZE=ON -DBLOOMPOT_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== soak under AddressSanitizer + UndefinedBehaviorSanitizer"
# 150,000 frames of monkey input on every screen; the full million is scripts/soak.sh.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ./build-asan/soak/bloompot_soak --frames 150000 --seed 2

echo "== fuzz: the store loader, the control protocol and the frame loop, 60 s each"
bash scripts/fuzz.sh 60
