#!/usr/bin/env bash
# Sets up, builds every test once with AddressSanitizer and UBSan, and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Module state lives in one struct per module: the list of loose variables and singletons may only shrink.
python3 scripts/module_state.py --check
# Test sources compiled in batches and linked by lld: most of a full build was compiling tests one by one.
# Linked as fixed-position programs: the sanitizers' check data is mostly pointers, and in a position-independent
# program each needs a relocation entry, a third of every test program's size (the build ran a full disk out).
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTRAVO_SANITIZE=ON -DCMAKE_CXX_FLAGS="-O0" -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=lld -no-pie" -DSTRAVO_UNITY_TESTS=ON >/dev/null
cmake --build build/asan
# The batches above can hide a test source's missing include behind another source's: parse each one on its own (one
# unchanged since the last pass in this build folder is only preprocessed).
python3 scripts/check_own_includes.py build/asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" -LE gui
# The window tests open real windows: on a display server of their own with a window manager, as on a person's
# desktop, and with the theme pinned so that what they see does not depend on the machine. Their screenshots stay in
# the build folder for a person to look at.
window_tests() {
  GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1 STRAVO_SCREENSHOT_DIR="$PWD/build/asan/screenshots" \
    xvfb-run -a -s "-screen 0 1600x1000x24" bash scripts/with_window_manager.sh \
    ctest --test-dir build/asan --output-on-failure -L gui "$@"
}
# The menu sweep alone takes as long as all the others together, and most of either is waiting for a window to be
# drawn: the two run side by side, each on a display of its own, so no keystroke of one reaches the other's window.
sweep='^stravo_person_menu_sweep$'
window_tests -R "$sweep" >build/asan/window-tests-sweep.log 2>&1 &
sweeping=$!
# xvfb-run takes the first display number whose lock is free: the second starts once the first has taken its own.
sleep 10
status=0
window_tests -E "$sweep" || status=$?
wait "$sweeping" || status=$?
cat build/asan/window-tests-sweep.log
[ "$status" -eq 0 ] || exit "$status"
# Tests write only in temporary folders: anything new in the checkout (the build folder aside) is a fault.
left=$(git status --porcelain --untracked-files=all -- . ':(exclude)build' | grep '^??' || true)
if [ -n "$left" ]; then
  echo "The tests left files in the checkout:" >&2
  echo "$left" >&2
  exit 1
fi
