# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# A private X server for scripts that run the program on a real display. Sourced:
#   source scripts/lib/xvfb.sh
#   xvfb_start [WIDTHxHEIGHTxDEPTH [LOG]]     (1024x768x24 and /dev/null by default)
#
# Xvfb picks a free display number itself (-displayfd) and writes it once it accepts
# connections, so parallel runs never meet and nothing needs probing. On success
# exports DISPLAY and sets xvfb_display (the number) and xvfb_pid; returns 1 when no
# server came up within 10 s.
#
# The server is the caller's to end, in its own EXIT trap (pids_stop of
# scripts/lib/processes.sh, with "$xvfb_pid" in pids). A server that does not come
# up is ended here.
#
# -noreset: by default Xvfb resets when its last client leaves, and a program that
# connects during the reset fails to start.

xvfb_display=""
xvfb_pid=""

xvfb_start() {
  local screen=${1:-1024x768x24} log=${2:-/dev/null} number_file _
  xvfb_display=""
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if read -r xvfb_display <"$number_file" && [ -n "$xvfb_display" ]; then
      rm -f "$number_file"
      export DISPLAY=":$xvfb_display"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  xvfb_display=""
  return 1
}
