#!/usr/bin/env bash
# Sets up, builds every test once with AddressSanitizer and UBSan, and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each phase's wall time, for scripts/measure_ci.sh and for whoever reads the log.
phase_started=$(date +%s)
phase() {
  local now
  now=$(date +%s)
  echo "[phase] $1: $((now - phase_started)) s"
  phase_started=$now
}
# The cores this run may use, not the machine's: CI pins a job to a share of a bigger one.
cores=$(nproc)
bash scripts/setup.sh
# Module state lives in one struct per module: the list of loose variables and singletons may only shrink.
python3 scripts/module_state.py --check
# A folder another compiler configured is configured anew: CMake, seeing the compiler change, would drop every option
# given below along with its cache.
if [ -f build/asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?clang++$' build/asan/CMakeCache.txt; then
  rm -rf build/asan/CMakeCache.txt build/asan/CMakeFiles
fi
# Test and library sources compiled in batches and linked by lld: most of a full build was compiling sources one by
# one, each parsing again the headers its neighbours had just parsed.
# Linked as fixed-position programs: the sanitizers' check data is mostly pointers, and in a position-independent
# program each needs a relocation entry, a third of every test program's size (the build ran a full disk out).
# Compiled by clang: with the sanitizers on, GCC takes twice as long over the same sources (its instrumentation is
# half of each compile), and on CI's two cores the build is most of the run. The program a person installs is
# still GCC's (scripts/run.sh), so the code builds warning-free with both.
cmake -S . -B build/asan -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSTRAVO_SANITIZE=ON -DCMAKE_CXX_FLAGS="-O0" -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld -no-pie" -DSTRAVO_UNITY_TESTS=ON -DSTRAVO_UNITY_LIBRARIES=ON >/dev/null
# One job more than the cores, as Ninja's own default on a small machine: one is ready while another waits on the disk.
cmake --build build/asan -j "$((cores + 1))"
phase "configure and build"
# The batches above can hide a source's missing include behind another source's: parse each one on its own (one
# unchanged since the last pass in this build folder, or since the record in scripts/own_includes.sums, is not).
python3 scripts/check_own_includes.py build/asan
phase "own includes"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
# The window tests open real windows: side by side on display servers of their own, each with a window manager, as
# on a person's desktop, and with the theme pinned so that what they see does not depend on the machine. Their
# screenshots stay in the build folder for a person to look at. Most of their time is waiting for a window to be
# drawn, so the headless tests run beside them on the cores they leave; their output follows the headless tests'.
window_log=build/asan/window-tests.log
bash scripts/window_tests.sh build/asan >"$window_log" 2>&1 &
window_tests=$!
headless_status=0
# Each program runs its tests shuffled in one fixed order (cmake/StravoModule.cmake): a test that passes only after
# another's set-up fails, and the output of a failed program names its seed to run that order again.
ctest --test-dir build/asan --output-on-failure -j "$cores" -LE gui || headless_status=$?
phase "headless tests, beside the window tests"
window_status=0
wait "$window_tests" || window_status=$?
cat "$window_log"
phase "window tests, after the headless ones"
[ "$headless_status" -eq 0 ] && [ "$window_status" -eq 0 ] || exit 1
# Tests write only in temporary folders: anything new in the checkout (the build folder aside) is a fault.
left=$(git status --porcelain --untracked-files=all -- . ':(exclude)build' | grep '^??' || true)
if [ -n "$left" ]; then
  echo "The tests left files in the checkout:" >&2
  echo "$left" >&2
  exit 1
fi
