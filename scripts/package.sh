#!/usr/bin/env bash
# Installs what is missing, builds the tool (Release) and makes its Debian package, then checks
# that the package holds the files it should.
# Usage (on Debian 12): sudo bash scripts/package.sh
# Install the result with: sudo apt install ./build/package/orvex-device-config_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=install-deps.sh
source "$root/scripts/install-deps.sh"
orvex_install_packages

build="$root/build/package"
cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_BENCH=OFF
cmake --build "$build"
rm -f "$build"/orvex-device-config_*.deb
(cd "$build" && cpack -G DEB)
bash "$root/packaging/check-deb.sh" "$build"/orvex-device-config_*.deb
