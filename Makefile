# `make run` sets up, builds and starts the game; `make test` sets up, builds and runs every
# test, then the tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
ARGS       ?=
# Empty: CMake's own default (warnings are errors in a git checkout). `make test` always stops on
# warnings; WERROR=OFF lets another compiler's false alarms pass in `make run`.
WERROR     ?=
WERROR_FLAG = $(if $(WERROR),-DTARROWBY_WERROR=$(WERROR))

.PHONY: all setup build run test test-fast asan bench format format-check clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_FLAG)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/tarrowby $(ARGS)

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARROWBY_SANITIZE=ON -DTARROWBY_BENCH=OFF \
	  $(WERROR_FLAG)
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

test: test-fast asan
test test-fast asan: WERROR = ON

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

SOURCES = find src tests bench tools \( -name '*.cpp' -o -name '*.h' \)

format:
	$(SOURCES) | xargs clang-format -i

# The whole tree keeps to .clang-format.
format-check:
	$(SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
