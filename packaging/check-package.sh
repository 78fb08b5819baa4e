#!/usr/bin/env bash
# Builds the Debian package of BUILD_DIR into a folder of its own and runs lintian on it:
# fails on any error or warning (overrides need a reason beside them, see lintian-overrides).
#   packaging/check-package.sh BUILD_DIR
set -euo pipefail
# shellcheck source=packaging/build-deb.sh
source "$(dirname "$0")/build-deb.sh" "$1"
echo "lintian $(basename "$deb")"
status=0
lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$out/lintian.log" || true
exit "$status"
