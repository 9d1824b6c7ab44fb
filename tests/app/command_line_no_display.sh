#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Runs the built program with command lines that end before any window: --help and
# --version must print and exit 0 with no display at all (as over ssh), a malformed
# line must say why on standard error and exit 2, also without one, and a start
# without a display must say what is missing and exit 1.
#   command_line_no_display.sh PROGRAM
set -uo pipefail
program=$1
lib=$(dirname "$0")/../../scripts/lib
source "$lib/processes.sh"
source "$lib/checks.sh"
cleanup_on_exit --work

# run_check NAME STATUS STDOUT_PATTERN STDERR_PATTERN -- ARGUMENTS...
# An empty pattern means the stream must be empty.
run_check() {
  local name=$1 want_status=$2 want_out=$3 want_err=$4 status
  shift 5
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  local ok=1
  [ "$status" -eq "$want_status" ] || ok=0
  if [ -z "$want_out" ]; then [ ! -s "$work/out" ] || ok=0; else grep -q -- "$want_out" "$work/out" || ok=0; fi
  if [ -z "$want_err" ]; then [ ! -s "$work/err" ] || ok=0; else grep -q -- "$want_err" "$work/err" || ok=0; fi
  if [ "$ok" -eq 1 ]; then
    pass "$name"
  else
    fail "$name: status $status (expected $want_status)"
    sed 's/^/  out: /' "$work/out"
    sed 's/^/  err: /' "$work/err"
  fi
}

run_check "--help" 0 '--scale <N>' '' -- --help
run_check "-h" 0 '\[FILE\]' '' -- -h
run_check "--version" 0 '^Vexel ver\.1\.00$' '' -- --version
run_check "-v" 0 '^Vexel ver\.1\.00$' '' -- -v
run_check "two files" 2 '' 'vexel: ' -- a.pmr b.pmr
run_check "unknown option" 2 '' "'frob'" -- --frob
run_check "scale not a number" 2 '' '「big」' -- --scale big
run_check "scale below 1" 2 '' '「0.5」' -- --scale 0.5
run_check "scale above 8" 2 '' '「9」' -- --scale 9 a.pmr
run_check "scale without a value" 2 '' "'--scale'" -- --scale
# A plain start with no display says so and how to run it, instead of Qt's abort.
run_check "no display" 1 '' 'ディスプレイが見つかりません' --
run_check "no display, a file named" 1 '' 'xvfb-run vexel' -- a.pmr

# --version prints exactly one line.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version >"$work/out" 2>&1
[ "$(cat "$work/out")" = "Vexel ver.1.00" ] || {
  fail "--version printed more than its line:"
  cat "$work/out"
}

checks_end
