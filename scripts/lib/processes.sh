# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Helpers for scripts that run programs in the background. Sourced:
#   source scripts/lib/processes.sh
#
# Record every background process in the array `pids`; `trap pids_stop EXIT` then
# stops them newest first, so a program goes before the X server it uses.
pids_stop() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}

# CPU time of every thread of process PID so far, in nanoseconds.
process_cpu_ns() {
  local total=0 t run
  for t in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$t" || continue
    total=$((total + run))
  done
  echo "$total"
}

# Waits up to 20 s for a visible window whose title is exactly TITLE (of process
# PID, when given) and prints its id; returns 1 if none appears or PID ends first.
window_wait() { # window_wait TITLE [PID]
  local title=$1 pid=${2:-} window _
  local by_pid=()
  [ -z "$pid" ] || by_pid=(--pid "$pid")
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible "${by_pid[@]}" --name "^$title\$" 2>/dev/null | tail -n1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Processes that a D-Bus session started on demand detach from it and may outlive
# it. LIST_COMMAND prints their pids (it is asked again each time, as more may have
# appeared); they get 5 s to end by themselves, then those still running are ended,
# each with a note. A process that has ended but was not reaped by its new parent
# counts as ended.
session_leftovers_end() { # session_leftovers_end LIST_COMMAND...
  local pid alive="" _
  for _ in $(seq 50); do
    alive=""
    for pid in $("$@"); do _process_running "$pid" && alive="$alive $pid"; done
    [ -z "$alive" ] && return 0
    sleep 0.1
  done
  for pid in $alive; do
    echo "note: ending $pid ($(ps -o comm= -p "$pid")), left running by the session"
    kill "$pid" 2>/dev/null
  done
  sleep 1
  for pid in $("$@"); do _process_running "$pid" && kill -KILL "$pid" 2>/dev/null; done
  return 0
}

_process_running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null)
  [ -n "$state" ] && [ "${state:0:1}" != Z ]
}
