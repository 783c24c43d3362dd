# Vestolar: the two commands of the README, and the benchmarks.
#   make run    builds the optimised program (the Release win tree) and starts
#               it under Wine, in a virtual desktop
#   make test   builds both Debug trees, the benchmark and timing programs
#               among their programs (built, not run: one that no longer
#               builds fails the command), and runs both test suites (among
#               them one print through a private CUPS-PDF queue,
#               tools/queue-print-test.sh)
#   make bench  runs the benchmarks of the native tree, then the Release win
#               tree's timings of the grid's repaint, of the program's start, of
#               workspaces of 6, 60 and 240 projects, and of the interactions
#               (table rebuild, typed value, paste, result and report updates,
#               a correction toggle with ten reports open), each action of
#               the interactions by turns with a bare Win32 reference's same
#               visible change (BareReferenceTiming, started beside the
#               program by the timing) and the ratio of the two; each group
#               runs to its end, and a benchmark or timing that failed, named
#               at the group's end, fails the command
#   make fuzz   builds the fuzz targets with clang and runs each for FUZZ_SECONDS

BUILD      := $(CURDIR)/build
WIN_DIR    := $(BUILD)/win
# The optimised program that users run; `make test` does not build it.
RELEASE_DIR := $(BUILD)/win-release
NATIVE_DIR := $(BUILD)/native
BENCH_DIR  := $(BUILD)/bench
FUZZ_DIR   := $(BUILD)/fuzz
JOBS       := $(shell nproc)
FUZZ_SECONDS := 60
FUZZ_JOBS  := $(JOBS)

PACKAGES := g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev wine wine64 \
            xvfb xauth x11-utils libz-mingw-w64-dev fonts-liberation \
            libbenchmark-dev googletest cmake ninja-build g++ imagemagick fonts-wine \
            libreoffice-calc-nogui python3 python3-fonttools zlib1g-dev lld famfamfam-silk fp-utils \
            cups-daemon cups-client printer-driver-cups-pdf poppler-utils locales
# Only `make fuzz` needs clang and its libFuzzer runtime; the test command
# replays the fuzz inputs with the native tree's g++.
FUZZ_PACKAGES := clang libclang-rt-14-dev cmake ninja-build googletest

# A compiler cache, when the machine has one, through a launcher that sets
# its options (tools/ccache-compiler.sh); CMake keeps the launcher when a
# tree is first configured.
ifneq ($(shell command -v ccache),)
export CMAKE_C_COMPILER_LAUNCHER ?= $(CURDIR)/tools/ccache-compiler.sh
export CMAKE_CXX_COMPILER_LAUNCHER ?= $(CURDIR)/tools/ccache-compiler.sh
endif

# Each step of the commands says what it does and about how long it takes,
# and while it runs never stays silent for more than ten seconds.
STEP := $(CURDIR)/tools/step.sh
CMAKE_QUIET := --log-level=WARNING
# Every estimate is for an idle machine with this many processors, and says
# so: on a machine that other work keeps busy a step takes longer, several
# times as long at a load of several times its processors.
PROCESSORS := $(shell nproc)
IDLE := on an idle machine of $(PROCESSORS) processors
# What a first build or a suite costs in processor-seconds, and so about how
# long it takes with the jobs given, on no more processors than the machine
# has. The builds' figures are user and system time of cold builds without
# the compiler cache, three jobs on 8 processors at a load of 12 to 19
# (15 December 2026: win tree 2,588, native tree 2,673, the optimised
# program 883), which a busy machine stretches somewhat: an idle one takes
# no more. The benchmark and timing programs, built with the trees since,
# add about 250 and 80. The native tree compiles in unity batches since 16
# December 2026: 1,173 for all but gtest, at a load of 20 to 25.
WIN_CPU_SECONDS := 2850
NATIVE_CPU_SECONDS := 1300
PROGRAM_CPU_SECONDS := 900
NATIVE_SUITE_CPU_SECONDS := 900
WIN_SUITE_CPU_SECONDS := 2800
PARALLEL = $(shell n=$(PROCESSORS); [ $(JOBS) -lt $$n ] && n=$(JOBS); echo $$n)
about_minutes = $(shell m=$$(( ($(1) + 60 * $(PARALLEL) - 1) / (60 * $(PARALLEL)) )); \
    [ $$m -le 1 ] && echo "about a minute" || echo "about $$m minutes") with $(JOBS) jobs $(IDLE)

TEST_PREFIX := $(BUILD)/wineprefix
# The prefix of `make run` lasts from run to run: it holds the program's
# profile, with the settings and the window's place.
RUN_PREFIX  := $(BUILD)/runprefix
export WINEDEBUG  := -all
# Every Wine start of these commands, the processes it starts among them,
# runs with a fixed address layout, without which Wine ends about one start
# in a few thousand at once (tools/fixed-address-layout.sh says why).
FIXED_LAYOUT := $(CURDIR)/tools/fixed-address-layout.sh
# No Mono or Gecko installer dialogs while the prefix is made.
export WINEDLLOVERRIDES := mscoree,mshtml=

.PHONY: run test bench fuzz fuzz-seeds deps configure-win configure-release build-win build-program build-native \
        wineprefix clean

deps:
	@$(STEP) "Checking the Debian packages the build needs (a few seconds $(IDLE); installing missing ones takes minutes)" \
	    tools/install-deps.sh $(PACKAGES)

configure-win: deps
	@$(STEP) --about 30 "Configuring the win tree $(WIN_DIR) (the first time about half a minute $(IDLE), a few seconds after)" \
	    cmake -S . -B $(WIN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_QUIET) \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake --no-warn-unused-cli

build-win: configure-win
	@$(STEP) "Building the win tree $(WIN_DIR): the program, its tests and timings (the first time $(call about_minutes,$(WIN_CPU_SECONDS)), seconds when little changed)" \
	    cmake --build $(WIN_DIR) -j $(JOBS)

# Configured once: the build itself runs CMake again when a CMake list changed.
configure-release: deps
	@test -f $(RELEASE_DIR)/build.ninja || $(STEP) --about 30 "Configuring the Release win tree $(RELEASE_DIR) (about half a minute $(IDLE), once)" \
	    cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_QUIET) \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake --no-warn-unused-cli

# The optimised program with its libraries; it depends on the language
# libraries and the help files.
build-program: configure-release
	@$(STEP) "Building the optimised program in $(RELEASE_DIR) (the first time $(call about_minutes,$(PROGRAM_CPU_SECONDS)), a few seconds when nothing changed)" \
	    cmake --build $(RELEASE_DIR) -j $(JOBS) --target Vestolar templatewriter

build-native: deps
	@$(STEP) --about 10 "Configuring the native tree $(NATIVE_DIR) (the first time about ten seconds $(IDLE), a few seconds after)" \
	    cmake -S . -B $(NATIVE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_QUIET)
	@$(STEP) "Building the native tree $(NATIVE_DIR): the portable libraries, their tests and benchmarks, with the sanitizers (the first time $(call about_minutes,$(NATIVE_CPU_SECONDS)), seconds when little changed)" \
	    cmake --build $(NATIVE_DIR) -j $(JOBS)

# A private Wine prefix, made anew for each test run so no registry value or
# file of an earlier run leaks into this one; with Wine's own fonts, so that
# dialogs are measured with Tahoma as on Windows.
wineprefix: deps
	@rm -rf $(TEST_PREFIX)
	@$(STEP) "Making a fresh Wine prefix $(TEST_PREFIX) for the tests (about a minute $(IDLE))" \
	    $(FIXED_LAYOUT) tools/make-wineprefix.sh --private $(TEST_PREFIX)

test: build-native build-win wineprefix
	@cd $(NATIVE_DIR) && $(STEP) "Running the native suite, with the sanitizers ($(call about_minutes,$(NATIVE_SUITE_CPU_SECONDS)))" \
	    ctest -j $(JOBS) --output-on-failure
	@tools/list-skipped-tests.sh $(NATIVE_DIR)
	@$(STEP) "Running the win suite under Wine and Xvfb ($(call about_minutes,$(WIN_SUITE_CPU_SECONDS)); a line as each test program ends, the longest take a few minutes)" \
	    env WINEPREFIX=$(TEST_PREFIX) $(FIXED_LAYOUT) xvfb-run -a -s "-screen 0 1280x1024x24" \
	    tools/run-win-tests.sh $(WIN_DIR) $(JOBS)

# The program starts in its own folder, which is also the program file's
# folder: the Template folder and the report generator's data workbook lie
# there. The prefix is made, and the templates are written, only when they
# are missing or older than what makes them; each step says so while it runs.
RUN_PREFIX_STAMP := $(RUN_PREFIX)/.made-by-make-wineprefix
TEMPLATE_DIR     := $(RELEASE_DIR)/bin/Template
TEMPLATE_STAMP   := $(TEMPLATE_DIR)/.written

run: build-program
	@if [ ! -f $(RUN_PREFIX_STAMP) ] || [ tools/make-wineprefix.sh -nt $(RUN_PREFIX_STAMP) ]; then \
	    $(STEP) "Making the Wine prefix $(RUN_PREFIX) (about a minute $(IDLE), once)" \
	        $(FIXED_LAYOUT) tools/make-wineprefix.sh $(RUN_PREFIX) && touch $(RUN_PREFIX_STAMP); fi
	@if [ ! -f $(TEMPLATE_STAMP) ] || [ $(RELEASE_DIR)/bin/templatewriter.exe -nt $(TEMPLATE_STAMP) ]; then \
	    mkdir -p $(TEMPLATE_DIR) && \
	    $(STEP) "Writing the 296 export template workbooks into $(TEMPLATE_DIR) (under a minute $(IDLE), once)" \
	        env WINEPREFIX=$(RUN_PREFIX) $(FIXED_LAYOUT) sh -c 'wine "$$1" "$$(winepath -w "$$2")"' - \
	        $(RELEASE_DIR)/bin/templatewriter.exe $(TEMPLATE_DIR) && \
	    mv -f $(TEMPLATE_DIR)/Data.xls $(RELEASE_DIR)/bin/Data.xls && touch $(TEMPLATE_STAMP); fi
	@echo "== Starting Vestolar under Wine (its window shows some seconds later; this command ends when the program ends)"
	@cd $(RELEASE_DIR)/bin && WINEPREFIX=$(RUN_PREFIX) $(FIXED_LAYOUT) $(CURDIR)/tools/run-under-wine.sh $(RELEASE_DIR)/bin/Vestolar.exe

# The win timings are built in the Release win tree, so that they time the
# program as users run it; they run under Xvfb in the test prefix (made if
# missing), with the X resources the display and the user's environment give,
# as `make run` starts the program: Xlib's look-ups for them are part of what
# a user's display costs, for the program and the bare reference alike.
WIN_TIMINGS := GridRepaintTiming StartupTiming WorkspaceScaleTiming TableTiming ResultUpdateTiming ReportTiming
# BENCH_CPUS=6 (a taskset list) runs the win timings, with their Wine server
# and Xvfb, on those processors alone.
BENCH_CPUS :=
BENCH_PIN  := $(if $(BENCH_CPUS),taskset -c $(BENCH_CPUS))

bench: deps configure-release
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESTOLAR_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	@failed=""; for b in $(BENCH_DIR)/bench/*_bench; do $$b || failed="$$failed $${b##*/}"; done; \
	    [ -z "$$failed" ] || { echo "== Benchmarks that failed:$$failed"; exit 1; }
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target $(WIN_TIMINGS)
	@test -d $(TEST_PREFIX) || $(FIXED_LAYOUT) tools/make-wineprefix.sh --private $(TEST_PREFIX)
	@cd $(RELEASE_DIR)/bin && failed=""; for t in $(WIN_TIMINGS); do \
	    WINEPREFIX=$(TEST_PREFIX) \
	    $(BENCH_PIN) $(FIXED_LAYOUT) xvfb-run -a -s "-screen 0 1280x1024x24" wine $$t.exe || failed="$$failed $$t"; done; \
	    [ -z "$$failed" ] || { echo "== Timings that failed:$$failed"; exit 1; }

fuzz:
	@tools/install-deps.sh $(FUZZ_PACKAGES)
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESTOLAR_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@tools/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Writes the seed inputs of every fuzz target with the program's own writers
# into tests/fuzz/<target>/corpus.
fuzz-seeds: build-native
	@$(NATIVE_DIR)/tests/fuzz/fuzzseeds tests/fuzz

clean:
	rm -rf $(BUILD)
