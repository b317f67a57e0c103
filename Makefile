# The two commands a fresh Debian machine needs: `make demo` and `make test`.
# Both install missing packages first (scripts/install-deps.sh).
JOBS    ?= 2
NATIVE  := build/native
RELEASE := build/release
FUZZB   := build/fuzz
WIN     := build/win
WEBB    := build/web-wasm
WEB     := build/web
VERSION := $(shell cat VERSION)
DISTZIP := build/dist/orvask-$(VERSION).zip

.PHONY: format format-check all deps native release fuzz win web test demo bench measure measure-web dist clean

all: native release win

deps:
	@scripts/install-deps.sh

# Sanitized debug build: the native test suites.
native: deps
	@cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=Debug -DORVASK_SANITIZE=ON >/dev/null
	@cmake --build $(NATIVE) -j$(JOBS)

# Each build folder is configured one way, whichever target builds in it.
CONFIGURE_RELEASE := cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DORVASK_BENCH=ON
CONFIGURE_WIN     := cmake -S . -B $(WIN) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release

# What the demo runs: the calculator, the two programs with their hook
# library, and the game simulator; no test program or benchmark.
DEMO_RELEASE_TARGETS := orvask-calc
DEMO_WIN_TARGETS     := ORVASK_U ORVASK_UM GlobalMouseHook gamesim
# What the players' zip holds from the Windows build (scripts/pack-dist.py's PROGRAMS).
DIST_WIN_TARGETS     := ORVASK_U ORVASK_UM GlobalMouseHook orvask-calc

# Optimised build: benchmarks and the calculator used by the demo.
release: deps
	@$(CONFIGURE_RELEASE) >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS)

# libFuzzer targets, built with clang.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZB) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVASK_FUZZ=ON >/dev/null
	@cmake --build $(FUZZB) -j$(JOBS)

# Windows x86-64 programs and their tests, cross-built with mingw-w64.
win: deps
	@$(CONFIGURE_WIN) >/dev/null
	@cmake --build $(WIN) -j$(JOBS)

# The planner page's files (web/page/files.txt): all from web/page but the core, which is built.
PAGE_FILES := $(shell grep -v '^\#' web/page/files.txt)
PAGE_CORE  := orvask-core.js

# The fight planner page: the core as WebAssembly (emscripten; its optimizer
# needs Debian's Node modules) beside the page's own files, in $(WEB). The core
# is built for speed (-O3): the browser runs the start's calls in its baseline
# code, where the matchup tables take half the time they take built for size.
web: deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEBB) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEBB) -j$(JOBS) --target orvask-planner
	@rm -rf $(WEB) && mkdir -p $(WEB)
	@cp $(addprefix web/page/,$(filter-out $(PAGE_CORE),$(PAGE_FILES))) $(WEBB)/web/$(PAGE_CORE) $(WEB)/

# Everything is built with all the machine's cores (`make test JOBS=2` for fewer); the suites then run
# side by side as far as the cores go (scripts/test-all.sh), one of them building the zip twice from the
# committed tree (scripts/test-repro.sh).
test: JOBS := $(shell nproc)
test: native release fuzz win web
	@scripts/test-all.sh $(NATIVE) $(FUZZB) $(WIN) $(WEB)

# The demo builds only what it runs, in the same folders as release and win.
demo: deps
	@$(CONFIGURE_RELEASE) >/dev/null
	@cmake --build $(RELEASE) -j$(JOBS) --target $(DEMO_RELEASE_TARGETS)
	@$(CONFIGURE_WIN) >/dev/null
	@cmake --build $(WIN) -j$(JOBS) --target $(DEMO_WIN_TARGETS)
	@scripts/demo.sh $(RELEASE) $(WIN)

# The players' zip: the Windows programs, the read-me, the Linux launcher and the planner page,
# checked after packing, with its SHA256SUMS beside it. Only the programs it holds are built, not the
# Windows tests. The same commit gives the same bytes in any folder, at any time, in any time zone.
dist: deps web
	@$(CONFIGURE_WIN) >/dev/null
	@cmake --build $(WIN) -j$(JOBS) --target $(DIST_WIN_TARGETS)
	@python3 scripts/pack-dist.py $(WIN) VERSION dist/README.txt dist/orvask-wine.sh $(WEB) $(DISTZIP)
	@python3 scripts/check-dist.py $(DISTZIP) VERSION

bench: release
	@for b in $(RELEASE)/bench/*-bench; do [ -x "$$b" ] && "$$b"; done; true

# The overlay pair's figures under Wine (start-up, CPU, latency, hook, memory).
measure: win
	@scripts/measure.sh $(WIN)

# The planner page's size, first render and recalculation time in headless Chromium.
measure-web: web
	@scripts/measure-web.sh $(WEB)

clean:
	rm -rf build

# The tree's C++ format (.clang-format): `make format` applies it, `make format-check` fails on any file
# that differs from it.
CXX_SOURCES = $(shell git ls-files '*.cpp' '*.h')

format:
	@clang-format -i $(CXX_SOURCES)

format-check:
	@clang-format --dry-run --Werror $(CXX_SOURCES) && echo "format: every C++ file matches .clang-format"
