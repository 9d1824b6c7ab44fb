# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Makes every command that a fresh machine would lack fail loudly. Sourced:
#   source scripts/lib/command_guard.sh
#   command_guard_on DIR      shadows such commands from here on (PATH, exported)
#   command_guard_check       fails, listing them, if anything called one
#
# A fresh machine has its image's packages and what scripts/deps.sh installs; a
# command from any other package works only because somebody installed it by hand.
# The stand-ins live in DIR/bin and note every call in DIR/called.log, so a script
# that swallows the failure is still caught by command_guard_check.

command_guard_log=""

command_guard_on() {
  local dir=$1 root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  mkdir -p "$dir"
  command_guard_log=$(cd "$dir" && pwd)/called.log
  : >"$command_guard_log"
  # shellcheck disable=SC2046 # one package a word
  /usr/bin/python3 "$root/scripts/lib/command_guard.py" "$dir/bin" "$command_guard_log" \
    $("$root/scripts/deps.sh" --list) || return 1
  export PATH="$(cd "$dir/bin" && pwd):$PATH"
}

command_guard_check() {
  [ -s "$command_guard_log" ] || return 0
  echo "command guard: these commands come from packages that scripts/deps.sh does not install:" >&2
  sort -u "$command_guard_log" | sed 's/^/  /' >&2
  return 1
}
