#!/usr/bin/env bash
# The balance report: N bot battles per battle page, kind of player and seed (default 20, over
# 5 seeds), printed as Markdown tables (win rates as the median and range over the seeds) and
# drawn as docs/balance.png. Usage: scripts/balance.sh [N] [options], options as
# bloompot_balance takes them (--seed N, --seeds N, --threads N, --player R,G,A ...).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
BUILD_DIR=$dir bash scripts/build.sh >/dev/null
battles=${1:-20}
shift || true
"$dir/tools/bloompot_balance" --battles "$battles" --png docs/balance.png "$@"
