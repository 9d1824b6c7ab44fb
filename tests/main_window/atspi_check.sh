#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Runs the built program on an X server and a D-Bus session of its own, with Qt's
# AT-SPI bridge switched on, and has atspi_check.py read and drive it the way a
# screen reader does. It runs at --scale 2, where the places that AT-SPI reports
# must still be where the controls are drawn.
#   atspi_check.sh PROGRAM
# Exits 77 (skipped) only when Xvfb, D-Bus or the AT-SPI pieces are not installed;
# anything that is installed and does not work is a failure.
set -uo pipefail

python=/usr/bin/python3 # the system's, which has python3-pyatspi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/xvfb.sh"

# ---- inside the private D-Bus session: the program and the reader
if [ "${1:-}" = --in-session ]; then
  program=$2
  work=$3
  QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" --scale 2 >"$work/vexel.log" 2>&1 &
  app=$!

  "$python" "$here/atspi_check.py"
  result=$?
  if [ "$result" -eq 77 ]; then
    kill "$app"
    exit 77
  fi

  # The accessibility bus launcher, the bus it runs and the registry were started
  # on demand by this session, detached from it; note them so the caller can make
  # sure they end with it.
  bus_owner() { # BUS NAME: the process that owns NAME on BUS
    dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2" 2>/dev/null | awk '{print $2}'
  }
  launcher=$(bus_owner --session org.a11y.Bus)
  if [ -n "$launcher" ]; then
    a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
    {
      echo "$launcher"
      ps -o pid= --ppid "$launcher"
      [ -n "$a11y_bus" ] && bus_owner --bus="$a11y_bus" org.a11y.atspi.Registry
    } >"$work/a11y.pids"
  fi

  # The reader ends by choosing 終了: the program must close at once and cleanly.
  if process_wait_end "$app" 10; then
    wait "$app"
    status=$?
    [ "$status" -eq 0 ] || { echo "FAIL the program ended with status $status"; result=1; }
  else
    echo "FAIL 終了 did not end the program"
    kill "$app"
    result=1
  fi
  if [ "$result" -ne 0 ]; then
    echo "---- program output"
    cat "$work/vexel.log"
  fi
  exit "$result"
fi

# ---- outside: what is needed, an X server, the session
program=$1
skip() {
  echo "SKIP: $*"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-run-session >/dev/null && command -v dbus-send >/dev/null ||
  skip "dbus-run-session and dbus-send (D-Bus) are not installed"
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  skip "the AT-SPI bus (at-spi2-core) is not installed"
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null ||
  skip "python3-pyatspi is not installed for $python"

cleanup_on_exit --work
xvfb_session 1280x1024x24 "$work/xvfb.log" || exit 1

mkdir -m 700 "$work/runtime"
env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
  DISPLAY=":$xvfb_display" XDG_RUNTIME_DIR="$work/runtime" \
  dbus-run-session -- "$0" --in-session "$program" "$work"
result=$?

# The bus launcher leaves when its session does, taking the registry with it; end
# whatever is still running after a grace period.
[ -f "$work/a11y.pids" ] && session_leftovers_end cat "$work/a11y.pids"
exit "$result"
