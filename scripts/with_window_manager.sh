#!/usr/bin/env bash
# Runs a command on the display already open (xvfb-run's) with the openbox window manager managing its windows, as
# on a person's desktop: title bars, stacking, focus given to the window in front. Openbox ends with the command.
set -uo pipefail
openbox --sm-disable >"${TMPDIR:-/tmp}/openbox-$$.log" 2>&1 &
openbox=$!
# Openbox names its check window on the root window once it has taken the display over.
managing=0
for _ in $(seq 1 200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then managing=1; break; fi
  kill -0 "$openbox" 2>/dev/null || break
  sleep 0.05
done
if [ "$managing" -ne 1 ]; then
  echo "openbox did not start managing windows:" >&2
  cat "${TMPDIR:-/tmp}/openbox-$$.log" >&2
  kill "$openbox" 2>/dev/null
  exit 1
fi
"$@"
status=$?
kill "$openbox" 2>/dev/null
wait "$openbox" 2>/dev/null
rm -f "${TMPDIR:-/tmp}/openbox-$$.log"
exit "$status"
