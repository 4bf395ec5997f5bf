#!/usr/bin/env bash
# Checks the package scripts/package.sh built, unpacked with dpkg -x into a temporary root: only
# the game is in it, --version says the package's version, the desktop entry, the icons, the
# manual page and the licence notes are right, and the installed game runs (headless, and in a
# window on the offscreen video driver) keeping its progress in the per-user data folder.
# Everything it writes is inside the temporary root, which it removes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev file desktop-file-utils man-db

deb=$(realpath build-package/bloompot_*.deb)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "package check: $*" >&2
  exit 1
}
root=$tmp/root
dpkg -x "$deb" "$root"
game=$root/usr/games/bloompot
share=$root/usr/share

programs=$(cd "$root" && find . -type f -perm -u+x | sort)
[ "$programs" = "./usr/games/bloompot" ] || fail "programs other than the game: $programs"

version=$(dpkg-deb -f "$deb" Version)
[ "$("$game" --version)" = "bloompot $version" ] || fail "--version is not bloompot $version"
depends=$(dpkg-deb -f "$deb" Depends)
for p in fonts-dejavu-core libsdl2-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libsqlite3-0 libcairo2; do
  grep -q "\b$p\b" <<<"$depends" || fail "Depends lacks $p: $depends"
done

entry=$share/applications/bloompot.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Exec=/usr/games/bloompot" "$entry" || fail "the desktop entry does not start /usr/games/bloompot"
grep -qx "Icon=bloompot" "$entry" || fail "the desktop entry has not the bloompot icon"
for size in 16 24 32 48 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/bloompot.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "$icon is not a $size px RGBA PNG"
done

# The manual page formats without a warning and lists every option --help lists.
page=$share/man/man6/bloompot.6.gz
manual=$(LC_ALL=C MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" 2>"$tmp/man.err")
[ ! -s "$tmp/man.err" ] || fail "man -l $page: $(cat "$tmp/man.err")"
for option in $("$game" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "$option" <<<"$manual" || fail "the manual page lacks $option"
done

# The licence notes of the package of every library the game links.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
[ -s "$share/doc/bloompot/copyright" ] || fail "no share/doc/bloompot/copyright"
for lib in $(readelf -d "$game" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  owners=$(dpkg -S "*/$multiarch/$lib" | cut -d: -f1 | sort -u) || fail "no package has $lib"
  for p in $owners; do
    [ -s "$share/doc/bloompot/licences/$p" ] || fail "no licence notes of $p ($lib)"
  done
done

# The installed game, started from a folder of its own: headless with --store, then with the
# default store, which must be in the per-user data folder and nowhere else.
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen HOME=$tmp/home XDG_DATA_HOME=$tmp/data
mkdir -p "$tmp/home" "$tmp/data" "$tmp/store" "$tmp/cwd"
cd "$tmp/cwd"
"$game" --headless --frames 120 --store "$tmp/store/progress.db" || fail "the game failed headless"
[ -s "$tmp/store/progress.db" ] || fail "no store at --store"
"$game" --headless --frames 120 || fail "the game failed headless with its own store"
[ -s "$tmp/data/bloompot/bloompot/progress.db" ] || fail "no store in the per-user data folder"
# In a window, as the menu starts it: still running after a few seconds is a good start.
rc=0
timeout 4 "$game" || rc=$?
[ "$rc" -eq 124 ] || fail "the game in a window ended with code $rc"
[ -z "$(ls -A "$tmp/cwd")" ] || fail "the game wrote into its working folder: $(ls -A "$tmp/cwd")"
echo "package check: $deb is good ($(du -k "$deb" | cut -f1) KiB)"
