# SPDX-License-Identifier: GPL-3.0-or-later
# Front door: `make run` starts the editor, `make test` runs every test.
# Each target installs the Debian packages of its own profile that are missing first
# (scripts/install-deps), and configures a build folder only when it is new: after that its
# own build notices a changed CMake file and configures again by itself.
# Benchmarks interleave their repetitions, so a ratio to a floor is not skewed by drift.

JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_BUILD  = cmake --build $(1) --parallel $(JOBS)
# A build folder's configure line; the folder's Makefile is written last, so a configure that
# failed runs again next time.
CONFIGURE    = cmake -S . -B $(1) -G "Unix Makefiles" $(2)
BUILD_FLAGS  = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQWL_TESTS=OFF
TEST_FLAGS   = -DCMAKE_BUILD_TYPE=Debug -DQWL_SANITIZE=ON

.PHONY: all build run test tidy bench fuzz fuzz-text screenshot package install deps clean translations \
  windows test-windows dist check-reproducible deps-build deps-test

all: build

# Everything make test needs; make deps as root lets another user run make test without sudo.
deps: deps-test

deps-build:
	@scripts/install-deps build

deps-test:
	@scripts/install-deps test

build/Makefile: | deps-build
	$(call CONFIGURE,build,$(BUILD_FLAGS))

build-test/Makefile: | deps-test
	$(call CONFIGURE,build-test,$(TEST_FLAGS))

build: deps-build build/Makefile
	$(call CMAKE_BUILD,build)

run: build
	@scripts/run-editor build/bin/quorix-weapon-loader

test: deps-test build-test/Makefile
	$(call CMAKE_BUILD,build-test)
	cd build-test && ctest --output-on-failure --parallel $(JOBS)

# The naming rules and checks in .clang-tidy, over every tracked source file.
# Its own build, with tests and benchmarks, since clang-tidy needs Qt's generated code.
tidy: deps
	@scripts/install-deps tidy
	cmake -S . -B build-tidy -DCMAKE_BUILD_TYPE=Debug -DQWL_BENCH=ON
	$(call CMAKE_BUILD,build-tidy)
	git ls-files -z '*.cpp' | xargs -0 -n 4 -P $(JOBS) clang-tidy -p build-tidy --quiet

bench:
	@scripts/install-deps bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQWL_TESTS=OFF -DQWL_BENCH=ON
	$(call CMAKE_BUILD,build-bench)
	@for b in build-bench/bin/bench_*; do echo "== $$b"; "$$b" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true || exit 1; done

fuzz:
	@scripts/install-deps fuzz
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQWL_TESTS=OFF -DQWL_FUZZ=ON
	cmake --build build-fuzz --parallel $(JOBS) --target fuzz_loadout
	mkdir -p build-fuzz/corpus
	build-fuzz/bin/fuzz_loadout -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus fuzz/corpus

fuzz-text:
	@scripts/install-deps fuzz
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQWL_TESTS=OFF -DQWL_FUZZ=ON
	cmake --build build-fuzz --parallel $(JOBS) --target fuzz_loadout_text
	mkdir -p build-fuzz/corpus-text
	build-fuzz/bin/fuzz_loadout_text -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus-text fuzz/corpus-text

screenshot: build
	@scripts/install-deps screenshot
	@scripts/screenshot build/bin/quorix-weapon-loader docs/screenshot.png
	@scripts/screenshot build/bin/quorix-weapon-loader docs/changes-window.png changes

# The package carries the last commit's time, not the build's, and the ar members' modes follow
# the umask: one commit packs to the same bytes.
package: build
	umask 022 && cd build && SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct 2>/dev/null || date +%s)} \
	  cpack -G DEB

install: build
	cmake --install build

# The two programs for 64-bit Windows and their zip, against a static Qt built once from
# Debian's source into a cache outside the tree (scripts/windows-qt says where).
windows:
	@scripts/install-deps windows
	@scripts/windows-build $(JOBS)

# The tests of the windows cross-built against the same Qt (build-windows-tests) and run under
# Wine on a private X server; then the real .exe under Wine, driven by keys, and
# quorix-loadout.exe against the Linux program. Not part of make test: the Qt build does not fit
# CI's time.
test-windows: windows build
	@scripts/windows-gui-test build-windows-tests $(JOBS)
	@scripts/windows-smoke build-windows build

# The release: the source tarball of HEAD, the Debian package and the Windows zip built from
# it, and their SHA256SUMS, in dist/ (scripts/dist). Uncommitted changes are not in it.
dist:
	@scripts/install-deps dist
	@scripts/dist dist $(JOBS)

# Builds the release twice, in two folders at two times, and compares them byte for byte.
check-reproducible:
	@scripts/install-deps dist
	@scripts/check-reproducible $(JOBS)

clean:
	rm -rf build build-test build-bench build-fuzz build-tidy build-windows build-windows-tests \
	  build-dist build-reproducible dist

# Brings translations/*.ts in step with the texts of the code; NEW_LANGUAGE=fr starts a new one.
translations: deps-build
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQWL_TESTS=OFF -DQWL_NEW_LANGUAGE=$(NEW_LANGUAGE)
	cmake --build build --target update_translations
