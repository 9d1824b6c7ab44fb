#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Rolls without a window, 10^7 rolls of three dice (6x10^7 weighted draws), each
# figure the fastest of three runs on a shared machine:
#   the summary against numpy's Generator.choice drawing as many weighted values,
#   the summary against the bare engine's raw numbers, as many as the draws
#   (bench_raw_draws),
#   CSV through a pipe: rolls and megabytes a second, and its time split into the
#   drawing (the summary's time), the formatting (CSV into /dev/null, less the
#   drawing) and the pipe (the rest: the kernel's copy and the reader's turn).
#   bench/app/headless_rolls.sh BUILD_DIR [ROLLS]
set -uo pipefail
build=$1
rolls=${2:-10000000}
vexel=$build/bin/vexel
raw=$build/bench/engine/bench_raw_draws
here=$(cd "$(dirname "$0")" && pwd)

now() { date +%s%N; }
# fastest COMMAND...: the fewest seconds of three runs of COMMAND (through sh -c).
fastest() {
  local best="" start elapsed
  for _ in 1 2 3; do
    start=$(now)
    sh -c "$1" >/dev/null || return 1
    elapsed=$(($(now) - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}

summary=$(fastest "'$vexel' --rolls $rolls --seed 1 --format summary")
csv=$(fastest "'$vexel' --rolls $rolls --seed 1 | cat >/dev/null")
formatted=$(fastest "'$vexel' --rolls $rolls --seed 1 >/dev/null")
engine=$(fastest "'$raw' $rolls")
numpy=""
for _ in 1 2 3; do
  t=$(/usr/bin/python3 "$here/numpy_choice.py" "$rolls") || break
  numpy=$(awk -v a="$numpy" -v b="$t" 'BEGIN { print (a == "" || b < a) ? b : a }')
done
bytes=$("$vexel" --rolls "$rolls" --seed 1 | wc -c)

echo "summary of $rolls rolls: $summary s; csv: $csv s ($bytes bytes); bare engine: $engine s;" \
  "numpy choice of $((rolls * 6)) values: ${numpy:-failed} s"
awk -v s="$summary" -v c="$csv" -v f="$formatted" -v e="$engine" -v n="$numpy" -v r="$rolls" -v b="$bytes" 'BEGIN {
  if (n != "") printf "summary against numpy choice: vexel / numpy ratio %.3fx\n", s / n
  printf "summary against the bare engine: ratio %.3fx\n", s / e
  format = f - s; if (format < 0) format = 0
  pipe = c - f; if (pipe < 0) pipe = 0
  printf "csv into a pipe: %.0f rolls/s, %.1f MB/s\n", r / c, b / c / 1e6
  printf "csv time: drawing %.3f s, formatting %.3f s, the pipe %.3f s\n", s, format, pipe
  printf "csv formatting against drawing: %.3f s / %.3f s, ratio %.3fx\n", format, s, format / s
}'
