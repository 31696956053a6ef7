# Set-up and everyday commands. Every target installs what it needs first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_CI_BUILD ?= build-fuzz-ci
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps build build-asan play rooms test test-asan soak bench fuzz fuzz-build format clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)
	@ln -sf $(BUILD)/compile_commands.json compile_commands.json

play: build
	./$(BUILD)/wobble

rooms: build
	./$(BUILD)/server/wobble-rooms

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWR_SANITIZE=ON -DWR_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j$(JOBS) -LE scenario

# Long seed runs of every map (ten rounds of five seeds each); CI plays two rounds of one.
soak: build
	cd $(BUILD) && WR_ROUNDS=10 WR_SEEDS="1 2 3 4 5" ctest --output-on-failure -j$(JOBS) -R 'script\.rounds_'

bench: build
	./$(BUILD)/bench/wr_bench

FUZZ_OPTIONS := -DWR_FUZZ=ON -DWR_TESTS=OFF -DWR_BENCH=OFF

# Builds the libFuzzer targets and runs each for FUZZ_SECONDS on fuzz/corpus/<target>; inputs
# that reach new code go to $(FUZZ_BUILD)/corpus, a failing input to $(FUZZ_BUILD)/<target>-*.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(FUZZ_OPTIONS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)
	@for src in fuzz/*.cpp; do \
	  name=$$(basename $$src .cpp); log=$(FUZZ_BUILD)/$$name.log; mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  if ! $(FUZZ_BUILD)/fuzz/$$name -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	      -artifact_prefix=$(FUZZ_BUILD)/$$name- $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name >$$log 2>&1; then \
	    tail -n 40 $$log; echo "fuzz: $$name FAILED; its input is kept as $(FUZZ_BUILD)/$$name-*"; exit 1; \
	  fi; \
	  echo "fuzz: $$name ran clean: $$(sed -n 's/^stat::number_of_executed_units: *//p' $$log) executions"; \
	done

# The fuzz targets built the cheap way CI builds them (clang at -O0, no debug info), not run.
fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_CI_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0 $(FUZZ_OPTIONS) >/dev/null
	@cmake --build $(FUZZ_CI_BUILD) -j$(JOBS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(FUZZ_CI_BUILD)
