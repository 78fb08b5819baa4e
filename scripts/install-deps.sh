#!/usr/bin/env bash
# Installs the Debian packages that Versifex needs:
#   scripts/install-deps.sh            what building and running the program need
#   scripts/install-deps.sh --test     that, and the tools of the tests and benchmarks
#   scripts/install-deps.sh --package  that, and what making the Debian package needs
#   scripts/install-deps.sh --artwork  that, and the fonts of the artwork generator
# The options can be combined. Quick when everything is present: apt-get is only called for
# missing packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
    # build
    cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    # the sources of the bundled word lists (the build sorts and converts them with a Qt tool)
    wamerican wspanish witalian wngerman
)
# the Debian package: dpkg-shlibdeps finds its dependencies, file tells the programs apart
package_packages=(dpkg-dev file)
test_packages=(
    "${package_packages[@]}"
    # benchmarks and the fuzzer
    libbenchmark-dev clang-14 libclang-rt-14-dev hyperfine ripgrep
    # end-to-end test on a virtual display
    xvfb xauth xdotool dbus dbus-x11 at-spi2-core python3 python3-pyatspi
    # desktop entry, AppStream and package checks; bash-completion loads the completion's test
    desktop-file-utils appstream appstream-compose lintian bash-completion
    # the desktop fonts the window's texts are checked against
    fonts-dejavu-core fonts-cantarell fonts-noto-core
    # the GNOME theme of the end-to-end run on a dark theme, the screenshots' picture tools
    qt6-gtk-platformtheme imagemagick
)

for option in "$@"; do
    case "$option" in
    --test) packages+=("${test_packages[@]}") ;;
    --package) packages+=("${package_packages[@]}") ;;
    --artwork)
        mapfile -t extra < <(grep -v '^#' "$here/artwork-packages.txt" | tr -s ' \t' '\n' | sed '/^$/d')
        packages+=("${extra[@]}")
        ;;
    *)
        echo "usage: $0 [--test] [--package] [--artwork]" >&2
        exit 2
        ;;
    esac
done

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
