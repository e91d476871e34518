# LumeraDesk: `make run` builds and starts the program, `make test` builds and
# runs the test suite in a loopback-only network namespace.

OUT ?= out
BUILD_TYPE ?= Release

# Let a fresh clone hit the compiler cache that an earlier build filled.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: all deps configure build run test clean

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

clean:
	rm -rf $(OUT)
