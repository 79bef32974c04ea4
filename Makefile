# Set-up and everyday commands. Every target installs what is missing first.
BUILD_DIR ?= build
SAN_DIR   ?= build-sanitize
TSAN_DIR  ?= build-tsan
FUZZ_DIR  ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS      ?= $(shell nproc)

.PHONY: all deps configure build check check-sanitize check-tsan fuzz demo bench install package \
	clean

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

# The tests whose code runs on several threads (the import's line reader, the export workers,
# whole sites made by tavorin-cli) and the export of a 20,000-person tree, under the thread
# sanitizer, without the desktop program and the benchmarks. The first report ends the program
# that made it, and so fails its test; TSAN_OPTIONS may add further options.
check-tsan: deps
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORIN_TSAN=ON \
		-DTAVORIN_BUILD_APP=OFF -DTAVORIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS)
	@cd $(TSAN_DIR) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 $$TSAN_OPTIONS" \
		ctest --output-on-failure -j $(JOBS) -L threads

# Every fuzz target for FUZZ_SECONDS each (clang with libFuzzer, address and undefined
# sanitizers); findings land in $(FUZZ_DIR)/fuzz/artifacts.
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DTAVORIN_FUZZ=ON -DTAVORIN_BUILD_TESTS=OFF \
		-DTAVORIN_BUILD_APP=OFF -DTAVORIN_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_line_reader fuzz_charset fuzz_import \
		fuzz_export fuzz_settings fuzz_markup
	@./scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The example tree as a web site in ./site, made by the command-line front end.
demo: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target tavorin-cli
	@$(BUILD_DIR)/tavorin-cli -c examples/demo.ini -o site examples/havranek-utf8.ged
	@echo "Open the Site path above (site/surnames.htm) in a browser to see the example."

# Speed: import and export of made-up trees of 10k, 100k and 1M individuals with the default
# settings, against the machine's floor (reading the input, cp -r of the site) and the recorded
# site digests. BENCHMARKS.md holds the latest figures.
BENCH_SIZES ?= 10000,100000,1000000
BENCH_RUNS  ?= 3
bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target site_bench
	@$(BUILD_DIR)/bench/site_bench --sizes $(BENCH_SIZES) --runs $(BENCH_RUNS) \
		--digests bench/site_digests.txt

# Installs the programs, manual pages, desktop entry, icon, metainfo and example tree under
# PREFIX (bin/, share/...); honours DESTDIR.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# A Debian package of the same files under /usr, written into $(BUILD_DIR).
package: build
	@cd $(BUILD_DIR) && cpack -G DEB
	@ls $(BUILD_DIR)/tavorin_*.deb

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(TSAN_DIR) $(FUZZ_DIR)
