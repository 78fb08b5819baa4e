#!/usr/bin/env bash
# Builds the Debian package of BUILD_DIR, unpacks it into a scratch root as dpkg would install
# it, and runs the installed versifex-find from /tmp with only the package's data folder to
# look in: a search from anywhere must find the bundled lists. Also checks that versifex-find's
# man page and completion are in the package.
#   packaging/check-installed.sh BUILD_DIR
set -euo pipefail
# shellcheck source=packaging/build-deb.sh
source "$(dirname "$0")/build-deb.sh" "$1"
root=$out/root
dpkg-deb -x "$deb" "$root"

failed=0
for file in usr/share/man/man1/versifex-find.1.gz \
    usr/share/bash-completion/completions/versifex-find; do
    if [[ ! -f "$root/$file" ]]; then
        echo "the package has no /$file" >&2
        failed=1
    fi
done

# An empty user list folder and the package's data folder as the only system one, so that the
# words can only come from the package's lists. head stops reading after three lines, which
# versifex-find must take quietly, with the status of a search that found words.
mkdir "$out/data-home"
cd /tmp
set +e
XDG_DATA_HOME="$out/data-home" XDG_DATA_DIRS="$root/usr/share" \
    "$root/usr/bin/versifex-find" Zeitung 3 de | head -3 >"$out/words"
status=${PIPESTATUS[0]}
set -e
if [[ $status -ne 0 ]]; then
    echo "versifex-find Zeitung 3 de | head -3 from /tmp: exit status $status, not 0" >&2
    failed=1
fi
if [[ $(wc -l <"$out/words") -ne 3 ]] || grep -qv 'ung$' "$out/words"; then
    echo "versifex-find Zeitung 3 de | head -3 from /tmp printed other than three words" \
        "ending in \"ung\":" >&2
    cat "$out/words" >&2
    failed=1
fi
[[ $failed -eq 0 ]] && echo "the installed versifex-find finds the package's lists from /tmp"
exit "$failed"
