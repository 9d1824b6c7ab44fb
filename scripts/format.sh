#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# The formatting rule: every C++ source and header (*.cpp, *.h) under engine/, ui/,
# app/, tests/ and bench/ reads exactly as clang-format writes it with the
# repository's .clang-format.
#
#   scripts/format.sh           formats every such file that breaks the rule, in place
#   scripts/format.sh --check   changes nothing: lists the files that break the rule
#                               and exits 1 if there are any (scripts/test.sh runs this)
#
# clang-format comes from the Debian package clang-format (scripts/deps.sh); other
# versions of it than Debian 12's (14) may format some lines differently.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") check=0 ;;
  --check) check=1 ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null ||
  { echo "format.sh: clang-format is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
[ -f .clang-format ] || { echo "format.sh: no .clang-format in $PWD" >&2; exit 1; }
style=--style=file:.clang-format
clang-format "$style" --dump-config >/dev/null || { echo "format.sh: .clang-format is not valid" >&2; exit 1; }

mapfile -t sources < <(find engine store tally ui app tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
unformatted=()
for file in "${sources[@]}"; do
  clang-format "$style" --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done

if [ ${#unformatted[@]} -eq 0 ]; then
  echo "formatting: all ${#sources[@]} C++ files follow .clang-format"
  exit 0
fi
if [ "$check" -eq 1 ]; then
  echo "formatting: ${#unformatted[@]} of ${#sources[@]} C++ files do not follow .clang-format" \
    "(scripts/format.sh formats them; clang-format --dry-run FILE shows where):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
clang-format "$style" -i "${unformatted[@]}"
printf 'formatted %s\n' "${unformatted[@]}"
