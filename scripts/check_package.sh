#!/usr/bin/env bash
# Checks the package scripts/package.sh built: lintian finds no error and no warning in it (its
# infos are printed); unpacked with dpkg -x into a temporary root, only the game is in it,
# --version says the package's version, the desktop entry, the AppStream metadata, the icons, the
# manual page, the changelog and the copyright notes are right, and the installed game runs
# (headless, and in a window on the offscreen video driver) keeping its progress in the per-user
# data folder. Everything it writes is inside the temporary root, which it removes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev file desktop-file-utils man-db lintian appstream

deb=$(realpath build-package/bloompot_*.deb)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "package check: $*" >&2
  exit 1
}
# Lintian as Debian's archive runs it, and stricter: every tag, pedantic and experimental ones
# too. Errors and warnings fail; so do the infos the package was once cleared of (its hardening,
# its stripped binary, a licence file twice), lest they come back unseen.
rc=0
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 --fail-on none \
  "$deb" >"$tmp/lintian" 2>"$tmp/lintian.err" || rc=$?
grep -v "running with root privileges" "$tmp/lintian.err" >&2 || true
[ "$rc" -eq 0 ] || fail "lintian did not run (code $rc)"
[ ! -s "$tmp/lintian" ] || cat "$tmp/lintian"
! grep -q '^[EW]: ' "$tmp/lintian" || fail "lintian reports errors or warnings (above)"
! grep -Eq ': (hardening-|binary-has-unneeded-section|duplicate-files)' "$tmp/lintian" ||
  fail "lintian reports the hardening, the stripping or a duplicate file again (above)"
grep -q '^[A-Z]: ' "$tmp/lintian" || echo "package check: lintian --pedantic: no tags"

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
# SingleMainWindow came with Desktop Entry 1.5; Debian 12's desktop-file-validate (0.26) is older
# and takes it for an unknown key, which is the one complaint let through.
desktop-file-validate "$entry" >"$tmp/desktop" 2>&1 || true
if grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending' "$tmp/desktop"; then
  fail "desktop-file-validate rejects $entry (above)"
fi
grep -qx "SingleMainWindow=true" "$entry" || fail "the desktop entry does not say SingleMainWindow=true"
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

# The AppStream metadata: valid (offline: its screenshots' addresses are not fetched), launching
# this desktop entry, its newest release the package's version on the changelog's date.
metainfo=$(find "$share/metainfo" -name '*.metainfo.xml')
[ "$(wc -l <<<"$metainfo")" -eq 1 ] || fail "not one metainfo file: $metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q '<launchable type="desktop-id">bloompot.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch bloompot.desktop"
zcat "$share/doc/bloompot/changelog.gz" >"$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not $version"
released=$(date -u -d "$(dpkg-parsechangelog -l "$tmp/changelog" -S Date)" +%F)
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\" date=\"$released\"" ||
  fail "the metainfo's newest release is not $version of $released"

# The copyright notes: machine-readable (every licence a Files paragraph names has its text),
# the game's licence as in LICENSE, and the package of every library the game links named.
copyright=$share/doc/bloompot/copyright
awk -v RS= -v FS='\n' '
  NR == 1 && $1 != "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" {
    print "no DEP-5 Format line"; bad = 1
  }
  {
    for (i = 1; i <= NF; i++)
      if ($i !~ /^[A-Za-z-]+:( |$)/ && $i !~ /^ /) { print "not a field: " $i; bad = 1 }
    licence = ""; text = 0; files = 0; holders = 0
    for (i = 1; i <= NF; i++) {
      if ($i ~ /^Files:/) files = 1
      if ($i ~ /^Copyright:/) holders = 1
      if ($i ~ /^License:/) { licence = substr($i, 10); text = $(i + 1) ~ /^ / }
    }
    if (files) {
      if (!holders || licence == "") { print "a Files paragraph without Copyright or License"; bad = 1 }
      if (!text) { n = split(licence, names, / (or|and) /); for (j = 1; j <= n; j++) used[names[j]] = 1 }
    } else if (NR > 1) {
      if (licence == "" || !text) { print "a License paragraph without its text"; bad = 1 }
      given[licence] = 1
    }
  }
  END {
    for (name in used) if (!(name in given)) { print "no text of licence " name; bad = 1 }
    exit bad
  }' "$copyright" || fail "$copyright is not a good DEP-5 file (above)"
zlib_notes=$(awk -v RS= '/^License: Zlib\n/' "$copyright" | sed -n 's/^ \.\?//p' | tr -s ' \n' ' ')
[ "$zlib_notes" = "$(tail -n +3 LICENSE | tr -s ' \n' ' ')" ] ||
  fail "the Zlib licence in $copyright is not the one in LICENSE"
grep -q "^Copyright: $(head -1 LICENSE | sed 's/^Copyright (C) //')$" "$copyright" ||
  fail "$copyright does not name the game's copyright holders as LICENSE does"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for lib in $(readelf -d "$game" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  owners=$(dpkg -S "*/$multiarch/$lib" | cut -d: -f1 | sort -u) || fail "no package has $lib"
  for p in $owners; do
    grep -q "[( ]$p[,)]" "$copyright" || fail "$copyright does not name $p ($lib)"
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
