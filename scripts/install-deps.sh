#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Versifex needs.
# With --artwork it also installs what only the artwork generator needs.
# Quick when everything is present: apt-get is only called for missing packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
    # build
    cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # bundled word lists and their conversion to Windows-1252 (iconv is in libc-bin)
    wamerican wspanish witalian wngerman libc-bin
    # benchmarks and the fuzzer
    libbenchmark-dev clang-14 libclang-rt-14-dev
    # end-to-end test on a virtual display, desktop file checks, packaging
    xvfb xauth xdotool dbus dbus-x11 at-spi2-core python3 python3-pyatspi
    desktop-file-utils appstream dpkg-dev file
    # test only: the desktop fonts the window's texts are checked against; the GNOME theme
    # and the picture tools of the end-to-end run on a dark theme and of the screenshots
    fonts-dejavu-core fonts-cantarell fonts-noto-core qt6-gtk-platformtheme imagemagick
)
if [[ "${1:-}" == "--artwork" ]]; then
    mapfile -t extra < <(grep -v '^#' "$here/artwork-packages.txt" | tr -s ' \t' '\n' | sed '/^$/d')
    packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
    [[ "$status" == ii* ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
