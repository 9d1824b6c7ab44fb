#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# What rolling costs the screen reader: with Orca running, the AT-SPI object events
# the program sends and the CPU time Orca spends, over SECONDS of rolling at 50 ms,
# in a D-Bus session and on an X server of its own (a11y_events.py does the measuring).
#   bench/main_window/a11y_events.sh [BUILD_DIR | PROGRAM] [SECONDS]
# BUILD_DIR is build/ by default, SECONDS 5. Prints the figures per second:
#   AT-SPI events while rolling: N in S s, R per second
#   Orca CPU while rolling: M ms in S s, R ms per second
# Exits 1 when they could not be measured.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # the system's, which has python3-pyatspi, as Orca's does

target=${1:-$here/../../build}
seconds=${2:-5}
program=$target
[ -d "$target" ] && program=$target/bin/vexel
[ -x "$program" ] || { echo "missing $program: build the target vexel" >&2; exit 1; }
for tool in Xvfb orca dbus-run-session gsettings xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)" >&2; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null || {
  echo "python3-pyatspi is missing for $python (scripts/deps.sh installs it)" >&2
  exit 1
}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"

work=$(mktemp -d)
mkdir -p "$work"/{home,config,data,cache,runtime}
chmod 700 "$work/runtime"
# Speech Dispatcher has no sound card here; its dummy voice plays into libao's null
# output instead of failing to start.
mkdir -p "$work/config/speech-dispatcher"
cat >"$work/config/speech-dispatcher/speechd.conf" <<'CONF'
Include "/etc/speech-dispatcher/speechd.conf"
AudioOutputMethod "libao"
CONF
echo default_driver=null >"$work/home/.libao"

# Every process of the session carries this mark, the ones D-Bus starts on demand
# and that detach from it too, so that all of them can be found and ended.
mark="VEXEL_A11Y_EVENTS=$work"
marked() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    grep -qzxF "$mark" "$environ" 2>/dev/null || continue
    pid=${environ#/proc/}
    echo "${pid%/environ}"
  done
}
pids=()
cleanup() {
  session_leftovers_end marked
  pids_stop
  rm -rf "$work"
}
trap cleanup EXIT

xvfb_session 1024x768x24 "$work/xvfb.log" || exit 1

env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
  -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY -u SPEECHD_ADDRESS \
  "$mark" DISPLAY=":$xvfb_display" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
  PYTHONDONTWRITEBYTECODE=1 \
  dbus-run-session -- "$python" "$here/a11y_events.py" "$program" "$work" "$seconds" \
  >"$work/result" 2>"$work/session.log"
status=$?
cat "$work/result"
if [ "$status" -ne 0 ]; then
  echo "---- D-Bus session" >&2
  cat "$work/session.log" >&2
  exit 1
fi

awk '
  /^events while rolling:/ { printf "AT-SPI events while rolling: %d in %g s, %.1f per second\n", $4, $6, $4 / $6; e = 1 }
  /^orca cpu while rolling:/ { printf "Orca CPU while rolling: %d ms in %g s, %.1f ms per second\n", $5, $8, $5 / $8; c = 1 }
  END { exit !(e && c) }' "$work/result"
