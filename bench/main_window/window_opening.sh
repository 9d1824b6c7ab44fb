#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# What opening the settings dialog, the version window and the statistics window by
# keyboard costs the screen reader, with Orca running: the AT-SPI object events the
# program sends for each opening and the time from Return to Orca's first words, in a D-Bus session and
# on an X server of its own (window_opening.py does the measuring).
#   bench/main_window/window_opening.sh [BUILD_DIR | PROGRAM] [ROUNDS]
# BUILD_DIR is build/ by default, ROUNDS 3. Prints the medians over the rounds:
#   events per opening of the settings dialog: N
#   first words after opening the settings dialog: M ms
# and the same for the version window and the statistics window. Exits 1 when they could not be measured.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # the system's, which has python3-pyatspi, as Orca's does

target=${1:-$here/../../build}
rounds=${2:-3}

source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/orca_session.sh"
program=$(orca_bench_program "$target") || exit 1

cleanup_on_exit --work session_leftovers_end orca_session_marked
orca_session_prepare "$work" VEXEL_WINDOW_OPENING || exit 1

xvfb_session 1024x768x24 "$work/xvfb.log" || exit 1

orca_session_run "$python" "$here/window_opening.py" "$program" "$work" "$rounds" \
  >"$work/result" 2>"$work/session.log"
status=$?
cat "$work/result"
if [ "$status" -ne 0 ]; then
  echo "---- D-Bus session" >&2
  cat "$work/session.log" >&2
  exit 1
fi

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for window in "settings dialog" "version window" "statistics window"; do
  events=$(sed -n "s/^opening $window: \([0-9]*\) events,.*/\1/p" "$work/result" | median)
  words=$(sed -n "s/^opening $window: .* after \([0-9]*\) ms:.*/\1/p" "$work/result" | median)
  [ -n "$events" ] && [ -n "$words" ] || exit 1
  echo "events per opening of the $window: $events"
  echo "first words after opening the $window: $words ms"
done
