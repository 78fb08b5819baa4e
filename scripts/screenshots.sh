#!/usr/bin/env bash
# Screenshots of the Versifex window on a virtual X display (Xvfb, no window manager): at
# scale 1 and 2, with the desktop font DejaVu Sans at 9 pt (Debian's default), 10 pt and 11 pt,
# under GNOME's light and dark theme (Qt's GTK platform theme, Adwaita and Adwaita:dark). Each
# shot shows the window after a search over several pages: results, the page indicator on the
# book, and the focus colour in the language box.
#
# Usage: scripts/screenshots.sh [BUILD_DIR [OUT_DIR]]     (defaults: build, BUILD_DIR/screenshots)
#   OUT_DIR gets one PNG a combination (window-<light|dark>-<9|10|11>pt-<1|2>x.png) and the
#   two small sheets that DEVELOPMENT.md shows (sheet-1x.png, sheet-2x.png); copy those to
#   docs/screenshots/ to update them.
# Needs the Debian packages xvfb, xdotool, dbus, at-spi2-core, imagemagick, fonts-dejavu-core and
# qt6-gtk-platformtheme (scripts/install-deps.sh).
set -euo pipefail

fail() {
    echo "screenshots: $*" >&2
    exit 1
}

here=$(cd "$(dirname "$0")" && pwd)

# In the session: one shot per combination, then the sheets.
if [[ "${1:-}" == "--in-session" ]]; then
    program=$2 lists=$3 out=$4
    config="$VIRTUAL_SESSION_WORK/config"
    shoot() { # theme, points, scale
        local name="window-$1-$2pt-$3x" id pid
        mkdir -p "$config/gtk-3.0"
        printf '[Settings]\ngtk-font-name=DejaVu Sans %s\ngtk-application-prefer-dark-theme=%s\n' \
            "$2" "$([[ $1 == dark ]] && echo 1 || echo 0)" >"$config/gtk-3.0/settings.ini"
        (cd "$lists" && XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
            QT_SCALE_FACTOR="$3" exec "$program") >"$VIRTUAL_SESSION_WORK/$name.log" 2>&1 &
        pid=$!
        id=$(xdotool search --sync --onlyvisible --name '^Versifex 2\.0$' | head -n 1)
        xdotool windowfocus --sync "$id"
        # The word box has the focus with its text selected: type over it, Tab to the next box.
        xdotool type --delay 20 Zeitung
        xdotool key Tab
        xdotool type --delay 20 3
        xdotool key Tab
        xdotool type --delay 20 Deutsch
        xdotool key Return
        sleep 1
        import -window "$id" "$out/$name.png"
        kill "$pid"
        wait "$pid" || true
    }
    for theme in light dark; do
        for points in 9 10 11; do
            for scale in 1 2; do
                shoot "$theme" "$points" "$scale"
            done
        done
    done
    # Two small sheets for the developer document, in 128 colours: all six at scale 1 (rows
    # light and dark, columns 9, 10 and 11 pt), and the top of two windows at scale 2.
    montage "$out/window-light-"{9,10,11}pt-1x.png "$out/window-dark-"{9,10,11}pt-1x.png \
        -tile 3x2 -geometry +4+4 -background white png:- |
        convert png:- +dither -colors 128 "$out/sheet-1x.png"
    for shot in light-9pt dark-11pt; do
        convert "$out/window-$shot-2x.png" -crop 696x300+0+0 +repage "$out/top-$shot-2x.png"
    done
    montage "$out/top-light-9pt-2x.png" "$out/top-dark-11pt-2x.png" -tile 2x1 -geometry +4+4 \
        -background white png:- | convert png:- +dither -colors 128 "$out/sheet-2x.png"
    exit 0
fi

# shellcheck source=scripts/screenshot-setup.sh
source "$here/screenshot-setup.sh" "$@"
exec "$here/../tests/e2e/virtual-session.sh" "$here/screenshots.sh" --in-session "$program" \
    "$build/wordlists" "$out"
