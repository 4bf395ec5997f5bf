#!/usr/bin/env bash
# Builds the Debian package build-package/bloompot_VERSION_ARCH.deb: a Release build of the game
# alone (with its icons and manual page), packed by CPack, its library dependencies computed by
# dpkg-shlibdeps. Prints the package's path and size. JOBS sets the build's parallelism;
# BLOOMPOT_MAINTAINER ("Name <address>") and BLOOMPOT_HOMEPAGE (https) the package's maintainer
# and web page (unset: the defaults of packaging/CMakeLists.txt, placeholders on example.org).
set -euo pipefail
cd "$(dirname "$0")/.."
# CPack's Debian generator needs dpkg-shlibdeps (dpkg-dev) and file to find the binaries.
bash scripts/setup.sh dpkg-dev file
dir=build-package
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
# Debian's hardening, as dpkg-buildflags gives it to every package: fortified functions and the
# strong stack protector in the compiler, a read-only relocation table bound at start in the
# linker (the compiler makes position-independent executables by default). Release's -O3 comes
# after their -O2, so the game is optimised as in any Release build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags=(
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
)
# A setting not given now falls back to its default, not to what an earlier run left behind.
for setting in BLOOMPOT_MAINTAINER BLOOMPOT_HOMEPAGE; do
  if [ -n "${!setting:-}" ]; then
    flags+=(-D"$setting=${!setting}")
  else
    flags+=(-U"$setting")
  fi
done
cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release -DBLOOMPOT_BENCH=OFF "${flags[@]}" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target bloompot bloompot_desktop_data
rm -f "$dir"/bloompot_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/bloompot_*.deb)
echo "$deb: $(du -k "$deb" | cut -f1) KiB ($(stat -c %s "$deb") bytes)"
