# Thin wrapper around CMake: `make run` and `make test` are all a new user needs.
GENERATOR := $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Seconds of fuzzing in `make test`, for each target.
MAZEFILE_FUZZ_SECONDS ?= 15
LINE_FUZZ_SECONDS ?= 10
PROGRAM_FUZZ_SECONDS ?= 15
PREFIX ?= /usr/local

.PHONY: all game run install package test unit asan e2e fuzz bench format deps clean \
  windows test-windows windows-zip deps-windows web serve-web test-web bench-web deps-web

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
	cmake --build build-fuzz -j $(JOBS) --target mazefile_fuzz line_edit_fuzz program_fuzz
	mkdir -p build-fuzz/corpus build-fuzz/line_edit_corpus build-fuzz/program-corpus
	./build-fuzz/fuzz/mazefile_fuzz -max_total_time=$(MAZEFILE_FUZZ_SECONDS) -max_len=4096 \
	  build-fuzz/corpus fuzz/seeds
	./build-fuzz/fuzz/line_edit_fuzz -max_total_time=$(LINE_FUZZ_SECONDS) -max_len=600 \
	  build-fuzz/line_edit_corpus
	./build-fuzz/fuzz/program_fuzz -max_total_time=$(PROGRAM_FUZZ_SECONDS) -timeout=10 \
	  -max_len=2048 build-fuzz/program-corpus fuzz/program_seeds

bench: | deps
	cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DTORVIN_BENCH=ON -DTORVIN_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/torvin_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Windows: cross-compiled with MinGW-w64, tested here under Wine.
WINDOWS_CONFIGURE := cmake -S . -B build-windows $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
WINDOWS_ZIP := build-windows/torvin-windows-x86_64.zip

deps-windows:
	@tools/install-deps windows

build-windows/CMakeCache.txt: | deps-windows
	$(WINDOWS_CONFIGURE)

windows: build-windows/CMakeCache.txt FORCE
	cmake --build build-windows -j $(JOBS) --target torvin

# The unit tests in one Windows process, then one game and one save in tmux, under
# a Wine prefix of the build's own.
test-windows: build-windows/CMakeCache.txt FORCE
	cmake --build build-windows -j $(JOBS)
	tools/with-wine build-windows/wineprefix \
	  sh -c 'cd build-windows && ctest --output-on-failure -j $(JOBS)'

windows-zip: windows
	rm -f $(WINDOWS_ZIP)
	cd build-windows && zip -q -j torvin-windows-x86_64.zip torvin.exe ../tools/windows/README.txt

# The web page: the program compiled to WebAssembly with Debian's Emscripten, and the static
# site around it in build-web/site. emcc finds its JavaScript packages through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8080

deps-web:
	@tools/install-deps web

web/node_modules/.package-lock.json: web/package-lock.json | deps-web
	cd web && npm ci --no-audit --no-fund

build-web/CMakeCache.txt: | deps-web
	$(WEB_ENV) emcmake cmake -S . -B build-web $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DTORVIN_TESTS=OFF

web: build-web/CMakeCache.txt web/node_modules/.package-lock.json FORCE
	$(WEB_ENV) cmake --build build-web -j $(JOBS)

serve-web: web
	node web/serve.mjs build-web/site $(WEB_PORT)

# The page in headless Chromium; the Linux build writes the maze files it is compared with.
test-web: web game
	cd web && node --test --test-concurrency=1 test/page.test.mjs

bench-web: web
	node bench/web_speed.mjs build-web/site

clean:
	rm -rf build build-asan build-fuzz build-bench build-windows build-web

FORCE:
