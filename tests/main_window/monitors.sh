#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Two monitors of different sizes side by side on one X screen (RandR 1.5 monitors
# on Xvfb), under JWM: the main window opens on the monitor under the pointer, fitted
# to that monitor, and every window opened from it lies on the same monitor.
#   - pointer on the right, larger monitor at --scale 8: the main window is taller
#     than the left monitor, the first, which it would have been fitted to, and lies
#     inside the right one, and so do the settings dialog, the statistics window, the help and
#     the version window;
#   - pointer on the left, smaller monitor: QT_SCALE_FACTOR=2 gives the main window
#     of --scale 2, and QT_SCALE_FACTOR=8 that of --scale 8, fitted to the monitor.
#   monitors.sh PROGRAM [LOG_FOLDER]
# Exits 77 (skipped) when Xvfb or JWM is missing.
set -uo pipefail
program=$(realpath "$1")
logs=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/window_managers.sh"

xvfb_or_skip
skip_unless_installed jwm
commands_present xdotool xwininfo xprop xrandr || exit 1

cleanup_on_exit --work
[ -n "$logs" ] || logs=$work
mkdir -p "$logs"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The monitors, "x y width height": left 1024 x 600, on which the main window at
# --scale 8 does not fit, right 1920 x 1080 beside it, on which it does.
left=(0 0 1024 600)
right=(1024 0 1920 1080)

xvfb_session 2944x1080x24 "$logs/xvfb.log" || exit 1
xrandr --setmonitor left 1024/270x600/158+0+0 screen &&
  xrandr --setmonitor right 1920/508x1080/286+1024+0 none || {
  echo "FAIL: the X server takes no RandR monitors"
  exit 1
}
xrandr --listmonitors
jwm_config "$work/jwmrc"
jwm -f "$work/jwmrc" >"$logs/jwm.log" 2>&1 &
pids+=($!)
wait_for 10 eval "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
  { echo "FAIL: jwm did not start"; exit 1; }

# own_window PID TITLE: waits up to 20 s for a visible window of PID titled TITLE
# (an extended regular expression) and prints its id.
own_window() {
  local id _
  for _ in $(seq 200); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# frame_of ID: "x y width height" of the window's frame, once the manager has framed
# it, and sets client_height.
frame_of() {
  local extents="" info l r t b _
  for _ in $(seq 50); do
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^[^=]*= *//p' | tr -d ',')
    [ -n "$extents" ] && break
    sleep 0.1
  done
  sleep 0.3
  read -r l r t b <<<"${extents:-0 0 0 0}"
  info=$(xwininfo -id "$1")
  local x y w h
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $w $h"
}

# check_on CASE NAME ID MONITOR...: the window's frame inside the monitor's area.
# Sets client (the client area, "WIDTHxHEIGHT").
check_on() {
  local case=$1 name=$2 id=$3 fx fy fw fh w h
  shift 3
  local mx=$1 my=$2 mw=$3 mh=$4
  read -r fx fy fw fh w h <<<"$(frame_of "$id")"
  client="${w}x${h}"
  echo "  $case $name: client ${w}x${h}, frame ${fw}x${fh}+${fx}+${fy}"
  if [ "$fx" -lt "$mx" ] || [ "$fy" -lt "$my" ] ||
    [ $((fx + fw)) -gt $((mx + mw)) ] || [ $((fy + fh)) -gt $((my + mh)) ]; then
    fail "$case $name: frame ${fw}x${fh}+${fx}+${fy} not on the monitor ${mw}x${mh}+${mx}+${my}"
  fi
}

window_close() {
  xdotool windowactivate "$1" 2>/dev/null
  sleep 0.2
  xdotool key alt+F4
  wait_for 5 eval "! xwininfo -id $1 | grep -q IsViewable"
}

# menu_choose MAIN SCALE KEYS...: opens the first menu of the main window and types
# KEYS (the menu bar is on top; its first title is 20 x 10 pixels in at 1x).
menu_choose() {
  local main=$1 scale=$2
  shift 2
  xdotool mousemove --window "$main" $((20 * scale)) $((10 * scale)) click 1
  sleep 0.5
  xdotool key --delay 100 "$@"
}

# start CASE POINTER_X ARGUMENTS...: starts the program with the pointer at
# (POINTER_X, 400) and sets app and main (its main window).
start() {
  local case=$1 x=$2
  shift 2
  xdotool mousemove "$x" 400
  "$@" >"$logs/$case.log" 2>&1 &
  app=$!
  pids+=("$app")
  main=$(own_window "$app" "^VEXEL\$") || { fail "$case: no main window"; return 1; }
}

stop() {
  process_stop "$app"
}

echo "---- pointer on the right monitor, --scale 8"
case=right
if start "$case" 2000 "$program" --scale 8; then
  check_on "$case" "main window" "$main" "${right[@]}"
  [ "${client#*x}" -gt "${left[3]}" ] ||
    fail "$case: main window ${client} fitted to the left monitor, not to its own"
  for entry in "settings 設定 Down Return" "statistics 統計 Down Down Return" \
    "help VEXEL.ヘルプ Right Up Up Return" "version バージョン情報 Right Up Return"; do
    read -r name title keys <<<"$entry"
    # shellcheck disable=SC2086 # the keys, one word each
    menu_choose "$main" 8 $keys
    if window=$(own_window "$app" "^${title}\$"); then
      check_on "$case" "$name window" "$window" "${right[@]}"
      window_close "$window"
    else
      fail "$case: the $name window did not open"
    fi
  done
  stop
fi

# The main window's client size under ENVIRONMENT... with the pointer on the left.
left_client() { # left_client CASE ENVIRONMENT... -- ARGUMENTS...
  local case=$1
  shift
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  client=""
  if start "$case" 600 env "${environment[@]}" "$program" "$@"; then
    check_on "$case" "main window" "$main" "${left[@]}"
    stop
  fi
}

echo "---- pointer on the left monitor: QT_SCALE_FACTOR against --scale"
for factor in 2 8; do
  left_client "scale-$factor" QT_SCALE_FACTOR=1 -- --scale "$factor"
  by_option=$client
  left_client "qt-scale-factor-$factor" QT_SCALE_FACTOR="$factor" -- --scale 1
  [ -n "$by_option" ] && [ "$client" = "$by_option" ] ||
    fail "QT_SCALE_FACTOR=$factor: main window ${client:-none}, --scale $factor: ${by_option:-none}"
done

[ "$failures" -eq 0 ] && echo PASS || echo "$failures failed"
[ "$failures" -eq 0 ]
