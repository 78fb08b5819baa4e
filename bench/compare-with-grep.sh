#!/usr/bin/env bash
# compare-with-grep.sh [BUILD_DIR]
# Times a whole search as a process, `scan-list dicdeu.lexik Zeitung 3`, against
# `grep -c 'ung$' dicdeu.lexik` over the German list of BUILD_DIR (default: build), and checks
# that both count the same lines: grep counts the typed word "Zeitung" too, which the scan
# leaves out. Both send their output to a pipe: GNU grep stops at its first match when its
# output is /dev/null. RUNS (default 21) sets the number of timed runs of each; hyperfine
# measures when it is installed, else a loop of date +%s%N. Then it compares the peak memory
# (VmHWM) of scan-list over the list and over the list 40 times over. Exits 1 when the counts
# disagree.
set -euo pipefail

build=${1:-build}
runs=${RUNS:-21}
scan=$build/bench/scan-list
list=$build/wordlists/dicdeu.lexik
word=Zeitung
pattern='ung$'

for f in "$scan" "$list"; do
    if [[ ! -e "$f" ]]; then
        echo "compare-with-grep.sh: $f is missing; build first (make build)" >&2
        exit 2
    fi
done
# The list is Windows-1252: grep compares bytes in the C locale.
export LC_ALL=C

scan_hits=$("$scan" "$list" "$word" 3)
grep_hits=$(grep -c "$pattern" "$list")
word_lines=$(grep -cx "$word" "$list" || true)

ms() { awk -v ns="$1" 'BEGIN { printf "%.2f", ns / 1e6 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

if command -v hyperfine >/dev/null; then
    csv=$(mktemp)
    trap 'rm -f "$csv"' EXIT
    hyperfine -N --output=pipe --warmup 3 --runs "$runs" --style basic --export-csv "$csv" \
        "$scan $list $word 3" "grep -c $pattern $list" >&2
    # Columns: command,mean,stddev,median,user,system,min,max (seconds).
    scan_ns=$(awk -F, 'NR == 2 { printf "%d", $4 * 1e9 }' "$csv")
    grep_ns=$(awk -F, 'NR == 3 { printf "%d", $4 * 1e9 }' "$csv")
    tool=hyperfine
else
    scan_times=()
    grep_times=()
    "$scan" "$list" "$word" 3 | cat >/dev/null # warm the page cache
    grep -c "$pattern" "$list" | cat >/dev/null
    for ((i = 0; i < runs; ++i)); do # interleaved, so that both meet the same load
        t0=$(date +%s%N)
        "$scan" "$list" "$word" 3 | cat >/dev/null
        t1=$(date +%s%N)
        grep -c "$pattern" "$list" | cat >/dev/null
        t2=$(date +%s%N)
        scan_times+=($((t1 - t0)))
        grep_times+=($((t2 - t1)))
    done
    scan_ns=$(printf '%s\n' "${scan_times[@]}" | median)
    grep_ns=$(printf '%s\n' "${grep_times[@]}" | median)
    tool="date +%s%N"
fi

echo "Median of $runs runs ($tool), $(nproc) cores, list $list:"
printf '  %-34s %8s ms   %s hits\n' "scan-list LIST $word 3" "$(ms "$scan_ns")" "$scan_hits"
printf '  %-34s %8s ms   %s lines\n' "grep -c '$pattern' LIST" "$(ms "$grep_ns")" "$grep_hits"
echo "  lines equal to \"$word\", which the scan leaves out: $word_lines"
if ((scan_hits + word_lines == grep_hits)); then
    echo "  counts agree: $scan_hits + $word_lines = $grep_hits"
else
    echo "  counts DISAGREE: $scan_hits + $word_lines != $grep_hits" >&2
    exit 1
fi
awk -v s="$scan_ns" -v g="$grep_ns" 'BEGIN { printf "  scan-list / grep: %.2f\n", s / g }'

# Peak memory: the 40-fold list holds 40 times the lines and, with the typed word there 40
# times too, stops at the hit counter's limit.
big=$(mktemp)
trap 'rm -f "$big" ${csv:+"$csv"}' EXIT
for ((i = 0; i < 40; ++i)); do cat "$list"; done >"$big"
peak() { # the peak resident memory of a command, in KiB
    python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}
one=$(peak "$scan" "$list" "$word" 3)
forty=$(peak "$scan" "$big" "$word" 3)
echo "  peak memory of scan-list: $one KiB over the list, $forty KiB over it 40 times" \
    "($((forty - one)) KiB more)"
