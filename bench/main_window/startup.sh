#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Measures the program against the least Qt program of the same shape, alternating
# between the two, on an X server of its own with no window manager:
#   - time from starting the executable to its window being mapped, as a user waits
#     for it, and the same with both at twice the size (the program at --scale 2,
#     the least program at QT_SCALE_FACTOR=2, the least a Qt program does to draw
#     twice as large): map_clock forks and execs the program and stops its clock at
#     the X server's MapNotify of the program's window; STARTUP_RUNS (31) runs of
#     each, alternating,
#   - CPU time used over 10 s of rolling at 50 ms (and again with the statistics
#     window open from the menu, against the same least program),
#   - peak resident memory after that,
#   - ticks of the roll timer over 10 s (in-process, by tick_count).
# Prints medians and the ratios program / least with their goals from
# bench/goals.env. Every run must give its figure (a window mapped, a program still
# rolling at the end); a program that fails a run gives no figures for the rest, and
# each one it would have fed is refused with the reason.
#   bench/main_window/startup.sh [BUILD_DIR] [ROUNDS]   (ROUNDS of the 10 s runs, 5)
# Exits 1 when a figure could not be measured or a goal is not met.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
rounds=${2:-5}
vexel=$build/bin/vexel
least=$build/bin/least_dice
ticks=$build/bench/main_window/tick_count
map_clock=$build/bin/map_clock
startup_runs=${STARTUP_RUNS:-31}
for f in "$vexel" "$least" "$ticks" "$map_clock"; do
  [ -x "$f" ] || { echo "missing $f: build the targets vexel, least_dice, tick_count and map_clock" >&2; exit 1; }
done
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/windows.sh"
source "$here/../lib/figures.sh"
commands_present Xvfb xev xwininfo xdotool || exit 1

cleanup_on_exit --work
# The program keeps its statistics, here in this run's folder rather than the user's.
export XDG_DATA_HOME=$work/data
# A desktop's screen, on which the statistics window opens beside the main window;
# on a smaller one it would open over START.
xvfb_session 1920x1080x24 || exit 1

# One run: start, wait for the map, press START, roll 10 s, read CPU and peak RSS.
# Prints "<startup ms> <cpu ms> <peak rss kB>".
measure() {
  local program=$1
  shift
  # Map events of top-level windows, read as they arrive.
  local events=$work/events.$RANDOM
  mkfifo "$events"
  stdbuf -oL xev -root -event substructure >"$events" &
  local xev=$!
  local fd
  exec {fd}<"$events"
  sleep 0.3
  local t0=$EPOCHREALTIME t1="" line=""
  "$program" "$@" >/dev/null 2>&1 &
  local pid=$!
  while IFS= read -r -t 20 -u "$fd" line; do
    [[ $line == MapNotify* ]] && { t1=$EPOCHREALTIME; break; }
  done
  if [ -z "$t1" ]; then
    echo "no window mapped within 20 s"
    process_stop "$pid" "$xev"
    exec {fd}<&-
    return 1
  fi
  # The event's next line names the mapped window: "event 0x..., window 0x..., override NO".
  IFS= read -r -t 5 -u "$fd" line
  local window
  window=$(sed -n 's/.*window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
  sleep 0.5
  # The statistics window opened from the menu, as a user watching the counts has it
  # (before START: while the dice roll, the menu's disabled entries move Down's way).
  if [ "${statistics_open:-0}" = 1 ]; then
    main_window_choose "$window" statistics
    if ! wait_for 5 _windows_shown "$pid" 2; then
      echo "the statistics window did not open"
      process_stop "$pid" "$xev"
      exec {fd}<&-
      return 1
    fi
    sleep 1
  fi
  # The least program has its button where the program has START.
  main_window_press_start "$window"
  sleep 1
  local c0 c1
  c0=$(process_cpu_ns "$pid")
  sleep 10
  c1=$(process_cpu_ns "$pid")
  local hwm
  hwm=$(awk '/VmHWM/ {print $2}' /proc/"$pid"/status 2>/dev/null)
  local alive=1
  kill -0 "$pid" 2>/dev/null || alive=0
  process_stop "$pid" "$xev"
  exec {fd}<&-
  if [ "$alive" = 0 ] || [ -z "$hwm" ]; then
    echo "the program ended while it should have been rolling"
    return 1
  fi
  # Dice that roll for 10 s cost some CPU; none means the click missed START.
  if [ "$c1" -le "$c0" ]; then
    echo "no CPU time over 10 s of rolling: the dice did not roll"
    return 1
  fi
  awk -v a="$t0" -v b="$t1" -v c="$((c1 - c0))" -v m="$hwm" \
    'BEGIN { printf "%.1f %.1f %d\n", (b - a) * 1000, c / 1e6, m }'
}

# _windows_shown PID N: PID shows at least N windows.
_windows_shown() { [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -ge "$2" ]; }

echo "display :$xvfb_display, $startup_runs start-ups and $rounds rounds of rolling, alternating"
for name in vexel least statistics startup_vexel startup_least startup_scaled startup_least_scaled; do
  : >"$work/$name"
done
# broken[NAME]: why NAME gave up; it is not run again, and its figures are refused.
declare -A broken=()
# The start-ups first, alternating, so that a slower spell of the machine falls on
# both programs alike.
# The order turns each run, so that coming first, or after a given program,
# favours none.
orders=("least vexel scaled least_scaled" "vexel scaled least_scaled least"
  "scaled least_scaled least vexel" "least_scaled least vexel scaled")
for run in $(seq "$startup_runs"); do
  line=""
  for name in ${orders[$((run % 4))]}; do
    [ -z "${broken[startup_$name]:-}" ] || continue
    case $name in
      least) result=$("$map_clock" "$least" 2>"$work/map_clock.err") ;;
      vexel) result=$("$map_clock" "$vexel" 2>"$work/map_clock.err") ;;
      scaled) result=$("$map_clock" "$vexel" --scale 2 2>"$work/map_clock.err") ;;
      least_scaled) result=$(QT_SCALE_FACTOR=2 "$map_clock" "$least" 2>"$work/map_clock.err") ;;
    esac
    if [ $? -ne 0 ] || ! figure_is "${result%% *}"; then
      broken[startup_$name]="run $run: $(tail -n 2 "$work/map_clock.err")${result:+ (it printed: $result)}"
      line="$line $name failed"
      continue
    fi
    echo "${result%% *}" >>"$work/startup_$name"
    line="$line $name ${result%% *}"
  done
  echo "start-up run $run (ms):$line"
done
for round in $(seq "$rounds"); do
  for name in vexel least statistics; do
    [ -z "${broken[$name]:-}" ] || continue
    program=$vexel
    [ "$name" = least ] && program=$least
    if ! result=$(statistics_open=$([ "$name" = statistics ] && echo 1 || echo 0) measure "$program"); then
      broken[$name]="round $round: $result"
      echo "round $round $name: $result"
      continue
    fi
    echo "$result" >>"$work/$name"
    echo "round $round $name: mapped in ${result%% *} ms (xev), cpu/peak: ${result#* }"
  done
done

echo "ticks over 10 s at 50 ms (in-process):"
"$ticks" 2 | tee "$work/ticks"

# The median of the numbers read, or nothing when there are none.
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# column_median NAME COLUMN: the median of NAME's runs, or nothing when NAME gave up.
column_median() { [ -z "${broken[$1]:-}" ] && awk -v c="$2" '{ print $c }' "$work/$1" | median; }
# A side that gave up says why, once for each figure it feeds.
why() { for name; do [ -z "${broken[$name]:-}" ] || figure_refuse "$name" "${broken[$name]}"; done; }

failed=0
echo
echo "medians of $startup_runs start-ups and $rounds rounds of rolling each:"
why startup_vexel startup_least
ratio_judge "start-up to window mapped" "$GOAL_STARTUP" vexel "$(column_median startup_vexel 1)" \
  least "$(column_median startup_least 1)" ms || failed=1
# On a machine shared with other work the load drifts over the runs; the ratio
# within each run, whose starts are a fraction of a second apart, drifts less.
if [ -z "${broken[startup_vexel]:-}${broken[startup_least]:-}" ]; then
  paste "$work/startup_vexel" "$work/startup_least" | awk '{ print $1 / $2 }' | median |
    awk -v n="$startup_runs" '{ printf "start-up, run by run: median ratio of %d runs %.3f  (for comparison, no goal)\n", n, $1 }'
fi
why startup_scaled startup_least_scaled
ratio_judge "start-up at --scale 2" "$GOAL_STARTUP_SCALED" "vexel --scale 2" \
  "$(column_median startup_scaled 1)" "least at QT_SCALE_FACTOR=2" \
  "$(column_median startup_least_scaled 1)" ms || failed=1
why vexel least
ratio_judge "CPU over 10 s of rolling" "$GOAL_ROLLING_CPU" vexel "$(column_median vexel 2)" \
  least "$(column_median least 2)" ms || failed=1
why statistics
ratio_judge "CPU rolling, statistics open" "$GOAL_STATISTICS_CPU" "vexel, statistics open" \
  "$(column_median statistics 2)" least "$(column_median least 2)" ms || failed=1
ratio_judge "peak resident memory" "$GOAL_PEAK_MEMORY" vexel "$(column_median vexel 3)" \
  least "$(column_median least 3)" kB || failed=1
awk -v low="$GOAL_TICKS_LOW" -v high="$GOAL_TICKS_HIGH" '
  $1 == "vexel" { met = $2 >= low && $2 <= high; bad += !met; n++
    printf "ticks over 10 s: vexel %d ticks in %d ms  goal %d..%d  %s\n", $2, $3, low, high,
      met ? "met" : "NOT MET" }
  $1 == "least" { printf "ticks over 10 s: least %d ticks in %d ms\n", $2, $3 }
  END { if (!n) print "not measured: ticks over 10 s: tick_count gave no count"; exit (bad || !n) }' \
  "$work/ticks" || failed=1
exit "$failed"
