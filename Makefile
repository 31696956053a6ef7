# Set-up and everyday commands. Every target installs what it needs first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps build build-asan play rooms test test-asan soak bench fuzz format clean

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
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j$(JOBS) -LE scenario

# Long seed runs of every map (ten rounds of five seeds each); CI plays two rounds of one.
soak: build
	cd $(BUILD) && WR_ROUNDS=10 WR_SEEDS="1 2 3 4 5" ctest --output-on-failure -j$(JOBS) -R 'script\.rounds_'

bench: build
	./$(BUILD)/bench/wr_bench

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWR_FUZZ=ON -DWR_TESTS=OFF -DWR_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
