#!/usr/bin/env bash
# Times the help viewer opening hostile help files and files at its bounds: reading and
# checking the file, building the window, showing and painting it once (offscreen platform).
# Prints the median of REPETITIONS runs of each (default 3); nothing passes or fails on a figure.
#
# Usage: bench/measure-help.sh [BUILD_DIR]     (default: build; a release build gives the
#        figures that mean anything: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release)
set -euo pipefail

build=${1:-build}
program="$build/bench/help-benchmark"
if [[ ! -x "$program" ]]; then
    echo "measure-help: $program not found: cmake --build $build --target help-benchmark" >&2
    exit 1
fi
# Standard error carries only the offscreen platform's notices and the run's context.
QT_QPA_PLATFORM=offscreen "$program" \
    --benchmark_repetitions="${REPETITIONS:-3}" \
    --benchmark_display_aggregates_only=true 2>/dev/null |
    grep -v -e '_mean ' -e '_stddev ' -e '_cv '
