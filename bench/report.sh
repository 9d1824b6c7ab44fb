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
#                                  and the time to load a parameter file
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
source "$here/goals.env"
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

section "screen reader opening windows (bench/main_window/window_opening.sh, under Xvfb with Orca)"
"$here/main_window/window_opening.sh" "$build" 3 2>&1 | tee "$work/opening"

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
ratio_row() { # ratio_row <figure> <ratio or empty> <goal>
  if [ -z "$2" ]; then
    row "$1" "not measured" "<= ${3}x" FAIL
    return
  fi
  local verdict
  verdict=$(awk -v r="$2" -v g="$3" 'BEGIN { print (r + 0 <= g + 0) ? "PASS" : "FAIL" }')
  row "$1" "$(printf '%.3fx' "$2")" "<= ${3}x" "$verdict"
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
load=$(sed -n 's/^parameter_load of a valid file: \([0-9.]*\) us.*/\1/p' "$work/engine")
churn=$(sed -n 's/^churn growth after warm-up: \(-\?[0-9]*\) kB.*/\1/p' "$work/churn")
# "AT-SPI events while rolling: N in S s, R per second", and Orca's "..., R ms per second".
a11y_events=$(sed -n 's/^AT-SPI events while rolling: .*, \([0-9.]*\) per second$/\1/p' "$work/a11y")
rolls_numpy=$(ratio_after "$work/rolls" "summary against numpy choice")
rolls_engine=$(ratio_after "$work/rolls" "summary against the bare engine")
rolls_format=$(ratio_after "$work/rolls" "csv formatting against drawing")
rolls_rate=$(sed -n 's/^csv into a pipe: \(.*\)$/\1/p' "$work/rolls")
orca_cpu=$(sed -n 's/^Orca CPU while rolling: .*, \([0-9.]*\) ms per second$/\1/p' "$work/a11y")
# "<settings>, ever "<verdict>": K of N runs, R % (95 % Wilson L..H %), ...": R % [L, H].
false_alarm() {
  sed -n "s/^$1, ever \"$2\": .* runs, \([0-9.]*\) % (95 % Wilson \([0-9.]*\)\.\.\([0-9.]*\) %).*/\1 \2 \3/p" \
    "$work/evidence"
}
evidence_power=$(ratio_after "$work/evidence" "rolls to 80 % \"does not match\"")
evidence_rolls=$(sed -n 's/^rolls to 80 % "does not match", [^:]*: \([0-9]*\) \/ \([0-9]*\) .*/\1 \/ \2/p' "$work/evidence")
# "events per opening of the W: N" and "first words after opening the W: M ms".
opening_figure() { sed -n "s/^$1 $2: \([0-9.]*\).*/\1/p" "$work/opening"; }

section "summary: $(uname -n), $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-52s %-14s %-12s %s\n' figure measured goal verdict
ratio_row "start-up to window mapped, vexel / least" "$startup" 1.00
# Twice the pixels, fonts and glyphs to draw: shown beside the 1x figure, with no goal.
if [ -n "$scaled_startup" ]; then
  row "start-up at --scale 2, vexel / least at 1x" "$(printf '%.3fx' "$scaled_startup")" \
    "(no goal)" "-"
else
  row "start-up at --scale 2, vexel / least at 1x" "not measured" "(no goal)" FAIL
fi
ratio_row "CPU over 10 s rolling at 50 ms, vexel / least" "$cpu" 1.20
ratio_row "the same with the statistics window open" "$statistics_cpu" 1.30
ratio_row "peak resident memory, vexel / least" "$peak" 1.15
if [ -z "$ticks" ]; then
  row "ticks over 10 s at 50 ms, each run" "not measured" "199..201" FAIL
else
  verdict=PASS
  for t in $ticks; do [ "$t" -ge 199 ] && [ "$t" -le 201 ] || verdict=FAIL; done
  row "ticks over 10 s at 50 ms, each run" "${ticks// /, }" "199..201" "$verdict"
fi
ratio_row "settings dialog first opening / least start-up" "$first" 1.00
ratio_row "settings dialog later openings / least start-up" "$later" 1.00
ratio_row "dice_roll of three dice / six raw draws" "$roll" 2.00
if [ -n "$load" ]; then
  row "parameter_load of a valid file" "$load us" "(no goal)" "-"
else
  row "parameter_load of a valid file" "not measured" "(no goal)" FAIL
fi
if [ -z "$churn" ]; then
  row "churn: memory growth over 300 open/close cycles" "not measured" "<= 512 kB" FAIL
else
  verdict=PASS
  [ "$churn" -le 512 ] || verdict=FAIL
  row "churn: memory growth over 300 open/close cycles" "$churn kB" "<= 512 kB" "$verdict"
fi
if [ -z "$a11y_events" ]; then
  row "AT-SPI events a second while rolling (Orca on)" "not measured" "<= 1" FAIL
else
  verdict=$(awk -v r="$a11y_events" 'BEGIN { print (r + 0 <= 1) ? "PASS" : "FAIL" }')
  row "AT-SPI events a second while rolling (Orca on)" "$a11y_events" "<= 1" "$verdict"
fi
for window in "settings dialog" "version window" "statistics window"; do
  events=$(opening_figure "events per opening of the" "$window")
  words=$(opening_figure "first words after opening the" "$window")
  verdict=$(awk -v e="$events" 'BEGIN { print (e != "" && e + 0 < 100) ? "PASS" : "FAIL" }')
  row "AT-SPI events per opening of the $window" "${events:-not measured}" "< 100" "$verdict"
  verdict=$(awk -v w="$words" 'BEGIN { print (w != "" && w + 0 <= 500) ? "PASS" : "FAIL" }')
  row "Return to Orca's first words, $window" "${words:-not measured} ms" "<= 500 ms" "$verdict"
done
if [ -n "$orca_cpu" ]; then
  row "Orca CPU while the dice roll" "$orca_cpu ms/s" "(no goal)" "-"
else
  row "Orca CPU while the dice roll" "not measured" "(no goal)" FAIL
fi
# At least 5 times as fast as numpy: its time over ours is at least 5.
ratio_row "--rolls 10^7 summary / numpy choice of 6x10^7" "$rolls_numpy" 0.20
ratio_row "--rolls 10^7 summary / bare engine" "$rolls_engine" 2.00
ratio_row "--rolls csv: formatting / drawing" "$rolls_format" 1.00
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
exit "$failed"
