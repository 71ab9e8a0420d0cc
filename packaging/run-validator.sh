#!/bin/sh
# Runs a metadata validator for a test: run-validator.sh DEBIAN-PACKAGE TOOL [ARGUMENTS...]
# Exits 77 (the test is skipped) when TOOL is not installed, naming the package that brings it.
package="$1"
tool="$2"
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (Debian package $package; scripts/install-deps.sh installs it)"
    exit 77
fi
exec "$tool" "$@"
