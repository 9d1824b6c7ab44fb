#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# What rolling costs the screen reader: with Orca running, the AT-SPI object events
# the program sends and the CPU time Orca spends, over SECONDS of rolling at 50 ms,
# in a D-Bus session and on an X server of its own (a11y_events.py does the measuring).
#   bench/main_window/a11y_events.sh [BUILD_DIR | PROGRAM] [SECONDS]
# BUILD_DIR is build/ by default, SECONDS 5. The count counts only when the dice were
# seen to roll through it (the START/STOP button reading STOP from Space to the end of
# the seconds): a lost key press would leave still dice and no events to count. Prints
# the figures per second, the events with their goal from bench/goals.env:
#   AT-SPI events while rolling: N in S s, R per second  goal <= G  met
#   Orca CPU while rolling: M ms in S s, R ms per second
# Exits 1 when they could not be measured, or the goal is not met.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # the system's, which has python3-pyatspi, as Orca's does

target=${1:-$here/../../build}
seconds=${2:-5}

source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/orca_session.sh"
source "$here/../lib/figures.sh"
program=$(orca_bench_program "$target") || exit 1

cleanup_on_exit --work session_leftovers_end orca_session_marked
orca_session_prepare "$work" VEXEL_A11Y_EVENTS || exit 1

xvfb_session 1024x768x24 "$work/xvfb.log" || exit 1

orca_session_run "$python" "$here/a11y_events.py" "$program" "$work" "$seconds" \
  >"$work/result" 2>"$work/session.log"
status=$?
cat "$work/result"
if [ "$status" -ne 0 ]; then
  echo "---- D-Bus session" >&2
  cat "$work/session.log" >&2
fi

if ! grep -q '^dice rolling: the button read STOP' "$work/result"; then
  figure_refuse "AT-SPI events while rolling" "the dice were not seen to roll: $(tail -n 1 "$work/result")"
  exit 1
fi
awk -v g="$GOAL_ROLLING_EVENTS" '
  /^events while rolling:/ { r = $4 / $6; met = r <= g
    printf "AT-SPI events while rolling: %d in %g s, %.1f per second  goal <= %s  %s\n", $4, $6, r, g,
      met ? "met" : "NOT MET"; e = 1 }
  /^orca cpu while rolling:/ { printf "Orca CPU while rolling: %d ms in %g s, %.1f ms per second\n", $5, $8, $5 / $8; c = 1 }
  END {
    if (!e) print "not measured: AT-SPI events while rolling: no count"
    if (!c) print "not measured: Orca CPU while rolling: no figure"
    exit !(e && c && met) }' "$work/result"
