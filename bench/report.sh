#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Every figure the program has a goal for, measured in one run and summed up in
# one table: each as a ratio (or count) with its goal beside it and PASS or FAIL.
#
#   bench/report.sh [BUILD_DIR]      (build-bench/ by default)
#
# Builds, for release, what it measures, then runs the existing benchmarks and
# shows their own output before the table:
#   bench/main_window/startup.sh   start-up to window mapped (also at --scale 2), CPU over 10 s of
#                                  rolling (also with the statistics window open), peak memory (the program against the
#                                  least Qt program of its shape, under Xvfb) and
#                                  the roll timer's ticks over 10 s
#   bench_settings_dialog          opening the settings dialog against the least
#                                  program's start-up
#   bench_engine                   dice_roll of three dice against six raw draws,
#                                  and the time to load a settings file
#   churn                          memory after opening and closing the settings
#                                  dialog and the version window 300 times
#   bench/main_window/a11y_events.sh  with Orca running, the AT-SPI events the
#                                  program sends and Orca's CPU time over 5 s of
#                                  rolling at 50 ms
#   bench/app/headless_rolls.sh    10^7 rolls without a window: the summary against
#                                  numpy's weighted choice and against the bare
#                                  engine (bench_raw_draws), CSV into a pipe
#   bench_evidence                 the statistics verdict read after every roll, by
#                                  seeded simulation: false alarms over an hour of
#                                  rolls, and the rolls to notice a loaded die against
#                                  a fixed-sample chi-square (REPORT_EVIDENCE_RUNS, 2000)
# REPORT_ROUNDS (5) sets startup.sh's rounds, REPORT_RUNS (15) the dialog's runs.
# Exits 1 when a goal is not met or a figure could not be measured.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${1:-$root/build-bench}
rounds=${REPORT_ROUNDS:-5}
runs=${REPORT_RUNS:-15}
opening_rounds=${REPORT_OPENING_ROUNDS:-5}

"$root/scripts/deps.sh" || exit 1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
build=$(cd "$build" && pwd)
echo "building in $build"
cmake --build "$build" -j "$(nproc)" \
  --target vexel least_dice tick_count map_clock bench_engine bench_raw_draws bench_settings_dialog churn \
  bench_evidence \
  >/dev/null ||
  exit 1

source "$root/scripts/lib/processes.sh"
source "$root/scripts/lib/xvfb.sh"
source "$here/lib/figures.sh"
cleanup_on_exit --work
export QT_QPA_PLATFORM=offscreen

section() { printf '\n==== %s\n' "$1"; }

section "main window against the least program (bench/main_window/startup.sh, $rounds rounds)"
"$here/main_window/startup.sh" "$build" "$rounds" 2>&1 | tee "$work/startup"
section "settings dialog opening (bench_settings_dialog, $runs runs)"
"$build/bench/settings_dialog/bench_settings_dialog" "$runs" 2>&1 | tee "$work/dialog"
section "engine (bench_engine)"
# The console reporter colours its table even into a pipe; the colours are dropped.
"$build/bench/engine/bench_engine" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' | tee "$work/engine"
section "open/close churn (churn, under Xvfb)"
# An X server of our own for churn: on X11 each window puts its icon on its X window
# for the window manager, which offscreen skips.
if xvfb_session 1024x768x24; then
  "$build/bench/soak/churn" 300 2>&1 | tee "$work/churn"
else
  echo "could not start Xvfb" | tee "$work/churn"
fi

section "screen reader while rolling (bench/main_window/a11y_events.sh, under Xvfb with Orca)"
"$here/main_window/a11y_events.sh" "$build" 5 2>&1 | tee "$work/a11y"

section "rolls without a window (bench/app/headless_rolls.sh)"
"$here/app/headless_rolls.sh" "$build" 2>&1 | tee "$work/rolls"

section "statistics verdict read after every roll (bench_evidence, ${REPORT_EVIDENCE_RUNS:-2000} runs)"
"$build/bench/engine/bench_evidence" "${REPORT_EVIDENCE_RUNS:-2000}" 2>&1 | tee "$work/evidence"

section "screen reader opening windows (bench/main_window/window_opening.sh, $opening_rounds rounds, under Xvfb with Orca)"
"$here/main_window/window_opening.sh" "$build" "$opening_rounds" 2>&1 | tee "$work/opening"

# The number that follows the word "ratio" on the line that starts with a label.
ratio_after() { # ratio_after <file> <line start>
  awk -v start="$2" 'index($0, start) == 1 {
    for (i = 1; i < NF; ++i) if ($i == "ratio") { sub(/x$/, "", $(i + 1)); print $(i + 1); exit } }' "$1"
}

failed=0
row() { # row <figure> <measured> <goal text> <verdict>
  printf '%-52s %-14s %-12s %s\n' "$1" "$2" "$3" "$4"
  [ "$4" = FAIL ] && failed=1
  return 0
}
# A bench that measured nothing leaves no figure, or a zero that would pass any
# goal of "at most": either fails the row.
ratio_row() { # ratio_row <figure> <ratio or empty> <goal>
  if [ -z "$2" ]; then
    row "$1" "not measured" "<= ${3}x" FAIL
  elif ! figure_is "$2"; then
    row "$1" "$2 refused" "<= ${3}x" FAIL
  else
    row "$1" "$(printf '%.3fx' "$2")" "<= ${3}x" \
      "$(awk -v r="$2" -v g="$3" 'BEGIN { print (r + 0 <= g + 0) ? "PASS" : "FAIL" }')"
  fi
}
shown_row() { # shown_row <figure> <value or empty> <unit>: no goal, but a figure
  if figure_is "$2"; then
    row "$1" "$2$3" "(no goal)" "-"
  else
    row "$1" "${2:-not measured}${2:+ refused}" "(no goal)" FAIL
  fi
}

startup=$(ratio_after "$work/startup" "start-up to window mapped")
scaled_startup=$(ratio_after "$work/startup" "start-up at --scale 2")
cpu=$(ratio_after "$work/startup" "CPU over 10 s of rolling")
statistics_cpu=$(ratio_after "$work/startup" "CPU rolling, statistics open")
peak=$(ratio_after "$work/startup" "peak resident memory")
# tick_count's own lines: "<program> <ticks> <milliseconds>".
ticks=$(awk '$1 == "vexel" && NF == 3 { print $2 }' "$work/startup" | xargs)
first=$(ratio_after "$work/dialog" "settings dialog, first opening")
later=$(ratio_after "$work/dialog" "settings dialog, later openings")
roll=$(sed -n 's/^dice_roll of three dice \/ six raw draws[^:]*: \([0-9.]*\)x.*/\1/p' "$work/engine")
load=$(sed -n 's/^settings_file_load of a valid file: \([0-9.]*\) us.*/\1/p' "$work/engine")
churn=$(sed -n 's/^churn growth after warm-up: \(-\?[0-9]*\) kB.*/\1/p' "$work/churn")
# "AT-SPI events while rolling: N in S s, R per second", and Orca's "..., R ms per second".
# None is a fine count, but only when the dice were seen to roll while it was taken.
a11y_events="" orca_cpu=""
if grep -q '^dice rolling: the button read STOP' "$work/a11y"; then
  a11y_events=$(sed -n 's/^AT-SPI events while rolling: .*, \([0-9.]*\) per second.*/\1/p' "$work/a11y")
  orca_cpu=$(sed -n 's/^Orca CPU while rolling: .*, \([0-9.]*\) ms per second$/\1/p' "$work/a11y")
fi
rolls_numpy=$(ratio_after "$work/rolls" "summary against numpy choice")
rolls_engine=$(ratio_after "$work/rolls" "summary against the bare engine")
rolls_format=$(ratio_after "$work/rolls" "csv formatting against drawing")
rolls_rate=$(sed -n 's/^csv into a pipe: \(.*\)$/\1/p' "$work/rolls")
# "<settings>, ever "<verdict>": K of N runs, R % (95 % Wilson L..H %), ...": R % [L, H].
false_alarm() {
  sed -n "s/^$1, ever \"$2\": .* runs, \([0-9.]*\) % (95 % Wilson \([0-9.]*\)\.\.\([0-9.]*\) %).*/\1 \2 \3/p" \
    "$work/evidence"
}
evidence_power=$(ratio_after "$work/evidence" "rolls to 80 % \"does not match\"")
evidence_rolls=$(sed -n 's/^rolls to 80 % "does not match", [^:]*: \([0-9]*\) \/ \([0-9]*\) .*/\1 \/ \2/p' "$work/evidence")
# "events per opening of the W: N ..." and "first words after opening the W: M ms ...".
opening_figure() { sed -n "s/^$1 $2: \([0-9.]*\).*/\1/p" "$work/opening"; }
opening_tries=$(sed -n 's/^tries over [0-9]* rounds: //p' "$work/opening")

section "summary: $(uname -n), $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-52s %-14s %-12s %s\n' figure measured goal verdict
ratio_row "start-up to window mapped, vexel / least" "$startup" "$GOAL_STARTUP"
ratio_row "start-up at --scale 2, vexel / least, both at 2x" "$scaled_startup" "$GOAL_STARTUP_SCALED"
ratio_row "CPU over 10 s rolling at 50 ms, vexel / least" "$cpu" "$GOAL_ROLLING_CPU"
ratio_row "the same with the statistics window open" "$statistics_cpu" "$GOAL_STATISTICS_CPU"
ratio_row "peak resident memory, vexel / least" "$peak" "$GOAL_PEAK_MEMORY"
ticks_goal="$GOAL_TICKS_LOW..$GOAL_TICKS_HIGH"
if [ -z "$ticks" ]; then
  row "ticks over 10 s at 50 ms, each run" "not measured" "$ticks_goal" FAIL
else
  verdict=PASS
  for t in $ticks; do [ "$t" -ge "$GOAL_TICKS_LOW" ] && [ "$t" -le "$GOAL_TICKS_HIGH" ] || verdict=FAIL; done
  row "ticks over 10 s at 50 ms, each run" "${ticks// /, }" "$ticks_goal" "$verdict"
fi
ratio_row "settings dialog first opening / least start-up" "$first" "$GOAL_DIALOG_OPENING"
ratio_row "settings dialog later openings / least start-up" "$later" "$GOAL_DIALOG_OPENING"
ratio_row "dice_roll of three dice / six raw draws" "$roll" "$GOAL_ROLL_DRAWS"
shown_row "settings_file_load of a valid file" "$load" " us"
# Memory may come back below its level: any number is a figure here.
if [ -z "$churn" ]; then
  row "churn: memory growth over 300 open/close cycles" "not measured" "<= $GOAL_CHURN_KB kB" FAIL
else
  verdict=PASS
  [ "$churn" -le "$GOAL_CHURN_KB" ] || verdict=FAIL
  row "churn: memory growth over 300 open/close cycles" "$churn kB" "<= $GOAL_CHURN_KB kB" "$verdict"
fi
if [ -z "$a11y_events" ]; then
  row "AT-SPI events a second while rolling (Orca on)" "not measured" "<= $GOAL_ROLLING_EVENTS" FAIL
else
  verdict=$(awk -v r="$a11y_events" -v g="$GOAL_ROLLING_EVENTS" 'BEGIN { print (r + 0 <= g + 0) ? "PASS" : "FAIL" }')
  row "AT-SPI events a second while rolling (Orca on)" "$a11y_events" "<= $GOAL_ROLLING_EVENTS" "$verdict"
fi
for window in "settings dialog" "version window" "statistics window"; do
  events=$(opening_figure "events per opening of the" "$window")
  words=$(opening_figure "first words after opening the" "$window")
  verdict=FAIL
  figure_is "$events" &&
    verdict=$(awk -v e="$events" -v g="$GOAL_OPENING_EVENTS" 'BEGIN { print (e + 0 < g + 0) ? "PASS" : "FAIL" }')
  row "AT-SPI events per opening of the $window" "${events:-not measured}" "< $GOAL_OPENING_EVENTS" "$verdict"
  verdict=FAIL
  figure_is "$words" &&
    verdict=$(awk -v w="$words" -v g="$GOAL_OPENING_WORDS_MS" 'BEGIN { print (w + 0 <= g + 0) ? "PASS" : "FAIL" }')
  row "Return to Orca's first words, $window" "${words:-not measured}${words:+ ms}" \
    "<= $GOAL_OPENING_WORDS_MS ms" "$verdict"
done
# "P keys pressed for K, S programs started for N openings": shown as P/K and S/N.
if read -r pressed _ _ _ keys started _ _ _ openings _ <<<"${opening_tries//,/}" && [ "${openings:-0}" -gt 0 ]; then
  row "keys pressed, programs started for the openings" "$pressed/$keys, $started/$openings" \
    "(no goal)" "-"
fi
# Orca may well spend nothing measurable: a zero is a figure, once the dice rolled.
if [ -n "$orca_cpu" ]; then
  row "Orca CPU while the dice roll" "$orca_cpu ms/s" "(no goal)" "-"
else
  row "Orca CPU while the dice roll" "not measured" "(no goal)" FAIL
fi
# At least 5 times as fast as numpy: its time over ours is at least 5.
ratio_row "--rolls 10^7 summary / numpy choice of 6x10^7" "$rolls_numpy" "$GOAL_ROLLS_NUMPY"
ratio_row "--rolls 10^7 summary / bare engine" "$rolls_engine" "$GOAL_ROLLS_ENGINE"
ratio_row "--rolls csv: formatting / draw-only run" "$rolls_format" "$GOAL_ROLLS_FORMAT"
row "--rolls csv into a pipe" "${rolls_rate:-not measured}" "(no goal)" "$([ -n "$rolls_rate" ] && echo - || echo FAIL)"

# The share of runs ever showing the verdict (%) and its 95 % interval, against a goal
# that is a share: met by the share itself; the interval is shown beside it.
for settings in "standard settings" "uneven settings"; do
  for verdict in "does not match" "some evidence or worse"; do
    goal=$GOAL_EVIDENCE_FALSE_MISMATCH
    [ "$verdict" = "does not match" ] || goal=$GOAL_EVIDENCE_FALSE_SOME
    read -r rate low high <<<"$(false_alarm "$settings" "$verdict")"
    label="ever \"$verdict\" in 1 h, ${settings% settings} dice"
    if [ -z "$rate" ]; then
      row "$label" "not measured" "<= $(awk -v g="$goal" 'BEGIN { print 100 * g }') %" FAIL
      continue
    fi
    verdict_text=$(awk -v r="$rate" -v g="$goal" 'BEGIN { print (r / 100 <= g + 0) ? "PASS" : "FAIL" }')
    row "$label" "$rate % [$low, $high]" "<= $(awk -v g="$goal" 'BEGIN { print 100 * g }') %" "$verdict_text"
  done
done
ratio_row "rolls to notice a loaded die, evidence / chi-square" "$evidence_power" "$GOAL_EVIDENCE_POWER_RATIO"
[ -n "$evidence_rolls" ] && echo "  (rolls to 80 % of runs: $evidence_rolls)"

reasons=$(cat "$work"/{startup,dialog,engine,churn,a11y,rolls,evidence,opening} 2>/dev/null | grep '^not measured: ')
if [ -n "$reasons" ]; then
  section "why figures are missing"
  echo "$reasons"
fi
exit "$failed"
