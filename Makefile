# Thin wrapper around CMake: `make run` and `make test` are all a new user needs.
GENERATOR := $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 20
PREFIX ?= /usr/local

.PHONY: all game run install package test unit asan e2e fuzz bench format deps clean

all: build/torvin

deps:
	@tools/install-deps

build/CMakeCache.txt: | deps
	cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build/torvin: build/CMakeCache.txt FORCE
	cmake --build build -j $(JOBS)

# Only the game, so that a first `make run` does not wait for the tests to build.
game: build/CMakeCache.txt
	cmake --build build -j $(JOBS) --target torvin

run: game
	./build/torvin

# DESTDIR, when given, is put in front of every installed path.
install: game
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

package: game
	cd build && cpack

# Every test: unit and end-to-end tests, the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, after a short fuzzing run
# (so the test summary is the last thing printed).
test: fuzz unit asan

unit: build/torvin
	cd build && ctest --output-on-failure -j $(JOBS)

asan: | deps
	cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTORVIN_SANITIZE=ON
	cmake --build build-asan -j $(JOBS) --target torvin_tests
	cd build-asan && ctest --output-on-failure -j $(JOBS)

fuzz: | deps
	cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTORVIN_FUZZ=ON -DTORVIN_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS) --target mazefile_fuzz
	mkdir -p build-fuzz/corpus
	./build-fuzz/fuzz/mazefile_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  build-fuzz/corpus fuzz/seeds

bench: | deps
	cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DTORVIN_BENCH=ON -DTORVIN_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/torvin_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build build-asan build-fuzz build-bench

FORCE:
