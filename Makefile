# longshot: the two everyday commands are `make play` and `make test`.
# One compile job per 1.5 GB of available memory (one test file takes 850 MB to compile), at
# least one and at most one a core, so a parallel build does not run out of memory.
JOBS ?= $(shell n=$$(nproc); m=$$(awk '/^MemAvailable:/ { print int($$2 / 1572864) }' /proc/meminfo 2>/dev/null); \
	[ -n "$$m" ] || m=$$n; [ "$$m" -ge 1 ] || m=1; [ "$$m" -le "$$n" ] || m=$$n; echo $$m)
BUILD ?= build
# The compiler cache (when installed) sees paths relative to this checkout, so checkouts share it.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
FUZZ_SECONDS ?= 60
# Line tables and function names only: enough for backtraces, and a build a third quicker than -g.
OPT_FLAGS ?= -O2 -g1 -DNDEBUG
PLAY_ARGS ?=

.PHONY: all deps configure build play test asan bench soak fuzz format format-check clean

all: build

deps:
	@bash scripts/deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(OPT_FLAGS)" >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# With a display the game opens its window; without one it runs headless and says so.
play: build
	@$(BUILD)/app/longshot $(PLAY_ARGS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLONGSHOT_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j$(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j$(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

# Two hundred levels in one run, with its memory and timing figures; not part of `make test`.
soak: build
	@$(BUILD)/tests/test_soak

# Each fuzzer runs for FUZZ_SECONDS on its own corpus folder under build-fuzz/.
fuzz: deps
	@CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(OPT_FLAGS)" -DLONGSHOT_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j$(JOBS) --target $$(cd fuzz && ls *.cpp 2>/dev/null | sed 's/\.cpp$$//; s/^/fuzz_/')
	@set -e; for f in build-fuzz/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; name=$$(basename $$f); mkdir -p build-fuzz/corpus/$$name; \
	  seeds=fuzz/corpus/$${name#fuzz_}; [ -d "$$seeds" ] || seeds=; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 build-fuzz/corpus/$$name $$seeds; \
	done

# Applies the repository's .clang-format to every C++ file that git tracks.
format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming each file, when a tracked C++ file has drifted from .clang-format.
format-check: deps
	@git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) build-asan build-fuzz
