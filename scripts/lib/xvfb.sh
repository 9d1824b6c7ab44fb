# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# A private X server for scripts that run the program on a real display. Sourced,
# after cleanup_on_exit of scripts/lib/processes.sh:
#   source scripts/lib/xvfb.sh
#   xvfb_session [WIDTHxHEIGHTxDEPTH [LOG]]   (1024x768x24 and /dev/null by default)
#
# xvfb_session starts the server, records it in `pids`, so that it ends with the
# script, after the programs that use it, and points Qt at it: DISPLAY is exported,
# QT_QPA_PLATFORM=xcb and WAYLAND_DISPLAY unset, so the program runs on this X
# server and not on a desktop the caller may have. It sets xvfb_display (the
# display's number) and xvfb_pid. When no server comes up within 10 s it says so on
# standard error, with LOG, and returns 1.
#
# Xvfb picks a free display number itself (-displayfd) and writes it once it accepts
# connections, so parallel runs never meet and nothing needs probing.
#
# -noreset: by default Xvfb resets when its last client leaves, and a program that
# connects during the reset fails to start.

source "$(dirname "${BASH_SOURCE[0]}")/processes.sh"

xvfb_display=""
xvfb_pid=""

xvfb_session() {
  local screen=${1:-1024x768x24} log=${2:-/dev/null} number_file _
  xvfb_display=""
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if read -r xvfb_display <"$number_file" && [ -n "$xvfb_display" ]; then
      rm -f "$number_file"
      pids+=("$xvfb_pid")
      export DISPLAY=":$xvfb_display"
      export QT_QPA_PLATFORM=xcb
      unset WAYLAND_DISPLAY
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  process_stop "$xvfb_pid"
  xvfb_pid=""
  xvfb_display=""
  echo "could not start Xvfb" >&2
  [ ! -f "$log" ] || cat "$log" >&2
  return 1
}

# For tests: the exit status that their CTest entries count as skipped
# (SKIP_RETURN_CODE, given by vexel_script_test in tests/main_window/CMakeLists.txt).
# A script that checked only part of what it checks exits with it too, naming each
# part left out on a line of its own that starts with "SKIP", so that the part is not
# taken for passed; scripts/test.sh lists those lines, and fails on CI.
test_skipped=77

# For tests: ends the script as skipped when a COMMAND is not installed, naming it.
skip_unless_installed() { # skip_unless_installed COMMAND...
  local tool
  for tool; do
    command -v "$tool" >/dev/null && continue
    echo "SKIP: $tool is not installed"
    exit "$test_skipped"
  done
}

xvfb_or_skip() { skip_unless_installed Xvfb; }
