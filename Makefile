# SPDX-License-Identifier: GPL-3.0-or-later
# Front door: `make run` starts the editor, `make test` runs every test.
# Each target installs the Debian packages it is missing first.
# Benchmarks interleave their repetitions, so a ratio to a floor is not skewed by drift.

JOBS        ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_BUILD  = cmake --build $(1) --parallel $(JOBS)

.PHONY: all build run test tidy bench fuzz fuzz-text screenshot package install deps clean translations \
  windows test-windows

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQWL_TESTS=OFF
	$(call CMAKE_BUILD,build)

run: build
	@scripts/run-editor build/bin/quorix-weapon-loader

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQWL_SANITIZE=ON
	$(call CMAKE_BUILD,build-test)
	cd build-test && ctest --output-on-failure --parallel $(JOBS)

# The naming rules and checks in .clang-tidy, over every tracked source file.
# Its own build, with tests and benchmarks, since clang-tidy needs Qt's generated code; the
# Windows core build beside it for the files only Windows compiles.
tidy: deps
	@scripts/install-deps tidy
	cmake -S . -B build-tidy -DCMAKE_BUILD_TYPE=Debug -DQWL_BENCH=ON
	$(call CMAKE_BUILD,build-tidy)
	cmake -S . -B build-tidy/windows-core -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/MinGW-w64-x86_64.cmake \
	  -DQWL_CORE_ONLY=ON >/dev/null
	scripts/check-tidy build-tidy $(JOBS)

bench: deps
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

package: build
	cd build && cpack -G DEB

install: build
	cmake --install build

# The two programs for 64-bit Windows and their zip, against a static Qt built once from
# Debian's source into a cache outside the tree (scripts/windows-qt says where).
windows: deps
	@scripts/install-deps windows
	@scripts/windows-build $(JOBS)

# The tests of the windows cross-built against the same Qt (build-windows-tests) and run under
# Wine on a private X server; then the real .exe under Wine, driven by keys, and
# quorix-loadout.exe against the Linux program. Not part of make test: the Qt build does not fit
# CI's time.
test-windows: windows build
	@scripts/windows-gui-test build-windows-tests $(JOBS)
	@scripts/windows-smoke build-windows build

clean:
	rm -rf build build-test build-bench build-fuzz build-tidy build-windows build-windows-tests

# Brings translations/*.ts in step with the texts of the code; NEW_LANGUAGE=fr starts a new one.
translations: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQWL_TESTS=OFF -DQWL_NEW_LANGUAGE=$(NEW_LANGUAGE)
	cmake --build build --target update_translations
