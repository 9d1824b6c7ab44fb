#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# What opening the settings dialog, the version window and the statistics window by
# keyboard costs the screen reader, with Orca running: the AT-SPI object events the
# program sends for each opening and the time from Return to Orca's first words, in a D-Bus session and
# on an X server of its own (window_opening.py does the measuring).
#   bench/main_window/window_opening.sh [BUILD_DIR | PROGRAM] [ROUNDS]
# BUILD_DIR is build/ by default, ROUNDS 3. Each round opens each window in a fresh
# program, once it has the keyboard and Orca has read it; a key that Orca does not
# answer is pressed again, and a program that cannot reach the window is started
# afresh (window_opening.py says how many of each it took). Prints the medians over
# the rounds, with their goals from bench/goals.env:
#   events per opening of the settings dialog: N  goal < G  met
#   first words after opening the settings dialog: M ms  goal <= G ms  met
# and the same for the version window and the statistics window. Exits 1 when a
# window could not be measured in every round, or a goal is not met.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # the system's, which has python3-pyatspi, as Orca's does

target=${1:-$here/../../build}
rounds=${2:-3}

source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/orca_session.sh"
source "$here/../lib/figures.sh"
program=$(orca_bench_program "$target") || exit 1

cleanup_on_exit --work session_leftovers_end orca_session_marked
orca_session_prepare "$work" VEXEL_WINDOW_OPENING || exit 1

xvfb_session 1024x768x24 "$work/xvfb.log" || exit 1

orca_session_run "$python" "$here/window_opening.py" "$program" "$work" "$rounds" \
  >"$work/result" 2>"$work/session.log"
status=$?
cat "$work/result"
# window_opening.py's notes on keys Orca did not answer and programs started again
# are indented; the rest of the session's output is shown only when it failed.
grep '^  ' "$work/session.log"
if [ "$status" -ne 0 ]; then
  echo "---- D-Bus session" >&2
  cat "$work/session.log" >&2
fi

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
failed=$((status != 0))
for window in "settings dialog" "version window" "statistics window"; do
  measured=$(grep -c "^opening $window: " "$work/result")
  if [ "$measured" -ne "$rounds" ]; then
    figure_refuse "the $window" "measured in $measured of $rounds rounds"
    failed=1
    continue
  fi
  events=$(sed -n "s/^opening $window: \([0-9]*\) events,.*/\1/p" "$work/result" | median)
  words=$(sed -n "s/^opening $window: .* after \([0-9]*\) ms:.*/\1/p" "$work/result" | median)
  # Opening a window moves the focus, so a count of none means nothing was heard.
  if figure_side_is "events per opening of the $window" "the listener" "$events" events; then
    awk -v e="$events" -v g="$GOAL_OPENING_EVENTS" -v w="$window" 'BEGIN {
      printf "events per opening of the %s: %s  goal < %d  %s\n", w, e, g, (e < g) ? "met" : "NOT MET"
      exit !(e < g) }' || failed=1
  else
    failed=1
  fi
  if figure_side_is "first words after opening the $window" Orca "$words" ms; then
    awk -v m="$words" -v g="$GOAL_OPENING_WORDS_MS" -v w="$window" 'BEGIN {
      printf "first words after opening the %s: %s ms  goal <= %d ms  %s\n", w, m, g, (m <= g) ? "met" : "NOT MET"
      exit !(m <= g) }' || failed=1
  else
    failed=1
  fi
done
# "(keys: P pressed for K, program: S starts)" on each opening's line.
sed -n 's/.*(keys: \([0-9]*\) pressed for \([0-9]*\), program: \([0-9]*\) starts)$/\1 \2 \3/p' \
  "$work/result" | awk -v r="$rounds" '{ p += $1; k += $2; s += $3; n++ }
  END { printf "tries over %d rounds: %d keys pressed for %d, %d programs started for %d openings\n",
    r, p, k, s, n }'
exit "$failed"
