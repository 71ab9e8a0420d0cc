#!/usr/bin/env bash
# Checks a built orvex-device-config .deb: it holds exactly the files an installation needs, its
# library dependencies were filled in by dpkg-shlibdeps, and the binary and the metainfo carry
# the package's version.
# Usage: bash packaging/check-deb.sh PACKAGE.deb
set -euo pipefail
deb="$1"

expected="usr/bin/orvex-device-config
usr/lib/udev/rules.d/70-orvex-device-config.rules
usr/share/applications/org.orvex.DeviceConfig.desktop
usr/share/icons/hicolor/128x128/apps/org.orvex.DeviceConfig.png
usr/share/icons/hicolor/48x48/apps/org.orvex.DeviceConfig.png
usr/share/icons/hicolor/scalable/apps/org.orvex.DeviceConfig.svg
usr/share/man/man1/orvex-device-config.1.gz
usr/share/metainfo/org.orvex.DeviceConfig.metainfo.xml"

failed=0
fail() {
  echo "$deb: $*" >&2
  failed=1
}

# Every entry but the directories, without the leading "./".
actual="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort)"
if ! difference="$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual"))"; then
  fail "file list differs from the expected one (< missing, > unexpected):"
  echo "$difference" >&2
fi

depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6widgets6 libhidapi-hidraw0 libudev1; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library (did dpkg-shlibdeps run?): $depends"
done

version="$(dpkg-deb -f "$deb" Version)"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
printed="$("$unpacked/usr/bin/orvex-device-config" --version)"
[ "$printed" = "orvex-device-config $version" ] || fail "the binary says '$printed', the package is $version"
grep -q "<release version=\"$version\"" "$unpacked/usr/share/metainfo/org.orvex.DeviceConfig.metainfo.xml" ||
  fail "the metainfo has no release entry for $version"

[ "$failed" -eq 0 ] && echo "$deb: the expected files, dependencies and version"
exit "$failed"
