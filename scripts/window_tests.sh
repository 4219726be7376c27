#!/usr/bin/env bash
# Runs the window (gui) tests of a build folder side by side: each lane is a display server of its own with a window
# manager on it, as on a person's desktop, so no keystroke of one test reaches another's window, and takes the next
# test from one queue until none is left. Most of a window test is waiting for a window to be drawn (the program's
# window tests used a third of a core over their run), so one lane more than the cores this process may run on keeps
# them busy without starving the programs that the tests time; STRAVO_WINDOW_LANES sets another number.
#
#   scripts/window_tests.sh BUILD_DIR [ctest selection, e.g. -R NAME or -E NAME]
#
# The longest tests go first (by the last run's times in the build folder, by their time limits on a fresh one), so
# that no lane is left with a long one at the end. Each lane's output is kept in BUILD_DIR/window-tests-N.log (or in
# the folder STRAVO_WINDOW_LOGS names) and printed when all are done. Exits non-zero when any test failed.
set -uo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--lane" ]; then
  # Inside a lane's display: take tests from the queue until it is empty.
  queue=$2 build=$3
  : >"$queue/ready.$DISPLAY"
  status=0
  while name=$(flock "$queue/lock" bash -c 'read -r first <"$0" || exit 1; sed -i 1d "$0"; echo "$first"' \
                 "$queue/list"); do
    ctest --test-dir "$build" --output-on-failure -L gui -R "^${name}\$" || status=1
  done
  exit "$status"
fi

build=$(realpath "$1")
shift
logs=${STRAVO_WINDOW_LOGS:-$build}
mkdir -p "$logs"
lanes=${STRAVO_WINDOW_LANES:-$(($(nproc) + 1))}
# Never fewer than two (the longest test alone is most of the whole), and never so many that the sanitized programs
# run the memory out.
[ "$lanes" -ge 2 ] || lanes=2
[ "$lanes" -le 8 ] || lanes=8
queue=$(mktemp -d)
trap 'rm -rf "$queue"' EXIT
ctest --test-dir "$build" --show-only=json-v1 -L gui "$@" >"$queue/tests.json" || exit 1
python3 - "$queue/tests.json" "$build/Testing/Temporary/CTestCostData.txt" >"$queue/list" <<'EOF'
import json, sys
tests = json.load(open(sys.argv[1]))["tests"]
costs = {}
try:
    for line in open(sys.argv[2]):
        fields = line.split()
        if len(fields) == 3:
            costs[fields[0]] = float(fields[2])
except FileNotFoundError:
    pass
def limit(test):
    return next((float(p["value"]) for p in test.get("properties", []) if p["name"] == "TIMEOUT"), 0.0)
for test in sorted(tests, key=lambda t: (-costs.get(t["name"], limit(t)), t["name"])):
    print(test["name"])
EOF
count=$(wc -l <"$queue/list")
[ "$count" -gt 0 ] || { echo "No window test selected."; exit 0; }
[ "$lanes" -le "$count" ] || lanes=$count
echo "$count window tests on $lanes displays side by side."
pids=()
for lane in $(seq 1 "$lanes"); do
  # A display another program started on the same number at the same moment (xvfb-run on a shared machine) can be
  # lost before the lane takes a test: the lane is started again on another one, its first log kept beside.
  for attempt in 1 2 3; do
    before=$(ls "$queue" | grep -c '^ready\.' || true)
    GDK_BACKEND=x11 GTK_THEME=Adwaita NO_AT_BRIDGE=1 STRAVO_SCREENSHOT_DIR="$build/screenshots" \
      xvfb-run -a -s "-screen 0 1600x1000x24" bash scripts/with_window_manager.sh \
      bash scripts/window_tests.sh --lane "$queue" "$build" >"$logs/window-tests-$lane.log" 2>&1 &
    pid=$!
    # xvfb-run takes the first display number whose lock is free: the next lane starts once this one has its own.
    ready=0
    for _ in $(seq 1 300); do
      [ "$(ls "$queue" | grep -c '^ready\.' || true)" -gt "$before" ] && { ready=1; break; }
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if [ "$ready" -eq 1 ] || kill -0 "$pid" 2>/dev/null; then
      pids+=("$pid")
      break
    fi
    wait "$pid"
    mv "$logs/window-tests-$lane.log" "$logs/window-tests-$lane.unstarted-$attempt.log"
    echo "Display $lane did not start (attempt $attempt): $(tail -1 "$logs/window-tests-$lane.unstarted-$attempt.log")" >&2
  done
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
for lane in $(seq 1 "$lanes"); do
  echo "--- window tests, display $lane of $lanes"
  cat "$logs/window-tests-$lane.log" 2>/dev/null || echo "(the display never started)"
done
left=$(cat "$queue/list")
if [ -n "$left" ]; then
  echo "Window tests never run (a display did not start):" $left >&2
  status=1
fi
exit "$status"
