# Sourced by scripts that start background processes and record them in the array
# `pids`. Stops them newest first, so a program goes before the X server it uses.
pids_stop() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
