#!/usr/bin/env bash
# Screenshots of the All Results window on a virtual X display (Xvfb, no window manager): under
# GNOME's light and dark theme (Qt's GTK platform theme), with the desktop font DejaVu Sans at
# 9, 10 and 16 pt, at scale 1, 1.5 and 2. Each shot shows the window after the search "Zeitung", 3,
# Deutsch, opened with Ctrl+R, with "Ver" typed into Starts with.
#
# Usage: scripts/screenshots-results.sh [BUILD_DIR [OUT_DIR]]
#   (defaults: build, BUILD_DIR/screenshots). OUT_DIR gets one PNG a combination
#   (results-<light|dark>-<9|16>pt-<1|1.5|2>x.png) and results-sheet.png, the light and dark
#   window at 10 pt side by side, which docs/screenshots/ holds.
# Needs the Debian packages xvfb, xdotool, dbus, at-spi2-core, imagemagick, fonts-dejavu-core and
# qt6-gtk-platformtheme (scripts/install-deps.sh).
set -euo pipefail

fail() {
    echo "screenshots-results: $*" >&2
    exit 1
}

here=$(cd "$(dirname "$0")" && pwd)

# In the session: one shot per combination, then the sheet.
if [[ "${1:-}" == "--in-session" ]]; then
    program=$2 lists=$3 out=$4
    shoot() { # theme, points, scale
        local name="results-$1-$2pt-$3x" config main results pid
        # Settings of its own for each shot: the theme, the font, and no remembered place.
        config="$VIRTUAL_SESSION_WORK/config-$name"
        mkdir -p "$config/gtk-3.0"
        printf '[Settings]\ngtk-font-name=DejaVu Sans %s\ngtk-application-prefer-dark-theme=%s\n' \
            "$2" "$([[ $1 == dark ]] && echo 1 || echo 0)" >"$config/gtk-3.0/settings.ini"
        (cd "$lists" && XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
            QT_SCALE_FACTOR="$3" exec "$program") >"$VIRTUAL_SESSION_WORK/$name.log" 2>&1 &
        pid=$!
        main=$(xdotool search --sync --onlyvisible --name '^Versifex 2\.0$' | head -n 1)
        xdotool windowfocus --sync "$main"
        xdotool type --delay 20 Zeitung
        xdotool key Tab
        xdotool type --delay 20 3
        xdotool key Tab
        xdotool type --delay 20 Deutsch
        xdotool key Return ctrl+r
        results=$(xdotool search --sync --onlyvisible --name '^All Results$' | head -n 1)
        # No window manager moves it off the main window; the focus is in the list.
        xdotool windowmove --sync "$results" 400 0
        xdotool windowfocus --sync "$results"
        # From the list back to Starts with: Hide compounds, Without letters, Contains first.
        xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
        xdotool type --delay 20 Ver
        sleep 1
        import -window "$results" "$out/$name.png"
        kill "$pid"
        wait "$pid" || true
    }
    for theme in light dark; do
        for points in 9 10 16; do
            for scale in 1 1.5 2; do
                shoot "$theme" "$points" "$scale"
            done
        done
    done
    montage "$out/results-light-10pt-1x.png" "$out/results-dark-10pt-1x.png" -tile 2x1 \
        -geometry +4+4 -background white png:- |
        convert png:- +dither -colors 128 "$out/results-sheet.png"
    exit 0
fi

# shellcheck source=scripts/screenshot-setup.sh
source "$here/screenshot-setup.sh" "$@"
# A screen large enough for the window at scale 2 and 16 pt, as on a high-density desktop.
VIRTUAL_SESSION_SCREEN=2560x1600x24 exec "$here/../tests/e2e/virtual-session.sh" "$here/screenshots-results.sh" --in-session \
    "$program" "$build/wordlists" "$out"
