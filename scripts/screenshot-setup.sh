# Sourced by the screenshot scripts, outside the session: checks the build folder (the first
# argument, default build) and the tools the shots need, and sets build, program and out (the
# second argument, default BUILD/screenshots, made and absolute). Uses the script's fail.
build=$(realpath -e -- "${1:-build}" 2>/dev/null) || fail "no such build folder: ${1:-build}"
out=${2:-$build/screenshots}
program="$build/versifex"
[[ -x "$program" ]] || fail "$program not found: build the project first"
[[ -s "$build/wordlists/dicdeu.lexik" ]] || fail "$build/wordlists/dicdeu.lexik not found: build the wordlists target first"
for tool in xdotool:xdotool import:imagemagick montage:imagemagick; do
    command -v "${tool%%:*}" >/dev/null 2>&1 ||
        fail "${tool%%:*} not found: run scripts/install-deps.sh (Debian package ${tool#*:})"
done
ls /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so >/dev/null 2>&1 ||
    fail "Qt's GTK platform theme not found: run scripts/install-deps.sh (Debian package qt6-gtk-platformtheme)"
mkdir -p "$out"
out=$(realpath -e -- "$out")
