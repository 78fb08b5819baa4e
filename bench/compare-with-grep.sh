#!/usr/bin/env bash
# compare-with-grep.sh [BUILD_DIR]
# Times versifex-find as a whole process against grep and ripgrep, side by side in one
# hyperfine run each, with every output going to a pipe (GNU grep stops at its first match
# when its output is /dev/null):
#   1. over the bundled German list of BUILD_DIR (default: build):
#        versifex-find Zeitung 3 de          against  grep 'ung$' dicdeu.lexik
#   2. over that list written 40 times over (about 186 MB, in a temporary file):
#        versifex-find Zeitung 5 de          against  rg 'itung$' LIST
# and checks that each pair prints the same lines but the typed word, which versifex-find
# leaves out. Then the peak memory (VmHWM) of versifex-find and ripgrep over the 40-fold list.
# RUNS (default 41) sets the number of timed runs. Needs hyperfine and ripgrep
# (scripts/install-deps.sh --test installs both). Exits 1 when the outputs disagree.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-41}
find=$build/versifex-find
list=$build/wordlists/dicdeu.lexik

for f in "$find" "$list"; do
    if [[ ! -e "$f" ]]; then
        echo "compare-with-grep.sh: $f is missing; build first (make build)" >&2
        exit 2
    fi
done
for tool in hyperfine rg; do
    command -v "$tool" >/dev/null || {
        echo "compare-with-grep.sh: $tool is missing; run scripts/install-deps.sh --test" >&2
        exit 2
    }
done
# The list is Windows-1252: grep and ripgrep compare bytes. ripgrep prints no line numbers or
# colours into a pipe.
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# versifex-find looks its list up in the working directory: the 40-fold list is the German
# list of the folder forty.
mkdir "$work/forty"
cp "$list" "$work/dicdeu.lexik"
for ((i = 0; i < 40; ++i)); do cat "$list"; done >"$work/forty/dicdeu.lexik"

# same_lines FIND_COMMAND OTHER_COMMAND WORD: the other tool's lines less the typed word are
# versifex-find's, decoded from Windows-1252.
same_lines() {
    local ours theirs
    ours=$($1 | md5sum)
    theirs=$($2 | grep -vx "$3" | iconv -f WINDOWS-1252 -t UTF-8 | md5sum)
    if [[ "$ours" != "$theirs" ]]; then
        echo "  OUTPUTS DISAGREE: $1 / $2" >&2
        exit 1
    fi
}

# compare NAME FIND_COMMAND OTHER_COMMAND: the medians of both and their ratio.
compare() {
    local csv=$work/times.csv
    hyperfine -N --output=pipe --warmup 5 --runs "$runs" --style basic --export-csv "$csv" \
        "$2" "$3" >&2
    # Columns: command,mean,stddev,median,user,system,min,max (seconds).
    awk -F, -v name="$1" -v a="$2" -v b="$3" '
        NR == 2 { ours = $4 } NR == 3 { theirs = $4 }
        END {
            printf "  %-46s %7.2f ms\n  %-46s %7.2f ms\n", a, ours * 1e3, b, theirs * 1e3
            printf "  %s: %.2f\n", name, ours / theirs
        }' "$csv"
}

peak() { # the peak resident memory of a command, in KiB
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}

echo "Medians of $runs runs (hyperfine), $(nproc) cores, output to a pipe:"
cd "$work"
same_lines "$find Zeitung 3 de" "grep ung\$ dicdeu.lexik" Zeitung
compare "versifex-find / grep over the German list (target at most 0.6)" \
    "$find Zeitung 3 de" "grep ung\$ dicdeu.lexik"
cd "$work/forty"
same_lines "$find Zeitung 5 de" "rg itung\$ dicdeu.lexik" Zeitung
compare "versifex-find / ripgrep over the list 40 times over (target at most 1.0)" \
    "$find Zeitung 5 de" "rg itung\$ dicdeu.lexik"
echo "  peak memory over the list 40 times over: versifex-find" \
    "$(peak "$find" Zeitung 5 de) KiB, ripgrep $(peak rg 'itung$' dicdeu.lexik) KiB" \
    "(target at most 16384 KiB)"
