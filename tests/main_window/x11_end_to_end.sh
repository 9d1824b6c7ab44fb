#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Starts the built program on an X server of its own, waits for its "VEXEL" window,
# presses START with a real mouse click and keeps a screenshot before and after in
# the build folder for anyone to look at.
#   x11_end_to_end.sh PROGRAM OUTPUT_FOLDER WINDOW_SHOT
# Exits 77 (skipped) only when there is no Xvfb to run it on.
set -uo pipefail
program=$1
out=$2
shot=$3
lib=$(dirname "$0")/../../scripts/lib
source "$lib/processes.sh"
source "$lib/xvfb.sh"
source "$lib/windows.sh"

xvfb_or_skip
commands_present xdotool xwininfo || exit 1
cleanup_on_exit
xvfb_session 640x480x24 || exit 1

run_in_background "$out/vexel-x11.log" "$program"
program_pid=$background_pid

window=$(window_wait VEXEL "$program_pid") ||
  { echo "FAIL: no window named VEXEL appeared"; cat "$out/vexel-x11.log"; exit 1; }

width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
height=$(window_height "$window")
echo "window $window: ${width}x${height}"
[ "$width" -eq 136 ] || { echo "FAIL: client width $width, expected 136"; exit 1; }
# The menu bar sits on top of the 72-pixel client area.
[ "$height" -gt "$main_window_client_height" ] ||
  { echo "FAIL: window height $height leaves no room for the menu bar"; exit 1; }

sleep 0.5
"$shot" grab "$window" "$out/vexel-start.png" || { echo "FAIL: no screenshot"; exit 1; }
main_window_press_start "$window"
sleep 0.5
"$shot" grab "$window" "$out/vexel-rolling.png" || { echo "FAIL: no screenshot"; exit 1; }
echo "screenshots: $out/vexel-start.png $out/vexel-rolling.png"

# The button's caption changed from START to STOP where it was clicked: the 100 x 20
# pixels around the caption, from 2 px below the button's top edge.
differing=$("$shot" differ "$out/vexel-start.png" "$out/vexel-rolling.png" \
  18 $(($(main_window_client_top "$window") + 42)) 100 20) ||
  { echo "FAIL: could not compare the screenshots"; exit 1; }
[ "$differing" -gt 0 ] || { echo "FAIL: START did not turn into STOP"; exit 1; }
kill -0 "$program_pid" || { echo "FAIL: the program ended"; exit 1; }
echo "PASS"
