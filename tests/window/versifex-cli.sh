#!/usr/bin/env bash
# The command line of versifex: --help and --version answer without a display and exit 0;
# other arguments print the usage and exit 2, while Qt's own options still work.
#
# Usage: versifex-cli.sh PATH/TO/versifex
set -uo pipefail

program=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run EXPECTED_STATUS ARGS...: runs the program without any display.
run() {
    local expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    local status=$?
    if [[ $status -ne $expected ]]; then
        echo "FAIL: versifex $* exited with $status, not $expected; stderr:" >&2
        cat "$err" >&2
        failures=$((failures + 1))
    fi
}

# expect FILE PATTERN WHAT: FILE holds a line matching PATTERN (grep -E).
expect() {
    if ! grep -qE -- "$2" "$1"; then
        echo "FAIL: $3: no line matching '$2' in:" >&2
        cat "$1" >&2
        failures=$((failures + 1))
    fi
}

for option in --help -h; do
    run 0 "$option"
    expect "$out" '^Usage: versifex \[options\]' "versifex $option prints the usage"
    expect "$out" 'looked up in the working' "the usage tells where the word lists are"
    [[ -s "$err" ]] && { echo "FAIL: versifex $option wrote to stderr" >&2; failures=$((failures + 1)); }
done

for option in --version -v; do
    run 0 "$option"
    expect "$out" '^versifex 2\.0$' "versifex $option prints the version"
done

# Qt's -platform is taken by the application; what is left is refused with the usage.
run 2 -platform offscreen --bogus
expect "$err" "^versifex: unknown option '--bogus'\.$" "an unknown option is named"
expect "$err" '^Usage: versifex' "an unknown option prints the usage"
run 2 -platform offscreen words.txt
expect "$err" "^versifex: unexpected argument 'words.txt'\.$" "an argument is refused"

exit $((failures > 0))
