#!/usr/bin/env bash
# The balance report: N bot battles per battle page and kind of player (default 20), printed
# as Markdown tables and drawn as docs/balance.png. Usage: scripts/balance.sh [N] [options],
# options as bloompot_balance takes them (--seed N, --threads N, --player R,G,A ...).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
BUILD_DIR=$dir bash scripts/build.sh >/dev/null
battles=${1:-20}
shift || true
"$dir/tools/bloompot_balance" --battles "$battles" --png docs/balance.png "$@"
