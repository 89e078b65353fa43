# Thin wrapper around CMake: `make run` and `make test` are all a new user needs.
# Ninja when installed; looked for as each rule runs, after the rule's packages are installed.
GENERATOR = $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Seconds of fuzzing in `make test`, for each target.
MAZEFILE_FUZZ_SECONDS ?= 15
LINE_FUZZ_SECONDS ?= 10
PROGRAM_FUZZ_SECONDS ?= 15
SHARE_CODE_FUZZ_SECONDS ?= 5
TEXT_GRID_FUZZ_SECONDS ?= 5
PREFIX ?= /usr/local
# Warnings are errors in every build made here: the compilers are known. (A plain
# `cmake` build leaves them warnings.)
WERROR := -DTORVIN_WERROR=ON
# Arguments of the benchmarks, e.g. BENCH_ARGS=--benchmark_filter=Maze.
BENCH_ARGS ?=

.PHONY: all game tool run install package test check unit asan e2e fuzz bench format format-check tidy \
  deps deps-game tests-configured clean \
  windows test-windows windows-zip deps-windows web serve-web test-web bench-web deps-web \
  ci-builds release debian-flags libcxx deps-builds

# The build that `make run`, `make check` and `make test` use: RelWithDebInfo, in build/. CI
# sets BUILD_DIR=build-debian: Debian's flags compile the same code with the same compiler at
# the same -O2 -g and the hardening that build/ adds for itself (cmake/hardening.cmake), so one
# build serves the tests and the check of Debian's flags, where two differed in a few options.
BUILD_DIR ?= build

all: $(BUILD_DIR)/torvin

# The packages for building and running the game; for the tests, packaging and checks besides.
deps-game:
	@tools/install-deps game

deps:
	@tools/install-deps

# build/ starts with the game alone, so that a first `make run` installs only the game's
# packages; the tests join it once their packages are installed.
build/CMakeCache.txt: | deps-game
	cmake -S . -B build $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVIN_TESTS=OFF \
	  -DTORVIN_UNITY_TESTS=OFF $(WERROR)

build-debian/CMakeCache.txt: | deps
	$(DEBIAN_CONFIGURE)

tests-configured: $(BUILD_DIR)/CMakeCache.txt | deps
	@grep -qx 'TORVIN_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_DIR) -DTORVIN_TESTS=ON -DTORVIN_TEST_SHARDS=$(JOBS)

$(BUILD_DIR)/torvin: tests-configured FORCE
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the game, so that a first `make run` does not wait for the tests to build.
game: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target torvin

# The maze tool, torvin-maze, which `make install` and the package install beside the game.
tool: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target torvin-maze

run: game
	./$(BUILD_DIR)/torvin

# DESTDIR, when given, is put in front of every installed path.
install: game tool
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: game tool | deps
	cd $(BUILD_DIR) && cpack

# Every test: unit and end-to-end tests, the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, after a short fuzzing run
# (so the test summary is the last thing printed). The layout is checked first.
test: format-check fuzz unit tidy asan

# The quick check while working: the layout, one build and its unit tests in one process.
check: format-check $(BUILD_DIR)/torvin
	./$(BUILD_DIR)/tests/torvin_tests --gtest_brief=1

# The includes of every room against the layers of CMakeLists.txt alone; each build checks them.
.PHONY: layers
layers: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --target layers

# The sanitizer and fuzzing builds, which no one installs, compile a room's files a few to a
# unit: each file parsed the same headers again, half of such a build's work. So the names a
# file keeps to itself (in its unnamed namespace, or static) differ within its room; the
# builds that users make compile every file alone.
CHECK_BUILD_UNITS := -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8

unit: $(BUILD_DIR)/torvin
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The sanitizers' reports need a file and a line for each frame: line tables (-g1), not the
# whole debugging information, which took an eighth of the build.
asan: | deps
	cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTORVIN_SANITIZE=ON $(WERROR) \
	  -DTORVIN_TEST_SHARDS=$(JOBS) $(CHECK_BUILD_UNITS) -DCMAKE_CXX_FLAGS_DEBUG=-g1
	cmake --build build-asan -j $(JOBS) --target torvin_tests torvin-maze
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# The longest first: they run side by side, as many as there are jobs.
FUZZERS := mazefile_fuzz program_fuzz line_edit_fuzz share_code_fuzz text_grid_fuzz
fuzz: | deps
	cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTORVIN_FUZZ=ON -DTORVIN_TESTS=OFF $(WERROR) $(CHECK_BUILD_UNITS)
	cmake --build build-fuzz -j $(JOBS) --target $(FUZZERS)
	@$(MAKE) --no-print-directory -j $(JOBS) $(addprefix fuzz-run-,$(FUZZERS))

# A fuzzer uses one core for its seconds, so they run side by side, each for the seconds it
# is given and into a corpus and a log of its own; a failing one's log is shown whole.
fuzz-run-mazefile_fuzz: FUZZ_ARGS = -max_total_time=$(MAZEFILE_FUZZ_SECONDS) -max_len=4096 \
  build-fuzz/corpus fuzz/seeds
fuzz-run-line_edit_fuzz: FUZZ_ARGS = -max_total_time=$(LINE_FUZZ_SECONDS) -max_len=600 \
  build-fuzz/line_edit_corpus
fuzz-run-program_fuzz: FUZZ_ARGS = -max_total_time=$(PROGRAM_FUZZ_SECONDS) -timeout=10 \
  -max_len=2048 build-fuzz/program-corpus fuzz/program_seeds
fuzz-run-share_code_fuzz: FUZZ_ARGS = -max_total_time=$(SHARE_CODE_FUZZ_SECONDS) -max_len=4096 \
  build-fuzz/share_code_corpus fuzz/share_code_seeds
fuzz-run-text_grid_fuzz: FUZZ_ARGS = -max_total_time=$(TEXT_GRID_FUZZ_SECONDS) -max_len=4096 \
  build-fuzz/text_grid_corpus fuzz/text_grid_seeds
fuzz-run-%:
	@mkdir -p build-fuzz/corpus build-fuzz/line_edit_corpus build-fuzz/program-corpus \
	  build-fuzz/share_code_corpus build-fuzz/text_grid_corpus
	@if ./build-fuzz/fuzz/$* $(FUZZ_ARGS) > build-fuzz/$*.log 2>&1; then \
	  echo "$*: $$(grep -m1 '^Done' build-fuzz/$*.log)"; \
	else cat build-fuzz/$*.log >&2; echo "$*: failed, log in build-fuzz/$*.log" >&2; exit 1; fi

# The benchmarks, in the Release build (only what they need of it is built).
RELEASE_CONFIGURE = cmake -S . -B build-release $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
  -DTORVIN_BENCH=ON $(WERROR)

# For the targets that take BUILD_DIR=build-release, such as the page's tests in CI.
build-release/CMakeCache.txt: | deps
	$(RELEASE_CONFIGURE)

bench: | deps
	$(RELEASE_CONFIGURE)
	cmake --build build-release -j $(JOBS) --target torvin_bench
	./build-release/bench/torvin_bench $(BENCH_ARGS)

# The builds that users and packagers make, each built whole with warnings as errors
# and its unit tests run (in one process: the build's own tests are `make test`'s):
# Release (and the benchmarks run for a moment), Debian's flags, clang with libc++.
ci-builds: release debian-flags libcxx
	$(MAKE) bench BENCH_ARGS=--benchmark_min_time=0.01

release: | deps
	$(RELEASE_CONFIGURE)
	cmake --build build-release -j $(JOBS)
	./build-release/tests/torvin_tests --gtest_brief=1

# As Debian builds its packages: dpkg-buildflags with every hardening feature, and
# no build type of CMake's. CMake reads no CPPFLAGS: they join CXXFLAGS, as in debhelper.
DEB_BUILDFLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
DEBIAN_CONFIGURE = cmake -S . -B build-debian $(GENERATOR) -DCMAKE_BUILD_TYPE=None $(WERROR) \
  -DCMAKE_CXX_FLAGS="$$($(DEB_BUILDFLAGS) CPPFLAGS) $$($(DEB_BUILDFLAGS) CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_BUILDFLAGS) LDFLAGS)" -DTORVIN_TEST_SHARDS=$(JOBS)
debian-flags: | deps
	$(DEBIAN_CONFIGURE)
	cmake --build build-debian -j $(JOBS)
	./build-debian/tests/torvin_tests --gtest_brief=1

# clang with LLVM's libc++, the nearest here to the toolchains of macOS and the BSDs;
# Debian's prebuilt GoogleTest is for libstdc++, so it is built from source. The POSIX
# fallbacks of calls that Linux has (cmake/posix_features.cmake) are built and tested here.
libcxx: | deps-builds
	cmake -S . -B build-libcxx $(GENERATOR) -DCMAKE_BUILD_TYPE=Release $(WERROR) \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
	  -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ -DTORVIN_GOOGLETEST_FROM_SOURCE=ON \
	  -DTORVIN_HAVE_MKOSTEMP=OFF -DTORVIN_HAVE_RENAMEAT2=OFF
	cmake --build build-libcxx -j $(JOBS)
	./build-libcxx/tests/torvin_tests --gtest_brief=1

deps-builds:
	@tools/install-deps builds

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

format-check: | deps
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

# The static checks of .clang-tidy over the program's sources, as the Linux build compiles them
# but unoptimised: the optimiser's level changes only which checked inline wrappers the C
# library's headers define, which the checks walked through in every file (7% of their time).
tidy: $(BUILD_DIR)/torvin
	run-clang-tidy -p $(BUILD_DIR) -j $(JOBS) -quiet -extra-arg=-O0 '$(CURDIR)/src/'

# Windows: cross-compiled with MinGW-w64, tested here under Wine.
WINDOWS_CONFIGURE = cmake -S . -B build-windows $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake $(WERROR)
WINDOWS_ZIP := build-windows/torvin-windows-x86_64.zip

deps-windows:
	@tools/install-deps windows

build-windows/CMakeCache.txt: | deps-windows
	$(WINDOWS_CONFIGURE)

windows: build-windows/CMakeCache.txt FORCE
	cmake --build build-windows -j $(JOBS) --target torvin torvin-maze

# The unit tests in one Windows process, then one game and one save in tmux, under
# a Wine prefix of the build's own. First, what MSVC could not compile (a POSIX header,
# ssize_t), which MinGW-w64 lets pass.
test-windows: build-windows/CMakeCache.txt FORCE
	cmake --build build-windows -j $(JOBS)
	tools/check-windows-sources build-windows
	@if grep -qv "$$(printf '\r')$$" tools/windows/README.txt; then \
	  echo "tools/windows/README.txt: a line without CR LF (old Notepad shows one line)" >&2; \
	  exit 1; fi
	tools/with-wine build-windows/wineprefix \
	  sh -c 'cd build-windows && ctest --output-on-failure -j $(JOBS)'

# The version, for the manual of torvin-maze, which the zip holds as plain text.
VERSION := $(shell sed -n 's/^set(TORVIN_VERSION \(.*\))$$/\1/p' CMakeLists.txt)

windows-zip: windows | deps
	rm -f $(WINDOWS_ZIP)
	cp LICENSE build-windows/LICENSE.txt
	sed 's/$$/\r/' packaging/copyright > build-windows/COPYRIGHT.txt
	sed 's/@TORVIN_VERSION@/$(VERSION)/' doc/torvin-maze.1 | groff -man -Tascii -P-cbou -ww | \
	  sed 's/$$/\r/' > build-windows/torvin-maze.txt
	cd build-windows && zip -q -j torvin-windows-x86_64.zip torvin.exe torvin-maze.exe \
	  ../tools/windows/README.txt LICENSE.txt COPYRIGHT.txt torvin-maze.txt

# The web page: the program compiled to WebAssembly with Debian's Emscripten, and the static
# site around it in build-web/ (the CMake build beside it, in build-web-cmake/). emcc finds its
# JavaScript packages through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8080
WEB_SITE := build-web

deps-web:
	@tools/install-deps web

web/node_modules/.package-lock.json: web/package-lock.json | deps-web
	cd web && npm ci --no-audit --no-fund

build-web-cmake/CMakeCache.txt: | deps-web
	$(WEB_ENV) emcmake cmake -S . -B build-web-cmake $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DTORVIN_TESTS=OFF -DTORVIN_SITE=$(CURDIR)/$(WEB_SITE) $(WERROR)

web: build-web-cmake/CMakeCache.txt web/node_modules/.package-lock.json FORCE
	$(WEB_ENV) cmake --build build-web-cmake -j $(JOBS)

serve-web: web
	node web/serve.mjs $(WEB_SITE) $(WEB_PORT)

# The page's storage in Node.js, on the program's in-memory file system built alone: no browser,
# no site.
.PHONY: test-web-storage
test-web-storage: build-web-cmake/CMakeCache.txt
	$(WEB_ENV) cmake --build build-web-cmake -j $(JOBS) --target memory_file_system
	cd web && TORVIN_FILE_SYSTEM=$(CURDIR)/build-web-cmake/web/memory_file_system/memory_file_system.cjs \
	  node --test test/storage.test.mjs

# The site as the server serves it, in Node.js; the page in headless Chromium, where the Linux
# build writes the maze files and share codes it is compared with.
test-web: web game
	cmake --build $(BUILD_DIR) -j $(JOBS) --target share_code_filter
	$(MAKE) --no-print-directory test-web-storage
	cd web && TORVIN_SITE=$(CURDIR)/$(WEB_SITE) \
	  TORVIN_LINUX=$(CURDIR)/$(BUILD_DIR)/torvin \
	  TORVIN_SHARE_CODE_FILTER=$(CURDIR)/$(BUILD_DIR)/share_code_filter \
	  node --test --test-concurrency=1 test/site_server.test.mjs test/page.test.mjs test/phone.test.mjs \
	    test/share_code.test.mjs

bench-web: web
	node bench/web_speed.mjs $(WEB_SITE)

clean:
	rm -rf build build-asan build-fuzz build-release build-debian build-libcxx build-windows build-ci \
	  build-web build-web-cmake

FORCE:
