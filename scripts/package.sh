#!/usr/bin/env bash
# Builds the Debian package build-package/bloompot_VERSION_ARCH.deb: a Release build of the game
# alone (with its icons and manual page), packed by CPack, its library dependencies computed by
# dpkg-shlibdeps. Prints the package's path and size. JOBS sets the build's parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
# CPack's Debian generator needs dpkg-shlibdeps (dpkg-dev) and file to find the binaries.
bash scripts/setup.sh dpkg-dev file
dir=build-package
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=Release -DBLOOMPOT_BENCH=OFF >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target bloompot bloompot_desktop_data
rm -f "$dir"/bloompot_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/bloompot_*.deb)
echo "$deb: $(du -k "$deb" | cut -f1) KiB ($(stat -c %s "$deb") bytes)"
