#!/usr/bin/env bash
# Finds window tests that pass or fail with the machine's load: runs every window test (scripts/window_tests.sh, its
# lanes side by side) pass after pass under load, until PASSES passes in a row have no failure or LONGEST passes
# have been run. The load is a processor burner on each core this process may run on, at the tests' own priority,
# so each lane's program gets a share of a core, not a core; pin the whole to a few cores (taskset) to load it
# harder without taking a shared machine's every core:
#
#   taskset -c 0-5 scripts/window_flakes.sh BUILD_DIR [PASSES [LONGEST]] [ctest selection, e.g. -R NAME]
#
# STRAVO_FLAKE_BURNERS sets another number of burners (0 for none); STRAVO_WINDOW_LANES the lanes, as for
# window_tests.sh. Each pass's lanes' logs are kept in BUILD_DIR/flakes/pass-N/, and one line a pass in
# BUILD_DIR/flakes/passes.txt: its number, its seconds, the load average at its end, and the tests that failed.
# Exits 0 once PASSES passes in a row are green, 1 otherwise.
set -uo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 1 ] || { sed -n '2,13p' "$0" | cut -c3-; exit 2; }
build=$(realpath "$1")
shift
passes=3 longest=10
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then passes=$1; shift; fi
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then longest=$1; shift; fi
[ "$passes" -ge 1 ] && [ "$longest" -ge "$passes" ] || { echo "PASSES must be at least 1 and LONGEST at least PASSES" >&2; exit 2; }
burners=${STRAVO_FLAKE_BURNERS:-$(nproc)}

folder="$build/flakes"
rm -rf "$folder"
mkdir -p "$folder"
burner_pids=()
stop_burners() {
  for pid in "${burner_pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${burner_pids[@]}"; do wait "$pid" 2>/dev/null; done
  burner_pids=()
}
trap stop_burners EXIT
trap 'exit 130' INT TERM
for _ in $(seq 1 "$burners"); do
  # A shell's empty loop: all processor, no memory, no files.
  bash -c 'while :; do :; done' &
  burner_pids+=($!)
done
echo "Window tests under load: $burners burners beside them on $(nproc) cores; until $passes passes in a row are" \
     "green, $longest passes at most. Figures in $folder/passes.txt."

green=0
for pass in $(seq 1 "$longest"); do
  logs="$folder/pass-$pass"
  mkdir -p "$logs"
  started=$(date +%s)
  STRAVO_WINDOW_LOGS="$logs" bash scripts/window_tests.sh "$build" "$@" >"$logs/all.log" 2>&1
  status=$?
  seconds=$(($(date +%s) - started))
  # ctest's own line for each test that did not pass, in any lane's log.
  failed=$(grep -hE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: [^ ]+ .*(Failed|Timeout|Exception|Not Run)' "$logs"/window-tests-*.log \
             2>/dev/null | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .*/\1/' | sort | tr '\n' ' ')
  [ "$status" -eq 0 ] || [ -n "$failed" ] || failed="(no test named; see $logs/all.log)"
  load=$(cut -d' ' -f1 /proc/loadavg)
  printf 'pass %d: %d s, load %s, failed: %s\n' "$pass" "$seconds" "$load" "${failed:-none}" | tee -a "$folder/passes.txt"
  if [ "$status" -eq 0 ]; then
    green=$((green + 1))
    [ "$green" -ge "$passes" ] && { echo "$passes passes in a row without a failure."; exit 0; }
  else
    green=0
    # What failed is kept apart from the next pass's logs, with the pictures of where a session stopped and of what
    # a wait gave up on (the next pass writes over the rest).
    if [ -d "$build/screenshots" ]; then
      mkdir -p "$logs/screenshots"
      (cd "$build/screenshots" && find . \( -name '*where-it-stopped*' -o -name '*-not-*' -o -name '*missing-*' \) \
         -exec cp --parents {} "$logs/screenshots" \;)
    fi
  fi
done
echo "No $passes passes in a row without a failure within $longest passes." >&2
exit 1
