# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Helpers for scripts that run programs in the background. Sourced:
#   source scripts/lib/processes.sh
#   cleanup_on_exit --work     (or without --work, or with --work-in DIR; see below)
#
# cleanup_on_exit sets the array `pids`, where the script records every process it
# starts in the background, and an EXIT trap that stops them newest first, so a
# program goes before the X server it uses, whatever way the script ends.

# cleanup_on_exit [--work | --work-in DIR] [COMMAND...]
#   --work         $work is a new scratch folder in the temporary folder;
#   --work-in DIR  $work is a new scratch folder inside DIR (a build folder);
# either way it is removed at exit, after the processes have stopped. The folder is
# named after the script, so a left-over one says where it came from. COMMAND, when
# given, runs at exit before anything is stopped.
cleanup_on_exit() {
  local folder=""
  case "${1:-}" in
    --work) folder=${TMPDIR:-/tmp}; shift ;;
    --work-in) folder=$2; shift 2 ;;
  esac
  pids=()
  _cleanup_work=""
  if [ -n "$folder" ]; then
    work=$(mktemp -d "$folder/$(basename "$0" .sh).XXXXXX") || exit 1
    _cleanup_work=$work
  fi
  _cleanup_first=("$@")
  trap _cleanup_run EXIT
}

_cleanup_run() {
  [ ${#_cleanup_first[@]} -eq 0 ] || "${_cleanup_first[@]}" || true
  pids_stop
  [ -z "$_cleanup_work" ] || rm -rf "$_cleanup_work"
}

# Stops the processes in `pids`, newest first.
pids_stop() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do process_stop "${pids[i]}"; done
}

# Starts COMMAND in the background with its output (standard output and error) in
# LOG, records it in pids and sets background_pid to its process id.
run_in_background() { # run_in_background LOG COMMAND...
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  background_pid=$!
  pids+=("$background_pid")
}

# Ends each PID (a child of this shell) and waits for it, quietly if it has gone.
process_stop() { # process_stop PID...
  local pid
  for pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# Waits up to SECONDS for process PID to end by itself; returns 1 if it still runs.
process_wait_end() { # process_wait_end PID SECONDS
  wait_for "$2" _process_ended "$1"
}
_process_ended() { ! kill -0 "$1" 2>/dev/null; }

# Runs COMMAND every tenth of a second, quietly, until it succeeds (returns 0) or
# SECONDS have passed (returns 1).
wait_for() { # wait_for SECONDS COMMAND...
  local tenths=$(($1 * 10)) _
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Returns 1, naming each on standard error, when a COMMAND is not installed.
commands_present() { # commands_present COMMAND...
  local tool missing=0
  for tool; do
    command -v "$tool" >/dev/null && continue
    echo "$tool is not installed (scripts/deps.sh installs it)" >&2
    missing=1
  done
  return "$missing"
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
