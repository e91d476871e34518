# LumeraDesk: `make run` builds and starts the program, `make test` builds and
# runs the test suite in a loopback-only network namespace.

OUT ?= out
BUILD_TYPE ?= Release

# Let a fresh clone hit the compiler cache that an earlier build filled.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: all deps configure build run test test-sanitize fuzz translations clean

all: build

deps:
	scripts/install-deps.sh

$(OUT)/build.ninja:
	cmake -S . -B $(OUT) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: $(OUT)/build.ninja

build: deps configure
	cmake --build $(OUT)

run: build
	$(OUT)/bin/LumeraDesk

test: build
	scripts/run-tests.sh $(OUT)

# The tree built with AddressSanitizer and UndefinedBehaviorSanitizer into its
# own folder, and tests run there as `make test` runs them. By default the
# tests of the readers of outside input, the ladder scene and the controller
# link, and every fuzz target over its own seeds, which keeps a cold CI run
# within its time; SANITIZE_TESTS=. runs all.
SANITIZE_OUT ?= out-sanitize
SANITIZE_TESTS ?= ^test_(core_|scene_|link_|hardware_(konfigstream|modbuslists|modbusdevicefile)$$|fuzz_)
test-sanitize: deps
	scripts/run-sanitize.sh $(SANITIZE_OUT) '$(SANITIZE_TESTS)'

# libFuzzer targets (clang) for every reader of outside input, each run for
# FUZZ_SECONDS on a corpus seeded from the project's own writers.
FUZZ_OUT ?= out-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	scripts/run-fuzz.sh $(FUZZ_OUT) $(FUZZ_SECONDS)

# The English catalogue brought up to date with the program's texts (new
# ones come in unfinished, to be translated; see docs/translation.md).
translations:
	scripts/update-translations.sh

clean:
	rm -rf $(OUT)
