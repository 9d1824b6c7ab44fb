#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# clang-tidy over the program's own code (engine/, store/, tally/, ui/, app/) with
# the checks of .clang-tidy, as the test command runs it:
#
#   scripts/tidy.sh [BUILD_DIR]     BUILD_DIR: a configured build (default: build)
#
# It reads the program as one unit (scripts/lib/tidy_unity.py says why) with the
# include folders and macros of BUILD_DIR's compile commands, and needs the files
# the build generates (the version header, moc's), so run it after building. Each
# finding is printed as FILE:LINE:COLUMN with its check, and fails the script;
# BUILD_DIR/tidy/findings.txt keeps clang-tidy's whole report.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd -P)
build=${1:-build}
out=$build/tidy
files=$(/usr/bin/python3 scripts/lib/tidy_unity.py "$root" "$build" "$out")
status=0
clang-tidy --quiet --config-file="$root/.clang-tidy" \
  --header-filter="^$root/(engine|store|tally|ui|app)/" -p "$out" "$out/program.cpp" \
  >"$out/findings.txt" 2>"$out/tidy.log" || status=$?
mapfile -t findings < <(grep -E ': (warning|error): ' "$out/findings.txt" | sed "s|^$root/||" | sort -u)
if [ "$status" -ne 0 ] || [ "${#findings[@]}" -gt 0 ]; then
  echo "clang-tidy: ${#findings[@]} findings in the program's $files source files:" >&2
  printf '  %s\n' "${findings[@]}" >&2
  [ "${#findings[@]}" -gt 0 ] || tail -n 20 "$out/tidy.log" >&2
  exit 1
fi
echo "clang-tidy: no findings in the program's $files source files"
