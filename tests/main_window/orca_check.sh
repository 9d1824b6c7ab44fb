#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Runs Orca, the screen reader, and the built program together on an X server and a
# D-Bus session of their own, and has orca_check.py press START and STOP with the
# keyboard and check what Orca speaks.
#   orca_check.sh PROGRAM WORK_FOLDER
# Everything Orca, D-Bus and the desktop settings keep lives in WORK_FOLDER, which is
# emptied first: home, XDG folders, Orca's debug log (orca-debug.log). Exits 77
# (skipped) only when Xvfb is not installed; anything else missing is a failure.
set -uo pipefail

python=/usr/bin/python3 # the system's, which has python3-pyatspi, as Orca's does
here=$(cd "$(dirname "$0")" && pwd)

program=$1
work=$2
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/xvfb.sh"

xvfb_or_skip
commands_present orca dbus-run-session gsettings xdotool || exit 1
"$python" -c 'import pyatspi' 2>/dev/null || {
  echo "FAIL: python3-pyatspi is not installed for $python"
  exit 1
}

rm -rf "$work"
mkdir -p "$work"/{home,config,data,cache,runtime} || exit 1
chmod 700 "$work/runtime"
work=$(cd "$work" && pwd)

# Speech Dispatcher has no sound card to talk to here; its dummy voice then plays
# into libao's null output instead of failing to start.
mkdir -p "$work/config/speech-dispatcher"
cat >"$work/config/speech-dispatcher/speechd.conf" <<'EOF'
Include "/etc/speech-dispatcher/speechd.conf"
AudioOutputMethod "libao"
EOF
echo default_driver=null >"$work/home/.libao"

# Every process of the session carries this mark in its environment, the ones that
# D-Bus starts on demand and that detach from it too (the accessibility bus, its
# registry, dconf, Speech Dispatcher), so that all of them can be found and ended.
mark="VEXEL_ORCA_CHECK=$work"
marked() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    grep -qzxF "$mark" "$environ" 2>/dev/null || continue
    pid=${environ#/proc/}
    echo "${pid%/environ}"
  done
}
# WORK_FOLDER stays for anyone to read; only the processes end with the script.
cleanup_on_exit session_leftovers_end marked
xvfb_session 1024x768x24 "$work/xvfb.log" || exit 1

env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
  -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY -u SPEECHD_ADDRESS \
  "$mark" DISPLAY=":$xvfb_display" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
  dbus-run-session -- "$python" "$here/orca_check.py" "$program" "$work" 2>"$work/session.log"
result=$?
[ "$result" -eq 0 ] || {
  echo "---- D-Bus session"
  cat "$work/session.log"
  echo "---- program output"
  cat "$work/vexel.log" 2>/dev/null
}
exit "$result"
