#!/usr/bin/env bash
# Installs BUILD_DIR into a scratch folder and runs `appstreamcli compose` on it, as a software
# centre's catalogue is made: the program must come out as a component with a cached icon.
#   packaging/check-catalogue.sh BUILD_DIR
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
DESTDIR="$out/root" cmake --install "$1" --prefix /usr >/dev/null
appstreamcli compose --no-color --prefix=/usr --origin=versifex \
    --result-root="$out/catalogue" "$out/root"
catalogue=$(zcat "$out/catalogue/usr/share/swcatalog/xml/versifex.xml.gz")
if ! grep -q '<id>org.example.versifex</id>' <<<"$catalogue" ||
    ! grep -q '<icon type="cached" width="128" height="128">' <<<"$catalogue"; then
    echo "the catalogue has no entry with a 128-pixel icon:" >&2
    echo "$catalogue" >&2
    exit 1
fi
echo "catalogue entry with its icons"
