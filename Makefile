# Front door: every target first installs what is missing, then configures and
# builds into build/. Re-running with nothing changed is quick.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

SANITIZE_DIR ?= build-sanitize
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
STRESS_DIR = $(if $(SANITIZE),$(SANITIZE_DIR),$(BUILD_DIR))

.PHONY: all deps build run test bench build-sanitize test-sanitize stress package fuzz

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/knights-tour

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# A Debian package in build/: apt-get install ./build/knights-tour_*.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

bench: build
	@bench/run-benchmarks.sh $(BUILD_DIR)

# Every test again, built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer and with the invariant checks; the stress run is longer here.
$(SANITIZE_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(SANITIZE_DIR) -DKNIGHTS_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DKNIGHTS_STRESS_ACTIONS=20000

build-sanitize: deps $(SANITIZE_DIR)/CMakeCache.txt
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# A longer stress run of the window: make stress [SEED=n] [ACTIONS=n] [SANITIZE=1]
stress: $(if $(SANITIZE),build-sanitize,build)
	$(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen $(STRESS_DIR)/bin/stress_test \
		$(if $(SEED),--seed $(SEED)) --actions $(or $(ACTIONS),100000)

# The board-file and puzzle-code readers fuzzed by libFuzzer for SECONDS each
# (default 60), built with clang: make fuzz [SECONDS=n]. New inputs they find
# stay in build-fuzz/corpus and build-fuzz/codes.
FUZZ_DIR ?= build-fuzz
fuzz:
	@scripts/install-deps.sh clang libclang-rt-14-dev
	@[ -f $(FUZZ_DIR)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKNIGHTS_FUZZ=ON -DKNIGHTS_MPI=OFF
	@cmake --build $(FUZZ_DIR) --target board_file_fuzz puzzle_code_fuzz -j $(JOBS)
	@mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/codes
	$(FUZZ_DIR)/bin/board_file_fuzz -max_total_time=$(or $(SECONDS),60) -max_len=4096 \
		$(FUZZ_DIR)/corpus tests/fuzz/corpus
	$(FUZZ_DIR)/bin/puzzle_code_fuzz -max_total_time=$(or $(SECONDS),60) -max_len=1024 \
		$(FUZZ_DIR)/codes tests/fuzz/codes
