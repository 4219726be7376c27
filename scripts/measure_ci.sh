#!/usr/bin/env bash
# Times the test command as CI runs it: a fresh clone of a commit in a folder of its own, pinned to a few cores, with
# CI=true and the shared folder beside the clone, and prints each phase's wall time and the whole.
#
#   scripts/measure_ci.sh [COMMIT] [CPUS]
#
# COMMIT defaults to HEAD, CPUS (the cores for taskset) to 0,1: CI's smallest machine has two. The shared folder is
# copied from STRAVO_SHARED (default: the one beside this checkout, else /work/shared) to SOMEDIR/shared beside the
# clone at SOMEDIR/main, and must be the same afterwards: the tests only read it. No compiler cache is used: CI has
# none. The clone stays in SOMEDIR (printed) for a look at its logs; delete it after.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$top" rev-parse "${1:-HEAD}")
cpus=${2:-0,1}
shared=${STRAVO_SHARED:-$top/../shared}
[ -d "$shared" ] || shared=/work/shared
[ -d "$shared" ] || { echo "No shared folder: set STRAVO_SHARED" >&2; exit 2; }

somedir=$(mktemp -d "${TMPDIR:-/tmp}/stravo-ci-XXXXXX")
git clone -q "$top" "$somedir/main"
git -C "$somedir/main" checkout -q "$commit"
cp -r "$shared" "$somedir/shared"
chmod -R a-w "$somedir/shared"
shared_sum() { (cd "$somedir/shared" && find . -type f -print0 | sort -z | xargs -0 sha256sum | sha256sum); }
before=$(shared_sum)

echo "Measuring $commit in $somedir/main on cpus $cpus ($(taskset -c "$cpus" nproc) cores), load now: $(cut -d' ' -f1-3 /proc/loadavg)"
started=$(date +%s)
status=0
(cd "$somedir/main" && env -u CMAKE_CXX_COMPILER_LAUNCHER -u CCACHE_DIR CI=true taskset -c "$cpus" bash .ci/run) \
  >"$somedir/run.log" 2>&1 || status=$?
whole=$(($(date +%s) - started))

echo "phase                      wall time"
sed -n 's/^\[phase\] \(.*\): \([0-9]*\) s$/\1|\2/p' "$somedir/run.log" | while IFS='|' read -r name seconds; do
  printf '%-26s %6d s\n' "$name" "$seconds"
done
printf '%-26s %6d s (rc %d, load at the end: %s)\n' "whole" "$whole" "$status" "$(cut -d' ' -f1-3 /proc/loadavg)"
log="$somedir/main/build/asan/.ninja_log"
if [ -f "$log" ]; then
  awk 'NR > 1 { n++; s += ($2 - $1) / 1000 } END { printf "build: %d steps, %.0f s of step time summed\n", n, s }' "$log"
fi
grep -h "test sources compiles on its own\|do not compile on their own" "$somedir/run.log" || true
[ "$(shared_sum)" = "$before" ] || { echo "The run changed the shared folder." >&2; status=1; }
echo "Log: $somedir/run.log"
exit "$status"
