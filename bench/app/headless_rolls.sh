#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Rolls without a window, 10^7 rolls of three dice (6x10^7 weighted draws), each
# time the fastest of five runs on a shared machine, the runs of every command taken
# in turn so that a busy spell falls on all of them alike:
#   the summary against numpy's Generator.choice drawing as many weighted values,
#   the summary against the bare engine's raw numbers, as many as the draws
#   (bench_raw_draws),
#   CSV through a pipe: rolls and megabytes a second, and its time split into the
#   drawing (bench_raw_draws --dice: the same draws through the same loop, with
#   nothing formatted), the formatting (CSV into /dev/null, less the drawing) and
#   the pipe (the rest: the kernel's copy and the reader's turn).
#   bench/app/headless_rolls.sh BUILD_DIR [ROLLS]
# Every run must end well and its output be what it should be (the summary names the
# rolls, the CSV has a line for each roll), or the figures it feeds are refused. Exits
# 1 when a figure could not be measured or a goal is not met.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
rolls=${2:-10000000}
vexel=$build/bin/vexel
raw=$build/bench/engine/bench_raw_draws
source "$here/../lib/figures.sh"
source "$here/../../scripts/lib/processes.sh"
cleanup_on_exit --work
failed=0

# best[NAME]: the fewest seconds of NAME's runs so far; broken[NAME]: it failed once,
# and runs no more.
declare -A best=() broken=()
# run_once NAME CHECK COMMAND: one run of COMMAND (a command line, whose pipes fail
# when any part fails), which must end with status 0 and leave standard output that
# CHECK (a function reading $work/out) accepts; else NAME is refused with the reason.
run_once() {
  local name=$1 check=$2 command=$3 start end status
  [ -z "${broken[$name]:-}" ] || return 1
  start=$EPOCHREALTIME
  eval "$command" >"$work/out" 2>"$work/err"
  status=$?
  end=$EPOCHREALTIME
  if [ "$status" -ne 0 ]; then
    figure_refuse "$command" "exit status $status $(head -c 300 "$work/err")"
  elif ! "$check"; then
    figure_refuse "$command" "its output is not what it should be: $(head -c 300 "$work/out")"
  else
    best[$name]=$(awk -v a="${best[$name]:-}" -v s="$start" -v e="$end" 'BEGIN { t = e - s
      printf "%.4f\n", (a == "" || t < a) ? t : a }')
    return 0
  fi
  broken[$name]=1
  unset "best[$name]"
  return 1
}

# The checks of each run's output.
names_the_rolls() { grep -qw -- "$rolls" "$work/out"; }
# wc -lc: a header and one line a roll, and some bytes.
csv_counted() { read -r lines bytes <"$work/out" && [ "$lines" -eq $((rolls + 1)) ] && [ "$bytes" -gt 0 ]; }
nothing_expected() { [ ! -s "$work/out" ]; }
dice_drawn() { grep -qx "$rolls rolls, $((rolls * 6)) weighted draws, checksum [0-9]*" "$work/out"; }
numbers_drawn() { grep -qx "$rolls rolls, $((rolls * 6)) raw numbers, checksum [0-9]*" "$work/out"; }
seconds_printed() { figure_is "$(cat "$work/out")"; }

bytes=""
for _ in 1 2 3 4 5; do
  run_once summary names_the_rolls "'$vexel' --rolls $rolls --seed 1 --format summary"
  run_once csv csv_counted "'$vexel' --rolls $rolls --seed 1 | wc -lc" && read -r _ bytes <"$work/out"
  run_once formatted nothing_expected "'$vexel' --rolls $rolls --seed 1 >/dev/null"
  run_once drawing dice_drawn "'$raw' --dice $rolls"
  run_once engine numbers_drawn "'$raw' $rolls"
done
summary=${best[summary]:-} csv=${best[csv]:-} formatted=${best[formatted]:-}
drawing=${best[drawing]:-} engine=${best[engine]:-}
# Only a CSV run whose lines were all there counts into /dev/null as well.
[ -n "$csv" ] || formatted="" bytes=""
# numpy times its own draws, without Python's start-up and its import.
numpy=""
for _ in 1 2 3; do
  if ! /usr/bin/python3 "$here/numpy_choice.py" "$rolls" >"$work/out" 2>"$work/err" || ! seconds_printed; then
    figure_refuse "numpy choice" "$(head -c 300 "$work/err" "$work/out")"
    numpy=""
    break
  fi
  numpy=$(awk -v a="$numpy" -v b="$(cat "$work/out")" 'BEGIN { print (a == "" || b < a) ? b : a }')
done

echo "summary of $rolls rolls: ${summary:-failed} s; csv: ${csv:-failed} s (${bytes:-no} bytes);" \
  "csv into /dev/null: ${formatted:-failed} s; the draws alone: ${drawing:-failed} s;" \
  "bare engine: ${engine:-failed} s; numpy choice of $((rolls * 6)) values: ${numpy:-failed} s"
ratio_judge "summary against numpy choice" "$GOAL_ROLLS_NUMPY" vexel "$summary" numpy "$numpy" s || failed=1
ratio_judge "summary against the bare engine" "$GOAL_ROLLS_ENGINE" vexel "$summary" engine "$engine" s ||
  failed=1
# What the CSV run takes beyond its draws, and what the pipe takes beyond that; on a
# busy machine either may come out at zero or below, which is then no figure.
formatting="" pipe=""
if [ -n "$formatted" ] && [ -n "$drawing" ]; then
  formatting=$(awk -v f="$formatted" -v d="$drawing" 'BEGIN { printf "%.4f\n", f - d }')
fi
if [ -n "$csv" ] && [ -n "$formatted" ]; then
  pipe=$(awk -v c="$csv" -v f="$formatted" 'BEGIN { printf "%.4f\n", c - f }')
fi
if [ -n "$csv" ] && [ -n "$bytes" ]; then
  awk -v c="$csv" -v r="$rolls" -v b="$bytes" \
    'BEGIN { printf "csv into a pipe: %.0f rolls/s, %.1f MB/s\n", r / c, b / c / 1e6 }'
else
  figure_refuse "csv into a pipe" "no CSV run gave its lines"
  failed=1
fi
echo "csv time: drawing ${drawing:-failed} s, formatting ${formatting:-failed} s, the pipe ${pipe:-failed} s"
ratio_judge "csv formatting against drawing" "$GOAL_ROLLS_FORMAT" formatting "$formatting" \
  drawing "$drawing" s || failed=1
exit "$failed"
