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

source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/orca_session.sh"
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
  exit 1
fi

awk '
  /^events while rolling:/ { printf "AT-SPI events while rolling: %d in %g s, %.1f per second\n", $4, $6, $4 / $6; e = 1 }
  /^orca cpu while rolling:/ { printf "Orca CPU while rolling: %d ms in %g s, %.1f ms per second\n", $5, $8, $5 / $8; c = 1 }
  END { exit !(e && c) }' "$work/result"
