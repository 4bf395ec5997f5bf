#!/usr/bin/env bash
# Builds the game and starts it in a window. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=build bash scripts/build.sh -DBLOOMPOT_BENCH=OFF
exec ./build/bloompot "$@"
