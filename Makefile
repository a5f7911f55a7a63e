# `make run` sets up, builds the game alone and starts it; `make test` sets up, builds and runs
# every test, then the tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
# `make install PREFIX=...` installs the game (default /usr/local). `make tsan` builds the game and
# its tests under ThreadSanitizer and runs them (apart from `make test`: it takes a while).
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
JOBS       ?= $(shell nproc)
ARGS       ?=
PREFIX     ?= /usr/local
# Empty: CMake's own default (warnings are errors in a git checkout). `make test` always stops on
# warnings; WERROR=OFF lets another compiler's false alarms pass in `make run`.
WERROR     ?=
WERROR_FLAG = $(if $(WERROR),-DTARROWBY_WERROR=$(WERROR))

.PHONY: all setup configure build run install test test-fast asan tsan bench format format-check \
        clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_FLAG)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only what the game needs: no tests, no benchmarks.
run: configure
	cmake --build $(BUILD) -j$(JOBS) --target tarrowby
	$(BUILD)/tarrowby $(ARGS)

install: configure
	cmake --build $(BUILD) -j$(JOBS) --target tarrowby
	cmake --install $(BUILD) --prefix $(PREFIX)

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARROWBY_SANITIZE=ON -DTARROWBY_BENCH=OFF \
	  $(WERROR_FLAG)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

# The suppressions (cmake/tsan.supp) reach every test and the game the scenarios start.
tsan: setup
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARROWBY_TSAN=ON \
	  -DTARROWBY_BENCH=OFF $(WERROR_FLAG)
	cmake --build $(TSAN_BUILD) -j$(JOBS)
	ctest --test-dir $(TSAN_BUILD) --output-on-failure -j$(JOBS)

test: format-check test-fast asan
test test-fast asan tsan: WERROR = ON

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

SOURCES = find src tests bench tools packaging \( -name '*.cpp' -o -name '*.h' \)

format:
	$(SOURCES) | xargs clang-format -i

# The whole tree keeps to .clang-format.
format-check: setup
	$(SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD)
