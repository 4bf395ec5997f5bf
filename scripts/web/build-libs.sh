#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_mixer, Box2D, SQLite, zlib, libpng,
# FreeType, pixman, cairo) as static WebAssembly archives with Debian's emscripten, from Debian's
# own source packages, and prints the prefix they are installed in (the only line on stdout).
#
# The prefix lives outside the clone, under a key made of this script and its patches, so a
# machine pays for the build once: ${BLOOMPOT_WEB_CACHE:-~/.cache/bloompot-web}/<key>/prefix.
# The work happens beside it in <key>.partial and the prefix appears in one rename when every
# library is in, so a killed build never leaves a half-filled prefix (a rerun resumes the
# libraries it had not finished).
#
# BLOOMPOT_WEB_JOBS overrides the number of parallel compile jobs (all cores by default).
# BLOOMPOT_WEB_SIMD=0 builds them without WebAssembly SIMD and the non-trapping conversions, for
# the browsers that lack them, into a prefix of its own.
set -euo pipefail
shopt -s inherit_errexit

here=$(cd "$(dirname "$0")" && pwd)
jobs=${BLOOMPOT_WEB_JOBS:-$(nproc)}
cache=${BLOOMPOT_WEB_CACHE:-$HOME/.cache/bloompot-web}
simd=${BLOOMPOT_WEB_SIMD:-1}
key=$( (
  cat "$here/build-libs.sh"
  cat "$here"/patches/*.patch
  if [ "$simd" = 0 ]; then echo scalar; fi
) | sha256sum | cut -c1-16)
final=$cache/$key
if [ -f "$final/prefix/.complete" ]; then
  echo "$final/prefix"
  exit 0
fi

log() { echo "build-libs: $*" >&2; }

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then as_root=(sudo); fi
fi

# --- tools ------------------------------------------------------------------------------------
tools=(emscripten nodejs build-essential cmake ninja-build meson pkg-config tcl autoconf
       automake libtool dpkg-dev xz-utils fonts-dejavu-core fonttools brotli util-linux)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# apt-get source needs the source indexes: add deb-src to the Debian entries once.
sources=/etc/apt/sources.list.d/debian.sources
need_src=0
if [ -f "$sources" ] && ! grep -q "deb-src" "$sources"; then need_src=1; fi
have_src=$(apt-cache showsrc libsdl2 2>/dev/null | grep -c "^Package:" || true)
if [ ${#missing[@]} -gt 0 ] || [ $need_src -eq 1 ] || [ "$have_src" -eq 0 ]; then
  if [ "$(id -u)" -ne 0 ] && [ ${#as_root[@]} -eq 0 ]; then
    log "need root (or sudo) to install: ${missing[*]} and the deb-src entry"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [ $need_src -eq 1 ]; then
    "${as_root[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$sources"
  elif [ ! -f "$sources" ] &&
    ! grep -rqs "^deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "deb-src http://deb.debian.org/debian bookworm main" |
      "${as_root[@]}" tee /etc/apt/sources.list.d/bloompot-src.list >/dev/null
  fi
  "${as_root[@]}" apt-get update -qq >&2 || true
  if [ ${#missing[@]} -gt 0 ]; then
    log "installing: ${missing[*]}"
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
fi

# Debian's node does not look in /usr/share/nodejs, where emscripten's acorn lives; 3.1.6's
# output needs node's own fetch off to read its .wasm from disk.
export NODE_PATH=/usr/share/nodejs
export EM_CACHE_QUIET=1

# --- one build at a time per key --------------------------------------------------------------
mkdir -p "$cache"
exec 9>"$cache/$key.lock"
flock 9
if [ -f "$final/prefix/.complete" ]; then
  echo "$final/prefix"
  exit 0
fi
work=$cache/$key.partial
prefix=$work/prefix
mkdir -p "$work/src" "$work/build" "$prefix/lib/pkgconfig" "$prefix/include" "$work/stamps"
srcdl=$cache/sources  # the downloaded source packages, shared between keys
mkdir -p "$srcdl"

# The versions of Debian 12's binary packages. zlib's security update has no source in the
# archive: its release version does.
packages=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
  box2d=2.4.1-3
  sqlite3=3.40.1-2+deb12u2
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u6
  freetype=2.12.1+dfsg-5+deb12u4
  pixman=0.42.2-1
  cairo=1.16.0-7
)
fetch() {  # name=version: the extracted tree's path on stdout
  local spec=$1 name=${1%%=*} ver=${1#*=}
  local up=${ver#*:}
  up=${up%-*}
  local dir=$srcdl/$name
  mkdir -p "$dir"
  if ! ls "$dir"/*.orig.tar.* >/dev/null 2>&1; then
    # Some Debian revisions' own files are gone from the archive (a 404 for the .dsc or the
    # diff) while the upstream tarball is there: what came down is checked below.
    (cd "$dir" && apt-get source --download-only -qq "$spec" >&2 2>&1) || true
  fi
  if ! ls "$dir"/*.orig.tar.* >/dev/null 2>&1; then
    log "could not download the source of $spec"
    return 1
  fi
  local out=$work/src/$name
  rm -rf "$out"
  local dsc
  dsc=$(ls "$dir"/*.dsc 2>/dev/null | head -1 || true)
  if [ -n "$dsc" ] && ls "$dir"/*.debian.tar.* >/dev/null 2>&1 &&
    dpkg-source --no-check -x "$dsc" "$out" >/dev/null 2>&1; then
    :
  else
    # Only the upstream tarball came down: use it as it is.
    mkdir -p "$out"
    tar -xf "$(ls "$dir"/*.orig.tar.* | grep -v '\.asc$' | head -1)" -C "$out" --strip-components=1
  fi
  echo "$out"
}

# SIMD and non-trapping float-to-int conversions: every browser that runs the page has them
# (Chromium 91, Firefox 89, Safari 16.4), and the compiler's vectorised loops and plain
# conversions make pixman, cairo and Box2D markedly faster than scalar wasm. The scalar set is
# for the browsers before those (Safari before 16.4).
cflags="-O2 -msimd128 -mnontrapping-fptoint"
if [ "$simd" = 0 ]; then cflags="-O2"; fi
emcmake_lib() {  # source dir, build dir, extra cmake arguments
  local src=$1 bld=$2
  shift 2
  emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$cflags" -DCMAKE_CXX_FLAGS_RELEASE="$cflags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY "$@" >"$bld.log" 2>&1
  cmake --build "$bld" -j "$jobs" >>"$bld.log" 2>&1
  cmake --install "$bld" >>"$bld.log" 2>&1
}

step() {  # name, function: runs it once, logs to build/<name>.log
  local name=$1 fn=$2 t0=$SECONDS
  if [ -f "$work/stamps/$name" ]; then return 0; fi
  log "$name ..."
  rm -rf "$work/build/$name"
  mkdir -p "$work/build/$name"
  # In the background, so that errexit holds inside it (an if would switch it off).
  "$fn" >"$work/build/$name.out" 2>&1 &
  if ! wait $!; then
    log "$name FAILED; see $work/build/$name.out and $work/build/$name/*.log"
    tail -30 "$work/build/$name.out" >&2
    return 1
  fi
  touch "$work/stamps/$name"
  log "$name done in $((SECONDS - t0)) s"
}

# --- the libraries ----------------------------------------------------------------------------
build_sdl2() {
  local src
  src=$(fetch "${packages[0]}")
  # The game needs video, the renderer, audio, events and timers: no joystick, haptic, sensor,
  # power or HID code in the download. The probes only compile (SDL's configure is a long chain
  # of them, each an emcc link otherwise), so a library probe cannot fail: iconv is in libc.
  emcmake_lib "$src" "$work/build/sdl2/b" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_STATIC_PIC=OFF \
    -DHAVE_LIBICONV=OFF
}

build_mixer() {
  local src
  src=$(fetch "${packages[1]}")
  # The game makes its sounds itself: only the mixer, no decoders.
  emcmake_lib "$src" "$work/build/mixer/b" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_WAVPACK=OFF
}

build_box2d() {
  local src
  src=$(fetch "${packages[2]}")
  emcmake_lib "$src" "$work/build/box2d/b" -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

# SQLite features the game's store never uses; the grammar-changing ones must be known when the
# amalgamation is generated, so they go to configure as well as to the compile.
sqlite_opts="-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED
  -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_JSON
  -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_TRACE
  -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_COMPILEOPTION_DIAGS
  -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_TRIGGER
  -DSQLITE_OMIT_VIRTUALTABLE -DSQLITE_OMIT_ALTERTABLE -DSQLITE_OMIT_ANALYZE
  -DSQLITE_OMIT_AUTOVACUUM -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_EXPLAIN
  -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_DATETIME_FUNCS
  -DSQLITE_OMIT_CTE
  -DSQLITE_OMIT_LOOKASIDE -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0
  -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_OMIT_DESERIALIZE"
build_sqlite() {
  local src
  src=$(fetch "${packages[3]}")
  local b=$work/build/sqlite/b
  mkdir -p "$b"
  # Debian's source has no amalgamation: generate it natively (it needs tclsh).
  # shellcheck disable=SC2086
  (cd "$b" && CFLAGS="-O2 $sqlite_opts" "$src/configure" --disable-tcl >configure.log 2>&1 &&
    make -j "$jobs" sqlite3.c >make.log 2>&1)
  # The store runs a handful of statements a minute: SQLite is built for size, not speed.
  # shellcheck disable=SC2086
  emcc ${cflags/-O2/-Os} $sqlite_opts -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
}

build_zlib() {
  local src
  src=$(fetch "${packages[4]}")
  # Its CMake wants files the dfsg tarball lacks: compile the library's C files directly.
  local b=$work/build/zlib/b
  mkdir -p "$b"
  # shellcheck disable=SC2086
  printf '%s\n' adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
    inflate inftrees trees uncompr zutil |
    xargs -P "$jobs" -I{} emcc $cflags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$src/{}.c" -o "$b/{}.o"
  emar rcs "$prefix/lib/libz.a" "$b"/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  cat >"$prefix/lib/pkgconfig/zlib.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: zlib
Description: zlib compression library
Version: 1.2.13
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
EOF
}

build_png() {
  local src
  src=$(fetch "${packages[5]}")
  emcmake_lib "$src" "$work/build/png/b" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=
}

build_freetype() {
  local src
  src=$(fetch "${packages[6]}")
  # Only what a TrueType font drawn by cairo needs; the other drivers stay out of the download.
  cat >"$src/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
  # No compressed fonts either: FreeType's own inflate would clash with zlib's.
  sed -i 's|^#define FT_CONFIG_OPTION_USE_ZLIB|/* #undef FT_CONFIG_OPTION_USE_ZLIB */|' \
    "$src/include/freetype/config/ftoption.h"
  emcmake_lib "$src" "$work/build/freetype/b" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON
}

build_pixman() {
  local src
  src=$(fetch "${packages[7]}")
  local b=$work/build/pixman
  cat >"$b/cross.txt" <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
strip = 'emstrip'
exe_wrapper = ['node', '--no-experimental-fetch']

[built-in options]
c_args = [$(printf "'%s', " ${cflags#-O2 })]

[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
  meson setup "$b/b" "$src" --cross-file "$b/cross.txt" --prefix "$prefix" --libdir lib \
    -Doptimization=2 -Ddebug=false -Db_ndebug=true -Ddefault_library=static \
    -Dloongson-mmi=disabled -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled \
    -Darm-simd=disabled \
    -Dneon=disabled -Da64-neon=disabled -Diwmmxt=disabled -Dmips-dspr2=disabled \
    -Dgnu-inline-asm=disabled -Dtls=disabled -Dopenmp=disabled -Dgtk=disabled \
    -Dlibpng=disabled -Dtests=disabled -Dtimers=false >"$b/b.log" 2>&1
  ninja -C "$b/b" -j "$jobs" install >>"$b/b.log" 2>&1
}

build_cairo() {
  local src
  src=$(fetch "${packages[8]}")
  local p
  for p in "$here"/patches/cairo-*.patch; do
    patch -d "$src" -p1 <"$p" >/dev/null
  done
  # Debian's patches touch configure.ac, and the shipped config.sub does not know emscripten.
  (cd "$src" && GTKDOCIZE=true autoreconf -fi >autoreconf.log 2>&1)
  local b=$work/build/cairo/b
  mkdir -p "$b"
  # The float-endianness probe reads an object file, which a wasm object is not.
  (cd "$b" && EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" ax_cv_c_float_words_bigendian=no \
    CFLAGS="$cflags -DCAIRO_NO_MUTEX=1" emconfigure "$src/configure" \
    --host=wasm32-unknown-emscripten --prefix="$prefix" --enable-static --disable-shared \
    --enable-ft --enable-png --disable-fc --disable-xlib --disable-xlib-xrender --disable-xcb \
    --disable-xlib-xcb --disable-xcb-shm --disable-qt --disable-quartz --disable-win32 \
    --disable-os2 --disable-beos --disable-drm --disable-gallium --disable-gl \
    --disable-glesv2 --disable-glesv3 --disable-cogl --disable-directfb --disable-vg \
    --disable-egl --disable-glx --disable-wgl --disable-script --disable-ps --disable-pdf \
    --disable-svg --disable-test-surfaces --disable-tee --disable-xml --disable-pthread \
    --disable-gobject --disable-full-testing --disable-trace --disable-interpreter \
    --disable-symbol-lookup --disable-valgrind >configure.log 2>&1)
  # Only the library: cairo's tests, perf and utilities are not needed.
  (cd "$b" && emmake make -C src -j "$jobs" >make.log 2>&1 &&
    emmake make -C src install >>make.log 2>&1)
}

# SDL's configure is a long chain of one-at-a-time probes; the graphics chain runs beside it.
chain_sdl() { step sdl2 build_sdl2 && step mixer build_mixer && step box2d build_box2d; }
chain_gfx() {
  step zlib build_zlib && step png build_png && step freetype build_freetype &&
    step pixman build_pixman && step cairo build_cairo && step sqlite build_sqlite
}
t0=$SECONDS
chain_sdl &
sdl_pid=$!
status=0
chain_gfx || status=1
wait $sdl_pid || status=1
if [ $status -ne 0 ]; then exit 1; fi

# The font the game writes with, for --preload-file: only the characters the game can write
# (ASCII, Latin-1, the general punctuation; outlines and hinting untouched), a tenth of the file.
mkdir -p "$prefix/share/fonts"
pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
  --unicodes="U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122" \
  --hinting --notdef-outline --output-file="$prefix/share/fonts/DejaVuSans-Bold.ttf"

# Move the prefix into place: its text files name the work folder, which is about to go.
{ grep -rlI --exclude-dir=include "$prefix" "$prefix" || true; } | while read -r f; do
  sed -i "s|$prefix|$final/prefix|g" "$f"
done
touch "$prefix/.complete"
mkdir -p "$final.new"
mv "$prefix" "$final.new/prefix"
if mv -T "$final.new" "$final" 2>/dev/null; then
  rm -rf "$work"
else
  rm -rf "$final.new"  # another build finished first
fi
log "libraries built in $((SECONDS - t0)) s"
echo "$final/prefix"
