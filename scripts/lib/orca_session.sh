# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# A private desktop session for Orca and the program: a home, XDG folders and a
# runtime folder inside one work folder, a Speech Dispatcher that needs no sound
# card, and a D-Bus session whose every process can be found and ended afterwards.
#   orca_session_prepare WORK NAME   makes the folders; NAME names the session's mark
#   orca_session_marked              the processes that carry the mark
#   orca_session_run COMMAND...      runs COMMAND in the session, on $xvfb_display

orca_session_prepare() { # orca_session_prepare WORK NAME
  orca_session_work=$1
  mkdir -p "$1"/{home,config,data,cache,runtime} || return 1
  chmod 700 "$1/runtime"
  # Speech Dispatcher has no sound card to talk to here; its dummy voice then plays
  # into libao's null output instead of failing to start.
  mkdir -p "$1/config/speech-dispatcher"
  cat >"$1/config/speech-dispatcher/speechd.conf" <<'CONF'
Include "/etc/speech-dispatcher/speechd.conf"
AudioOutputMethod "libao"
CONF
  echo default_driver=null >"$1/home/.libao"
  # Every process of the session carries this mark in its environment, the ones that
  # D-Bus starts on demand and that detach from it too (the accessibility bus, its
  # registry, dconf, Speech Dispatcher), so that all of them can be found and ended.
  orca_session_mark="$2=$1"
}

orca_session_marked() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    grep -qzxF "$orca_session_mark" "$environ" 2>/dev/null || continue
    pid=${environ#/proc/}
    echo "${pid%/environ}"
  done
}

orca_session_run() { # orca_session_run COMMAND...
  local work=$orca_session_work
  env -u AT_SPI_BUS_ADDRESS -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM \
    -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY -u SPEECHD_ADDRESS \
    "$orca_session_mark" DISPLAY=":$xvfb_display" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    XDG_RUNTIME_DIR="$work/runtime" PYTHONDONTWRITEBYTECODE=1 \
    dbus-run-session -- "$@"
}

# orca_bench_program TARGET: the absolute path of the program to measure under Orca,
# TARGET being a build folder or the program itself, once every tool the measuring
# needs is there; fails, saying what is missing, otherwise.
orca_bench_program() {
  local target=$1 program=$1 tool
  [ -d "$target" ] && program=$target/bin/vexel
  [ -x "$program" ] || { echo "missing $program: build the target vexel" >&2; return 1; }
  for tool in Xvfb orca dbus-run-session gsettings xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/deps.sh installs it)" >&2; return 1; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
    echo "python3-pyatspi is missing for /usr/bin/python3 (scripts/deps.sh installs it)" >&2
    return 1
  }
  echo "$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
}
