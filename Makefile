# The two commands of the quick start: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build deps artwork bench clean

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DVERSIFEX_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program in the folder of the bundled word lists.
run: build
	cd $(BUILD)/wordlists && ../versifex

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/scan-benchmark --benchmark_min_time=1
	$(BUILD)/bench/window-benchmark --benchmark_min_time=1

# Draws the pictures and the icon again into src/window/skins and src/about.
artwork:
	scripts/install-deps.sh --artwork
	cmake -S . -B $(BUILD)-artwork -DVERSIFEX_ARTWORK=ON
	cmake --build $(BUILD)-artwork --target artwork -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-artwork
