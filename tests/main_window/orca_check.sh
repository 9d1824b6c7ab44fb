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
source "$here/../../scripts/lib/orca_session.sh"

xvfb_or_skip
commands_present orca dbus-run-session gsettings xdotool || exit 1
"$python" -c 'import pyatspi' 2>/dev/null || {
  echo "FAIL: python3-pyatspi is not installed for $python"
  exit 1
}

rm -rf "$work"
mkdir -p "$work" || exit 1
work=$(cd "$work" && pwd)
orca_session_prepare "$work" VEXEL_ORCA_CHECK || exit 1
# WORK_FOLDER stays for anyone to read; only the processes end with the script.
cleanup_on_exit session_leftovers_end orca_session_marked
xvfb_session 1024x768x24 "$work/xvfb.log" || exit 1

orca_session_run "$python" "$here/orca_check.py" "$program" "$work" 2>"$work/session.log"
result=$?
[ "$result" -eq 0 ] || {
  echo "---- D-Bus session"
  cat "$work/session.log"
  echo "---- program output"
  cat "$work/vexel.log" 2>/dev/null
}
exit "$result"
