# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Named checks for the test scripts, as tests/main_window/checks.py has them for the
# Python ones: every check runs and prints PASS or FAIL with its name, and the
# script fails at the end if any did. Sourced:
#   source scripts/lib/checks.sh
#   check "the program is installed" test -x "$program"
#   ...
#   checks_end             (last: prints the count and returns 1 if any failed)

failures=0

pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs COMMAND; passes DESCRIPTION if it succeeds, fails it if not.
check() { # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

checks_end() {
  if [ "$failures" -eq 0 ]; then
    echo "all checks passed"
  else
    echo "$failures check(s) failed"
    return 1
  fi
}
