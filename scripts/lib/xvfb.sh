# A private X server for scripts that run the program on a real display. Sourced:
#   source scripts/lib/xvfb.sh
#   xvfb_start [WIDTHxHEIGHTxDEPTH [LOG]]     (1024x768x24 and /dev/null by default)
#
# Starts Xvfb on a display number picked at random in 100..899, so that parallel
# runs do not meet, skipping numbers whose socket or lock file is there; tries up
# to 10 numbers. A server counts as up once it holds the display's lock and answers
# xwininfo. On success exports DISPLAY and sets xvfb_display (the number) and
# xvfb_pid; returns 1 when no server came up.
#
# The server is the caller's to end, in its own EXIT trap: kill "$xvfb_pid".
# xvfb_pid is set from the moment the server starts, so a trap that kills
# "${xvfb_pid:-}" covers the wait too; a server that does not come up is ended here.
#
# -noreset: by default Xvfb resets when its last client leaves (the readiness probe
# is one), and a program that connects during the reset fails to start.

xvfb_display=""
xvfb_pid=""

xvfb_start() {
  local screen=${1:-1024x768x24} log=${2:-/dev/null} candidate _
  xvfb_display=""
  xvfb_pid=""
  command -v xwininfo >/dev/null || {
    echo "xvfb_start: xwininfo (x11-utils) is needed to see the server answer" >&2
    return 1
  }
  for _ in $(seq 10); do
    candidate=$((100 + RANDOM % 800))
    [ -e "/tmp/.X11-unix/X$candidate" ] || [ -e "/tmp/.X$candidate-lock" ] && continue
    Xvfb ":$candidate" -screen 0 "$screen" -nolisten tcp -noreset >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if _xvfb_owns "$candidate" && DISPLAY=":$candidate" xwininfo -root >/dev/null 2>&1; then
        xvfb_display=$candidate
        export DISPLAY=":$candidate"
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  return 1
}

# Whether the lock of display NUMBER names our server: another run that picked the
# same number at the same moment may hold it, and would answer xwininfo as well.
_xvfb_owns() {
  local owner
  owner=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock") || return 1
  [ "$owner" = "$xvfb_pid" ]
}
