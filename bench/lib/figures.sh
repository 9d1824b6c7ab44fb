# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Figures and their goals, for the shell benches and bench/report.sh. Sourced:
#   source bench/lib/figures.sh
# It reads the goals from bench/goals.env. A figure is a number above zero: a bench
# that measured nothing (a program that failed, wrote nothing, or was timed within
# the noise) leaves an empty figure, a zero or a word, and no goal is met by that.
# A refused figure is said on a line of its own, which bench/report.sh gathers:
#   not measured: LABEL: REASON

source "$(dirname "${BASH_SOURCE[0]}")/../goals.env"

# The benches measure the Japanese windows, whose names and menus they press and
# listen for, whatever the machine's language (which LANGUAGE sets even in the C
# locale); Orca keeps its own.
export LANGUAGE=ja

# figure_is VALUE: true when VALUE is a number above zero.
figure_is() {
  [[ $1 =~ ^[0-9]*\.?[0-9]+([eE][-+]?[0-9]+)?$ ]] && awk -v v="$1" 'BEGIN { exit !(v + 0 > 0) }'
}

# figure_refuse LABEL REASON: says that LABEL was not measured, and why.
figure_refuse() { echo "not measured: $1: $2"; }

# figure_side_is LABEL NAME VALUE UNIT: true when VALUE is a figure; else refuses
# LABEL, saying what NAME gave.
figure_side_is() {
  figure_is "$3" && return 0
  if [ -z "$3" ]; then
    figure_refuse "$1" "$2 gave no figure"
  else
    figure_refuse "$1" "$2 gave $3 $4, which is no figure"
  fi
  return 1
}

# ratio_judge LABEL GOAL TOP_NAME TOP BOTTOM_NAME BOTTOM UNIT
# Prints "LABEL: TOP_NAME TOP UNIT  BOTTOM_NAME BOTTOM UNIT  ratio R  goal <= GOAL  met"
# (or NOT MET), or refuses when either side is no figure. Returns 0 only when met.
ratio_judge() {
  local label=$1 goal=$2 top_name=$3 top=$4 bottom_name=$5 bottom=$6 unit=$7
  figure_side_is "$label" "$top_name" "$top" "$unit" &&
    figure_side_is "$label" "$bottom_name" "$bottom" "$unit" || return 1
  awk -v l="$label" -v g="$goal" -v tn="$top_name" -v t="$top" -v bn="$bottom_name" -v b="$bottom" \
    -v u="$unit" 'BEGIN { r = t / b
      printf "%s: %s %s %s  %s %s %s  ratio %.3f  goal <= %s  %s\n", l, tn, t, u, bn, b, u, r, g,
        (r <= g + 0) ? "met" : "NOT MET"
      exit !(r <= g + 0) }'
}
