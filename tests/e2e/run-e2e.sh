#!/usr/bin/env bash
# End-to-end test of the Versifex window: versifex_e2e.py in a virtual desktop session of its
# own (virtual-session.sh: Xvfb, D-Bus, AT-SPI). It starts the program, drives it with real
# key and mouse events (xdotool) and reads it back through the accessibility interface.
#
# Usage: run-e2e.sh PATH/TO/versifex
# The program inherits the environment: QT_SCALE_FACTOR, QT_QPA_PLATFORMTHEME and GTK_THEME
# choose the scale and the desktop theme it runs under.
set -euo pipefail

fail() {
    echo "e2e: $*" >&2
    exit 1
}

[[ $# -eq 1 ]] || fail "usage: $0 PATH/TO/versifex"
program=$(realpath -e -- "$1" 2>/dev/null) || fail "program not found: $1 (build it first)"
[[ -f "$program" && -x "$program" ]] || fail "not an executable program: $1"
here=$(cd "$(dirname "$0")" && pwd)

# Debian's interpreter: the one python3-pyatspi installs into.
python=/usr/bin/python3
command -v xdotool >/dev/null 2>&1 || fail "xdotool not found: run scripts/install-deps.sh (Debian package xdotool)"
[[ -x "$python" ]] || fail "$python not found: run scripts/install-deps.sh (Debian package python3)"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "$python cannot load the pyatspi module: run scripts/install-deps.sh (Debian package python3-pyatspi)"

# A run on a GTK theme needs Qt's GTK platform theme, or Qt would quietly fall back to its own.
if [[ "${QT_QPA_PLATFORMTHEME:-}" == gtk3 ]]; then
    ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
        fail "Qt's GTK platform theme not found: run scripts/install-deps.sh (Debian package qt6-gtk-platformtheme)"
fi

# UTF-8 for typing and reading words with accents.
export LC_ALL=C.UTF-8
# A settings folder of its own: the matching options the user keeps would change the results.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
"$here/virtual-session.sh" "$python" "$here/versifex_e2e.py" --program "$program"
