#!/usr/bin/env bash
# Measures the Versifex window as whole processes on a virtual X display of its own (no window
# manager): start-up and peak memory at start against a bare Qt window of the same shape,
# memory after the largest search, and Enter to results on screen. What is measured and how
# is in measure_window.py, which this script runs in the session.
#
# Usage: bench/measure-window.sh BUILD_DIR
#        (BUILD_DIR holds versifex, bench/bare-window and wordlists/)
# Needs the Debian packages xvfb, xdotool, dbus, at-spi2-core, python3 (scripts/install-deps.sh).
set -euo pipefail

fail() {
    echo "measure-window: $*" >&2
    exit 1
}

[[ $# -eq 1 ]] || fail "usage: $0 BUILD_DIR"
build=$(realpath -e -- "$1" 2>/dev/null) || fail "no such build folder: $1"
program="$build/versifex"
lists="$build/wordlists"
bare="$build/bench/bare-window"
[[ -x "$program" ]] || fail "$program not found: build the project first"
[[ -x "$bare" ]] || fail "$bare not found: build the bare-window target first"
[[ -s "$lists/dicdeu.lexik" ]] || fail "$lists/dicdeu.lexik not found: build the wordlists target first"
command -v xdotool >/dev/null 2>&1 || fail "xdotool not found: run scripts/install-deps.sh (Debian package xdotool)"
python=/usr/bin/python3
[[ -x "$python" ]] || fail "$python not found: run scripts/install-deps.sh (Debian package python3)"
here=$(cd "$(dirname "$0")" && pwd)
session="$here/../tests/e2e/virtual-session.sh"
[[ -x "$session" ]] || fail "$session not found"

# A settings folder of its own: the matching options the user keeps would measure a folded
# search.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
"$session" "$python" "$here/measure_window.py" --program "$program" --bare "$bare" --lists "$lists"
