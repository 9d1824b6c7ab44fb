#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Soaks the program: does it hold its memory while it rolls for a long time, and
# does it give back what its windows take?
#
#   scripts/soak.sh [MINUTES]        (10 by default; 1 for a quick try)
#
# On an X server of its own (Xvfb on a free display), in four parts:
#  1. The release program rolls at 50 ms for MINUTES minutes: START is pressed with
#     a real click and the rolling is confirmed by the CPU time it starts to use.
#     Resident memory (VmRSS) is read when rolling starts and at every full minute.
#     Goal: no sample after the first minute more than 1024 kB above the first
#     minute's. (A one-minute run has nothing after the first minute to judge.)
#  2. churn (bench/soak/) opens and closes the settings dialog and the version
#     window 300 times each through the main window's handlers; goal: at most
#     512 kB above its level after the warm-up.
#  3. The program built with AddressSanitizer, UndefinedBehaviorSanitizer and
#     LeakSanitizer rolls for SOAK_LSAN_SECONDS (60 by default) and is closed with
#     its own exit command, "ファイル" > "終了", chosen with the mouse and the
#     keyboard as a user would. Goal: exit status 0 and no sanitizer report.
#  4. churn built with the same sanitizers: every window goes on closing and
#     LeakSanitizer reports nothing at exit.
#     bench/soak/lsan.supp holds back one allocation that libdbus keeps to the end
#     of every Qt process on X11; what it held back is printed.
# Prints a table for each part and one verdict per part; exits 1 when any fails.
#
# Builds in build-soak/ (release) and build-soak-asan/ (sanitizers); SOAK_BUILD
# and SOAK_ASAN_BUILD name other folders.
set -euo pipefail
cd "$(dirname "$0")/.."
# The program in Japanese, whose menus the soak presses by name, whatever the
# machine's language (LANGUAGE is read in the C locale too).
export LANGUAGE=ja
root=$PWD
minutes=${1:-10}
[[ $minutes =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/soak.sh [MINUTES >= 1]" >&2; exit 2; }
lsan_seconds=${SOAK_LSAN_SECONDS:-60}
release=$root/${SOAK_BUILD:-build-soak}
asan=$root/${SOAK_ASAN_BUILD:-build-soak-asan}
jobs=$(nproc)

scripts/deps.sh
echo "building the release program and churn in $release"
[ -f "$release/CMakeCache.txt" ] ||
  cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" -j "$jobs" --target vexel churn >/dev/null
echo "building them with the sanitizers in $asan"
[ -f "$asan/CMakeCache.txt" ] ||
  cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXEL_SANITIZE=ON >/dev/null
cmake --build "$asan" -j "$jobs" --target vexel churn >/dev/null

source scripts/lib/processes.sh
source scripts/lib/xvfb.sh
source scripts/lib/windows.sh
cleanup_on_exit --work
# The program keeps its statistics, here in this run's folder rather than the user's.
export XDG_DATA_HOME=$work/data
xvfb_session 1024x768x24 || exit 1
echo "display :$xvfb_display"

cpu_ms() { echo $(($(process_cpu_ns "$1") / 1000000)); }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Starts a program, waits for its main window and presses START. Sets $pid and
# $window; returns 1 when the window does not appear or the dice do not roll.
start_rolling() { # start_rolling <program> <log>
  run_in_background "$2" "$1"
  pid=$background_pid
  window=$(window_wait VEXEL "$pid") || { echo "no VEXEL window appeared"; cat "$2"; return 1; }
  sleep 1
  local idle0 idle1 busy1
  idle0=$(cpu_ms "$pid")
  sleep 2
  idle1=$(cpu_ms "$pid")
  main_window_press_start "$window"
  sleep 2
  busy1=$(cpu_ms "$pid")
  sleep 2
  busy1=$(($(cpu_ms "$pid") - busy1))
  echo "CPU over 2 s: ${busy1} ms rolling, $((idle1 - idle0)) ms before START"
  # A 50 ms roll repaints three dice 40 times in 2 s; an idle window does nothing.
  [ "$busy1" -ge $((idle1 - idle0 + 5)) ] || { echo "the dice do not roll"; return 1; }
}

verdicts=()
failed=0
verdict() { # verdict <PASS|FAIL> <text>
  verdicts+=("$(printf '%-4s  %s' "$1" "$2")")
  [ "$1" = PASS ] || failed=1
}

echo
echo "== 1. release program rolling at 50 ms for $minutes min"
if start_rolling "$release/bin/vexel" "$work/vexel.log"; then
  soak_pid=$pid
  t0=$EPOCHREALTIME
  printf '%6s  %10s  %14s\n' minute "VmRSS kB" "vs minute 1"
  printf '%6d  %10d\n' 0 "$(rss_kb "$soak_pid")"
  base="" worst=0 alive=1
  for m in $(seq "$minutes"); do
    wait_s=$(awk -v t0="$t0" -v now="$EPOCHREALTIME" -v m="$m" 'BEGIN { w = t0 + 60 * m - now; print (w > 0) ? w : 0 }')
    sleep "$wait_s"
    kill -0 "$soak_pid" 2>/dev/null || { alive=0; break; }
    rss=$(rss_kb "$soak_pid")
    [ -n "$base" ] || base=$rss
    delta=$((rss - base))
    [ "$delta" -gt "$worst" ] && worst=$delta
    printf '%6d  %10d  %+14d\n' "$m" "$rss" "$delta"
  done
  if [ "$alive" = 0 ]; then
    verdict FAIL "soak: the program ended after less than $m min"
    cat "$work/vexel.log"
  elif [ "$minutes" -eq 1 ]; then
    verdict PASS "soak: rolled 1 min at ${base} kB (too short to judge growth after the first minute)"
  elif [ "$worst" -le 1024 ]; then
    verdict PASS "soak: $minutes min, at most +$worst kB over minute 1 (goal <= 1024 kB)"
  else
    verdict FAIL "soak: $minutes min, up to +$worst kB over minute 1 (goal <= 1024 kB)"
  fi
  process_stop "$soak_pid"
else
  verdict FAIL "soak: the program did not start rolling"
fi

echo
echo "== 2. churn: settings dialog and version window opened and closed, release"
if "$release/bench/soak/churn" 300 | tee "$work/churn.out"; then
  verdict PASS "$(grep '^churn growth' "$work/churn.out")"
else
  verdict FAIL "$(grep '^churn growth' "$work/churn.out" || echo "churn: $(tail -n1 "$work/churn.out")")"
fi

# A sanitizer's report in a log, if any: leaks, memory errors, undefined behaviour.
sanitizer_report() { grep -E 'ERROR: (Leak|Address)Sanitizer|runtime error:' "$1" || true; }
# What bench/soak/lsan.supp held back, as "<count> <bytes> <pattern>" lines.
suppressed() { sed -n '/^Suppressions used:/,/^-\{10,\}$/ { /^ *[0-9]/p }' "$1"; }
# The verdict on a sanitizer build's run: it passes with exit status 0 and no report
# in its log. Returns 1 when it fails.
sanitizer_verdict() { # sanitizer_verdict <exit status> <log> <what ran> <how it ran>
  local report
  report=$(sanitizer_report "$2")
  echo "exit status: $1"
  echo "suppressed (count, bytes, pattern): $(suppressed "$2" | xargs)"
  if [ "$1" = 0 ] && [ -z "$report" ]; then
    verdict PASS "LeakSanitizer, $3: $4, exit 0, no report"
  else
    verdict FAIL "LeakSanitizer, $3: exit status $1${report:+, a sanitizer reported}"
    return 1
  fi
}
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/bench/soak/lsan.supp:print_suppressions=1

echo
echo "== 3. sanitizer build rolling for $lsan_seconds s, then ファイル > 終了"
if start_rolling "$asan/bin/vexel" "$work/vexel-asan.log"; then
  sleep "$lsan_seconds"
  main_window_choose "$window" exit
  status=0
  if process_wait_end "$pid" 60; then
    wait "$pid" || status=$?
  else
    echo "the program is still running 60 s after 終了"
    status=timeout
  fi
  sanitizer_verdict "$status" "$work/vexel-asan.log" program \
    "closed by 終了 after ${lsan_seconds} s of rolling" || cat "$work/vexel-asan.log"
else
  verdict FAIL "LeakSanitizer, program: the sanitizer build did not start rolling"
fi

echo
echo "== 4. churn with the sanitizers"
status=0
"$asan/bench/soak/churn" 300 >"$work/churn-asan.out" 2>&1 || status=$?
cat "$work/churn-asan.out"
sanitizer_verdict "$status" "$work/churn-asan.out" churn "300 cycles" || true

echo
echo "== verdicts"
printf '%s\n' "${verdicts[@]}"
exit "$failed"
