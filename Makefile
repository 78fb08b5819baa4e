# The two commands of the quick start: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test program build deps test-deps artwork bench package clean

deps:
	scripts/install-deps.sh

test-deps:
	scripts/install-deps.sh --test

# Only the programs, the word lists and what is installed: no test tooling needed.
program: deps
	cmake -S . -B $(BUILD) -DVERSIFEX_WERROR=ON -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Everything: the programs, the tests and the benchmarks.
build: test-deps
	cmake -S . -B $(BUILD) -DVERSIFEX_WERROR=ON -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program in the folder of the bundled word lists.
run: program
	cd $(BUILD)/wordlists && ../versifex

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/scan-benchmark --benchmark_min_time=1
	$(BUILD)/bench/window-benchmark --benchmark_min_time=1
	$(BUILD)/bench/results-benchmark --benchmark_min_time=1

# The Debian package, in $(BUILD)-package.
package:
	scripts/install-deps.sh --package
	cmake -S . -B $(BUILD)-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-package -j $(JOBS)
	cd $(BUILD)-package && cpack -G DEB

# Draws the pictures and the icon again into src/window/skins and src/about.
artwork:
	scripts/install-deps.sh --artwork
	cmake -S . -B $(BUILD)-artwork -DVERSIFEX_ARTWORK=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-artwork --target artwork -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-artwork $(BUILD)-package
