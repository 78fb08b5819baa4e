#!/usr/bin/env bash
# run-fuzzer.sh BUILD_DIR SECONDS [fuzz_help]
# Builds the scan's fuzz target with clang (fuzz/standalone: the search library and the
# target only) into BUILD_DIR and runs it for SECONDS, starting from the corpus it grew in
# earlier runs (BUILD_DIR/corpus, kept there and never in git) and from fuzz/corpus. An input
# that takes longer than TIMEOUT seconds (default 5) is a failure, as the scan is linear.
# Inputs that crash it are kept in BUILD_DIR/artifacts; `BUILD_DIR/fuzz_scan FILE` replays one.
# With fuzz_help it does the same for the help reader's target (also linear), from
# BUILD_DIR/corpus-help, fuzz/corpus-help and the built-in help.
# Without clang++-14 or its libFuzzer it says so and exits 77, which CTest shows as skipped.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 || ! "$2" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 BUILD_DIR SECONDS [fuzz_help]" >&2
    exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
target=${3:-fuzz_scan}
corpus="$build/corpus"
seeds=("$here/corpus")
if [[ $target == fuzz_help ]]; then
    corpus="$build/corpus-help"
    seeds=("$here/corpus-help" "$here/../src/helpviewer/help")
fi

if ! command -v clang++-14 >/dev/null || ! command -v clang-14 >/dev/null; then
    echo "run-fuzzer.sh: clang++-14 is not installed; skipping the fuzzer."
    exit 77
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! clang++-14 -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
    >/dev/null 2>&1; then
    echo "run-fuzzer.sh: clang++-14 cannot link libFuzzer (libclang-rt-14-dev missing?);" \
        "skipping the fuzzer."
    exit 77
fi

CC=clang-14 CXX=clang++-14 cmake -S "$here/standalone" -B "$build" >"$probe/configure.log" 2>&1 ||
    {
        cat "$probe/configure.log" >&2
        exit 1
    }
cmake --build "$build" --target "$target" -j "${JOBS:-2}"

mkdir -p "$corpus" "$build/artifacts"
echo "run-fuzzer.sh: fuzzing for ${seconds} s; crashing inputs go to $build/artifacts/"
# One input can hold a 10 MB list with 32767 hits of 256 characters: about 800 MB under the
# sanitizers. What they free is kept for reuse, so the resident size creeps up over a long run
# and passes libFuzzer's default limit of 2 GB without any leak; 4 GB leaves room.
"$build/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout="${TIMEOUT:-5}" \
    -rss_limit_mb=4096 -entropic_scale_per_exec_time=1 -artifact_prefix="$build/artifacts/" \
    "$corpus" "${seeds[@]}"
