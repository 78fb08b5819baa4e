#!/usr/bin/env bash
# The command line of versifex, all without a display: --help and --version answer and exit 0;
# other arguments print the usage and exit 2, while Qt's own options are still accepted.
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

for option in --help -h '-?'; do
    run 0 "$option"
    expect "$out" '^Usage: versifex \[options\]' "versifex $option prints the usage"
    expect "$out" 'looked up in the working' "the usage tells where the word lists are"
    [[ -s "$err" ]] && { echo "FAIL: versifex $option wrote to stderr" >&2; failures=$((failures + 1)); }
done

for arguments in --version -v "-platform offscreen --version" "-style fusion -reverse -v"; do
    # shellcheck disable=SC2086 # the options are words of their own
    run 0 $arguments
    expect "$out" '^versifex 2\.0$' "versifex $arguments prints the version"
done

# Help wins over a wrong argument beside it.
run 0 --bogus --help
expect "$out" '^Usage: versifex \[options\]' "help beside an unknown option prints the usage"

# Wrong arguments are refused with the usage, also after Qt's own options.
for arguments in --bogus -bogus "-platform offscreen --bogus"; do
    # shellcheck disable=SC2086
    run 2 $arguments
    expect "$err" "^versifex: Unknown option 'bogus'\.$" "versifex $arguments names the option"
    expect "$err" '^Usage: versifex \[options\]' "versifex $arguments prints the usage"
    [[ -s "$out" ]] && { echo "FAIL: versifex $arguments wrote to stdout" >&2; failures=$((failures + 1)); }
done
run 2 -platform offscreen words.txt
expect "$err" "^versifex: Unexpected argument 'words.txt'\.$" "an argument is refused"
run 2 -platform
expect "$err" "^versifex: Missing value after '-platform'\.$" "a Qt option without its value is refused"

exit $((failures > 0))
