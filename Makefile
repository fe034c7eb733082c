# Kalvora — the front door. `make run` and `make test` work on a fresh Debian
# machine: both install what is missing first (scripts/kur.sh).

BUILD := build
WINBUILD := build-windows
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test test-cpp test-fuzz test-page test-e2e test-wine lint format bench fuzz windows setup clean

all: build

setup:
	@scripts/kur.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/kalvora

test: build windows
	$(MAKE) --no-print-directory test-cpp test-fuzz test-page test-e2e test-wine

# Tests that start the real program share the fixed port 47815: one such run
# at a time on this machine.
PORT_KILIDI := flock /tmp/kalvora-47815.lock

test-cpp:
	cd $(BUILD) && $(PORT_KILIDI) ctest --output-on-failure -j $(JOBS)

# Each fuzz target briefly; `make fuzz` runs them longer (SURE seconds each).
test-fuzz:
	scripts/fuzz.sh 5

SURE ?= 120
fuzz: build
	scripts/fuzz.sh $(SURE)

test-page:
	node --test tests/page/

test-e2e:
	$(PORT_KILIDI) node --test --test-concurrency=1 tests/e2e/

# Kalvora.exe under wine on a fresh prefix (`make windows` builds it).
test-wine:
	$(PORT_KILIDI) node --test --test-concurrency=1 tests/wine/

windows: setup
	cmake -S . -B $(WINBUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release -DKALVORA_TESTS=OFF
	cmake --build $(WINBUILD) -j $(JOBS)

lint: build
	scripts/lint.sh

format:
	clang-format -i server/*.cpp server/*.h tests/cpp/*.cpp tests/cpp/*.h tests/fuzz/*.cpp tests/bench/*.cpp

bench: build
	$(PORT_KILIDI) scripts/bench.sh

clean:
	rm -rf $(BUILD) $(WINBUILD)
