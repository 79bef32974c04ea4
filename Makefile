# Set-up and everyday commands. Every target installs what is missing first.
BUILD_DIR ?= build
SAN_DIR   ?= build-sanitize
JOBS      ?= $(shell nproc)

.PHONY: all deps configure build check check-sanitize demo bench clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

check: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole test suite under the address and undefined-behaviour sanitizers.
check-sanitize: deps
	@cmake -S . -B $(SAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVORIN_SANITIZE=ON \
		-DTAVORIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(SAN_DIR) -j $(JOBS)
	@cd $(SAN_DIR) && ctest --output-on-failure -j $(JOBS)

# The example tree as a web site in ./site, made by the command-line front end.
demo: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target tavorin-cli
	@$(BUILD_DIR)/tavorin-cli -c examples/demo.ini -o site examples/havranek-utf8.ged
	@echo "Open the Site path above (site/surnames.htm) in a browser to see the example."

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR)
