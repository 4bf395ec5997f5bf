#!/usr/bin/env bash
# The web build: the game compiled to WebAssembly, played in a phone's browser.
#
#   bash scripts/web.sh                  builds the site into build-web/site/ and prints its sizes
#   bash scripts/web.sh serve [PORT]     serves it on 127.0.0.1 (default 8080); --lan: also on
#                                        this machine's network address, for a phone
#   bash scripts/web.sh test             builds it, then runs the server's tests (127.0.0.1) and the
#                                        browser tests (headless Chromium; a smoke set in WebKitGTK
#                                        and Firefox ESR under Xvfb)
#   bash scripts/web.sh bench            builds it, then measures it in headless Chromium: load
#                                        to the first drawn frame, frame intervals in a battle
#
# The libraries come from scripts/web/build-libs.sh (Debian source packages, built once per
# machine into a cache outside the clone). The icons are painted by the game's own paint kit,
# with the native tools/bloompot_icon. Packages it needs are installed like scripts/setup.sh does.
# BLOOMPOT_JOBS sets the number of parallel compile jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
site=build-web/site
jobs=${BLOOMPOT_JOBS:-$(nproc)}  # parallel compile jobs

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif command -v sudo >/dev/null; then sudo "$@"; else
    echo "web.sh: need root (or sudo) for: $*" >&2
    exit 1
  fi
}

# Debian packages, only those missing.
need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "web.sh: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq || true
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# node and npm: the machine's own when it has them (they may not come from Debian).
need_node() {
  command -v node >/dev/null && command -v npm >/dev/null && return 0
  need_packages nodejs npm
}

build() {
  need_packages python3 brotli gzip
  # The game's own paint kit draws the icons: the native tool, in the native build folder.
  bash scripts/setup.sh
  if [ ! -f build/CMakeCache.txt ]; then
    local gen=()
    command -v ninja >/dev/null && gen=(-G Ninja)
    cmake -S . -B build "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build build -j "$jobs" --target bloompot_icon bloompot >/dev/null

  local prefix
  prefix=$(bash scripts/web/build-libs.sh)
  export NODE_PATH=/usr/share/nodejs EM_CACHE_QUIET=1
  if [ ! -f build-web/CMakeCache.txt ]; then
    local gen=()
    command -v ninja >/dev/null && gen=(-G Ninja)
    emcmake cmake -S . -B build-web "${gen[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DBLOOMPOT_WEB_PREFIX="$prefix" >/dev/null
  fi
  # The prefix's folder is named after the library script: a changed script moves it.
  cmake -S . -B build-web -DBLOOMPOT_WEB_PREFIX="$prefix" >/dev/null
  cmake --build build-web -j "$jobs" --target bloompot
  build_scalar

  rm -rf "$site"
  mkdir -p "$site"
  cp web/index.html web/page.js web/manifest.webmanifest "$site/"
  cp build-web/bloompot.js build-web/bloompot.wasm build-web/bloompot.data "$site/"
  # The build without SIMD shares the data file (the same font): the page asks for its wasm by
  # this name.
  cmp -s build-web/bloompot.data build-web-scalar/bloompot.data
  cp build-web-scalar/bloompot.js "$site/bloompot-scalar.js"
  cp build-web-scalar/bloompot.wasm "$site/bloompot-scalar.wasm"
  build/tools/bloompot_icon 192 "$site/icon-192.png"
  build/tools/bloompot_icon 512 "$site/icon-512.png"
  # The service worker's cache is named after the content of everything it keeps.
  local files=(index.html page.js bloompot.js bloompot.wasm bloompot.data manifest.webmanifest
               icon-192.png icon-512.png)
  local version
  # Both builds count: the worker keeps the scalar one instead for a browser without SIMD.
  version=$(cd "$site" && cat "${files[@]}" bloompot-scalar.js bloompot-scalar.wasm | sha256sum | cut -c1-16)
  local list="['./'"
  for f in "${files[@]}"; do list+=", '$f'"; done
  list+="]"
  sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" web/sw.js >"$site/sw.js"
  # Precompressed twins for the server to send to a browser that takes them.
  for f in index.html page.js sw.js bloompot.js bloompot.wasm bloompot.data manifest.webmanifest \
    bloompot-scalar.js bloompot-scalar.wasm; do
    gzip -9 -n -k -f "$site/$f"
    brotli -q 11 -k -f "$site/$f"
  done
  sizes "$version"
}

# The game once more without WebAssembly SIMD and the non-trapping conversions, on libraries
# built the same way, for the browsers before them (Safari before 16.4). The page picks one.
build_scalar() {
  local prefix
  prefix=$(BLOOMPOT_WEB_SIMD=0 bash scripts/web/build-libs.sh)
  if [ ! -f build-web-scalar/CMakeCache.txt ]; then
    local gen=()
    command -v ninja >/dev/null && gen=(-G Ninja)
    emcmake cmake -S . -B build-web-scalar "${gen[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DBLOOMPOT_WEB_PREFIX="$prefix" -DBLOOMPOT_WEB_OPT="-O2 -flto" >/dev/null
  fi
  cmake -S . -B build-web-scalar -DBLOOMPOT_WEB_PREFIX="$prefix" >/dev/null
  cmake --build build-web-scalar -j "$jobs" --target bloompot
}

sizes() {
  echo
  echo "Site: $site (cache version $1)"
  printf '  %-22s %10s %10s %10s\n' file bytes gzip brotli
  local raw=0 gz=0 br=0
  for f in index.html page.js sw.js manifest.webmanifest bloompot.js bloompot.wasm bloompot.data \
    icon-192.png icon-512.png bloompot-scalar.js bloompot-scalar.wasm; do
    local a b c
    a=$(stat -c %s "$site/$f")
    b=$([ -f "$site/$f.gz" ] && stat -c %s "$site/$f.gz" || echo "$a")
    c=$([ -f "$site/$f.br" ] && stat -c %s "$site/$f.br" || echo "$a")
    printf '  %-22s %10s %10s %10s\n' "$f" "$a" "$b" "$c"
    case $f in bloompot.*) raw=$((raw + a)) gz=$((gz + b)) br=$((br + c)) ;; esac
  done
  printf '  %-22s %10s %10s %10s\n' "wasm + js + data" "$raw" "$gz" "$br"
}

node_deps() {
  need_node
  need_packages chromium
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}

case ${1:-build} in
  build)
    build
    ;;
  serve)
    shift
    need_packages python3
    exec python3 web/serve.py "$@"
    ;;
  test)
    build
    node_deps
    python3 -m unittest discover -s web/test -p 'test_*.py'
    # The other engines show real windows (WebGL needs one): a virtual display of our own.
    need_packages webkit2gtk-driver firefox-esr xvfb openbox
    source scripts/lib/virtual_display.sh
    start_virtual_display 1280x1024
    cd web/test
    BLOOMPOT_SITE="$root/$site" BLOOMPOT_NATIVE="$root/build/bloompot" \
      node --test control.test.mjs touch.test.mjs saves.test.mjs tabs.test.mjs download.test.mjs engines.test.mjs display.test.mjs
    ;;
  bench)
    build
    node_deps
    BLOOMPOT_SITE="$root/$site" node web/test/bench.mjs
    ;;
  *)
    echo "usage: bash scripts/web.sh [build | serve [PORT] [--lan] | test | bench]" >&2
    exit 2
    ;;
esac
