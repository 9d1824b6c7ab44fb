#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Measures the program against the least Qt program of the same shape, alternating
# between the two, on an X server of its own with no window manager:
#   - time from starting the executable to its window being mapped, as a user waits
#     for it, and the same for the program at --scale 2: map_clock forks and execs
#     the program and stops its clock at the X server's MapNotify of the program's
#     window; STARTUP_RUNS (31) runs of each, alternating,
#   - CPU time used over 10 s of rolling at 50 ms (and again with the statistics
#     window open from the menu, against the same least program),
#   - peak resident memory after that,
#   - ticks of the roll timer over 10 s (in-process, by tick_count).
# Prints medians and the ratios program / least with their goals.
#   bench/main_window/startup.sh [BUILD_DIR] [ROUNDS]   (ROUNDS of the 10 s runs, 5)
set -euo pipefail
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
commands_present Xvfb xev xwininfo xdotool || exit 1

cleanup_on_exit --work
xvfb_session 1024x768x24 || exit 1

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
  [ -n "$t1" ] || { echo "no window mapped for $program" >&2; kill "$pid" "$xev"; return 1; }
  # The event's next line names the mapped window: "event 0x..., window 0x..., override NO".
  IFS= read -r -t 5 -u "$fd" line
  local window
  window=$(sed -n 's/.*window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
  sleep 0.5
  # The statistics window opened from the menu, as a user watching the counts has it.
  if [ "${statistics_open:-0}" = 1 ]; then
    main_window_choose "$window" statistics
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
  hwm=$(awk '/VmHWM/ {print $2}' /proc/"$pid"/status)
  process_stop "$pid" "$xev"
  exec {fd}<&-
  awk -v a="$t0" -v b="$t1" -v c="$((c1 - c0))" -v m="$hwm" \
    'BEGIN { printf "%.1f %.1f %d\n", (b - a) * 1000, c / 1e6, m }'
}

echo "display :$xvfb_display, $startup_runs start-ups and $rounds rounds of rolling, alternating"
: >"$work/vexel" && : >"$work/least" && : >"$work/scaled" && : >"$work/statistics"
: >"$work/startup_vexel" && : >"$work/startup_least" && : >"$work/startup_scaled"
# The start-ups first, alternating, so that a slower spell of the machine falls on
# both programs alike.
# The order turns each run, so that coming first, or after a given program,
# favours none.
orders=("least vexel scaled" "vexel scaled least" "scaled least vexel")
for run in $(seq "$startup_runs"); do
  line=""
  for name in ${orders[$((run % 3))]}; do
    case $name in
      least) result=$("$map_clock" "$least") ;;
      vexel) result=$("$map_clock" "$vexel") ;;
      scaled) result=$("$map_clock" "$vexel" --scale 2) ;;
    esac
    echo "${result%% *}" >>"$work/startup_$name"
    line="$line $name ${result%% *}"
  done
  echo "start-up run $run (ms):$line"
done
for round in $(seq "$rounds"); do
  for name in vexel least; do
    program=$vexel
    [ "$name" = least ] && program=$least
    result=$(measure "$program")
    echo "$result" >>"$work/$name"
    echo "round $round $name: mapped in ${result%% *} ms (xev), cpu/peak: ${result#* }"
  done
  result=$(statistics_open=1 measure "$vexel")
  echo "$result" >>"$work/statistics"
  echo "round $round vexel, statistics open: cpu/peak: ${result#* }"
done

echo "ticks over 10 s at 50 ms (in-process):"
"$ticks" 2 | tee "$work/ticks"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }

report() { # label column goal unit
  local v l
  v=$(column_median vexel "$2")
  l=$(column_median least "$2")
  awk -v n="$1" -v v="$v" -v l="$l" -v g="$3" -v u="$4" 'BEGIN {
    r = v / l
    printf "%-28s vexel %9.1f %s  least %9.1f %s  ratio %.3f  goal <= %.2f  %s\n",
      n, v, u, l, u, r, g, (r <= g) ? "met" : "NOT MET" }'
}

echo
echo "medians of $startup_runs start-ups and $rounds rounds of rolling each:"
v=$(column_median startup_vexel 1)
l=$(column_median startup_least 1)
awk -v v="$v" -v l="$l" 'BEGIN { r = v / l
  printf "%-28s vexel %9.1f ms  least %9.1f ms  ratio %.3f  goal <= 1.10  %s\n",
    "start-up to window mapped", v, l, r, (r <= 1.10) ? "met" : "NOT MET" }'
# On a machine shared with other work the load drifts over the runs; the ratio
# within each run, whose three starts are a fraction of a second apart, drifts less.
r=$(paste "$work/startup_vexel" "$work/startup_least" | awk '{ print $1 / $2 }' | median)
awk -v r="$r" -v n="$startup_runs" 'BEGIN {
  printf "%-28s median ratio of %d runs %.3f  (for comparison, no goal)\n", "start-up, run by run", n, r }'
v=$(column_median startup_scaled 1)
awk -v v="$v" -v l="$l" 'BEGIN { r = v / l
  printf "%-28s vexel %9.1f ms  least %9.1f ms  ratio %.3f  goal <= 1.10  %s\n",
    "start-up at --scale 2", v, l, r, (r <= 1.10) ? "met" : "NOT MET" }'
report "CPU over 10 s of rolling" 2 1.20 ms
v=$(column_median statistics 2)
l=$(column_median least 2)
awk -v v="$v" -v l="$l" 'BEGIN { r = v / l
  printf "%-28s vexel %9.1f ms  least %9.1f ms  ratio %.3f  goal <= 1.30  %s\n",
    "CPU rolling, statistics open", v, l, r, (r <= 1.30) ? "met" : "NOT MET" }'
report "peak resident memory" 3 1.15 kB
awk '$1 == "vexel" { printf "%-28s vexel %d ticks in %d ms  goal 199..201  %s\n", "ticks over 10 s", $2, $3,
  ($2 >= 199 && $2 <= 201) ? "met" : "NOT MET" }
     $1 == "least" { printf "%-28s least %d ticks in %d ms\n", "ticks over 10 s", $2, $3 }' "$work/ticks"
