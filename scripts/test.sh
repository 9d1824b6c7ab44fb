#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Checks the formatting rule (scripts/format.sh --check), builds everything and runs
# every test twice: once as built for release with GCC, once built by clang under
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (all but
# main_window.screen_fit, see below). Beside the first run, the settings-file reader
# is fuzzed for a minute (FUZZ_SECONDS to change that, 0 to skip; its full log stays
# in build-fuzz/fuzz.log) and clang-tidy reads the program's own code
# (scripts/tidy.sh, .clang-tidy). clazy reads it as the sanitizer build compiles it
# (cmake/Clazy.cmake), so that the analysis rides on a build done anyway.
#
# A C++ file out of format or a clang-tidy finding fails the command, listed first
# and again at the end; the build and the tests still run, so that neither hides
# their results. A clazy finding is a compile error, named with its file and line,
# and stops the command after the sanitizer build.
#
# Two guards keep the suite honest for the next clean machine:
#  - the command guard (scripts/lib/command_guard.sh): a test that calls a command
#    of a package that scripts/deps.sh does not install fails, naming both;
#  - the tests run with an empty HOME of their own, which must still be empty after
#    them: every test keeps its files inside the build folder.
#
# No test may go missing unseen either: CTest finding no tests fails the command
# (--no-tests=error), and so does, on CI (CI=true), any test that was skipped or is
# disabled, named with the reason it gave: scripts/deps.sh installs whatever a test
# needs, so a skip there is a step missing from it. Elsewhere the skipped tests are
# listed at the end of the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

source scripts/lib/command_guard.sh
command_guard_on build-guard

formatted=1
scripts/format.sh --check || formatted=0

outer_home=$PWD/build-guard/home
skipped=() # "BUILD_DIR: TEST: REASON" of every suite run so far
skipped_list() {
  [ "${#skipped[@]}" -gt 0 ] || return 0
  if [ "${CI:-}" = true ]; then
    echo "skipped tests, ${#skipped[@]}, each a failure on CI, where scripts/deps.sh installs what every test needs:"
  else
    echo "skipped tests, ${#skipped[@]} (scripts/deps.sh installs what they need):"
  fi
  printf '  %s\n' "${skipped[@]}"
}
trap skipped_list EXIT
suite() { # suite BUILD_DIR [CTEST OPTIONS...]: runs its tests, then checks both guards and the skips
  rm -rf "$outer_home"
  mkdir -p "$outer_home"
  local status=0 junit found
  junit=$(realpath "$1")/Testing/suite.xml
  rm -f "$junit"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME \
    HOME="$outer_home" ctest --test-dir "$1" -j "$jobs" --output-on-failure --no-tests=error \
    --output-junit "$junit" "${@:2}" || status=$?
  if ! found=$(/usr/bin/python3 scripts/lib/skipped_tests.py "$junit"); then
    echo "$1: cannot tell which tests were skipped: CTest wrote no readable $junit" >&2
    status=1
  elif [ -n "$found" ]; then
    mapfile -t -O "${#skipped[@]}" skipped < <(sed "s|^|$1: |" <<<"$found")
    if [ "${CI:-}" = true ]; then
      echo "$1: $(wc -l <<<"$found") skipped tests fail the suite on CI (listed at the end)" >&2
      status=1
    fi
  fi
  command_guard_check || status=1
  if [ -n "$(ls -A "$outer_home")" ]; then
    echo "tests wrote into the home folder:" >&2
    (cd "$outer_home" && find . -mindepth 1 | sed 's/^/  /') >&2
    status=1
  fi
  return "$status"
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"

# The fuzzer keeps one core busy for its minute while the release suite runs: that
# suite mostly waits on its X servers, screen readers and window managers.
fuzz_seconds=${FUZZ_SECONDS:-60}
fuzz_pid=""
if [ "$fuzz_seconds" -gt 0 ]; then
  mkdir -p build-fuzz
  # Only an input written after this stamp is a find of this run.
  touch build-fuzz/fuzz.started
  scripts/fuzz.sh "$fuzz_seconds" >build-fuzz/fuzz.log 2>&1 &
  fuzz_pid=$!
fi
# clang-tidy reads the program in some 20 s of one core, beside the fuzzer.
scripts/tidy.sh build >build/tidy.out 2>&1 &
tidy_pid=$!
suite_status=0
suite build || suite_status=$?
tidied=1
wait "$tidy_pid" || tidied=0
cat build/tidy.out

if [ -n "$fuzz_pid" ]; then
  if wait "$fuzz_pid"; then
    echo "fuzzing: ${fuzz_seconds} s, $(grep -o 'stat::number_of_executed_units: *[0-9]*' build-fuzz/fuzz.log | grep -o '[0-9]*$') inputs, nothing found"
  else
    tail -n 40 build-fuzz/fuzz.log
    mapfile -t found < <(find build-fuzz/artifacts -type f -newer build-fuzz/fuzz.started 2>/dev/null)
    if [ "${#found[@]}" -gt 0 ]; then
      echo "fuzzing found a failing input: ${found[*]}" >&2
    else
      reason=$(grep -m 1 '^fuzz\.sh: ' build-fuzz/fuzz.log | sed 's/^fuzz\.sh: //' || true)
      echo "fuzzing did not run to its end and wrote no input: ${reason:-the fuzzer stopped}" \
        "(see build-fuzz/fuzz.log)" >&2
    fi
    exit 1
  fi
fi
[ "$suite_status" -eq 0 ] || exit "$suite_status"
command_guard_check

# Line tables only (-g1): full debug information for every Qt header a file includes
# was a large part of this build's compile and link time, and a report still names
# the file and line of every frame. -O0: the sanitizers find the same faults, and
# this build compiles in two thirds of the time it takes at -O1; the suite, which
# mostly waits on windows, hardly runs slower.
# clang, with clazy's plugin: it compiles this build in about the time GCC took
# without any analysis.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DVEXEL_SANITIZE=ON -DVEXEL_CLAZY=ON -DVEXEL_BENCH=OFF "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" >/dev/null
if ! cmake --build build-sanitize -j "$jobs" -- -k 0 2>&1 | tee build-sanitize/build.log; then
  echo "the sanitizer build failed; clazy's findings among its errors:" >&2
  grep -E '\[-Werror,-Wclazy-[a-z0-9-]+\]' build-sanitize/build.log | sed "s|^$PWD/||" | sort -u >&2 || true
  [ "$tidied" -eq 1 ] || cat build/tidy.out >&2
  exit 1
fi
# Every test but one runs again under the sanitizers. main_window.screen_fit only
# places windows under three window managers and weston, starting the program anew on
# each of its screens, and runs no code that the other real-program tests do not run
# under the sanitizers too; here it took a minute of the command's eight.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 suite build-sanitize \
  --exclude-regex '^main_window\.screen_fit$'

[ "$tidied" -eq 1 ] || { cat build/tidy.out >&2; exit 1; }
[ "$formatted" -eq 1 ] || scripts/format.sh --check
