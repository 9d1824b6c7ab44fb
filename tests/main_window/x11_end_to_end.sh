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
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
source "$(dirname "$0")/../../scripts/lib/processes.sh"

for tool in Xvfb xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    [ "$tool" = Xvfb ] && { echo "SKIP: Xvfb is not installed"; exit 77; }
    echo "FAIL: $tool is not installed"; exit 1
  fi
done

pids=()
trap pids_stop EXIT

xvfb_start 640x480x24 || { echo "FAIL: could not start Xvfb"; exit 1; }
pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

"$program" >"$out/vexel-x11.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

window=$(window_wait VEXEL "$program_pid") ||
  { echo "FAIL: no window named VEXEL appeared"; cat "$out/vexel-x11.log"; exit 1; }

width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
echo "window $window: ${width}x${height}"
[ "$width" -eq 136 ] || { echo "FAIL: client width $width, expected 136"; exit 1; }
# The menu bar sits on top of the 72-pixel client area.
[ "$height" -gt 72 ] || { echo "FAIL: window height $height leaves no room for the menu bar"; exit 1; }

sleep 0.5
"$shot" grab "$window" "$out/vexel-start.png" || { echo "FAIL: no screenshot"; exit 1; }
button_y=$((height - 72 + 40 + 12))
xdotool mousemove --window "$window" 68 "$button_y" click 1
sleep 0.5
"$shot" grab "$window" "$out/vexel-rolling.png" || { echo "FAIL: no screenshot"; exit 1; }
echo "screenshots: $out/vexel-start.png $out/vexel-rolling.png"

# The button's caption changed from START to STOP where it was clicked.
differing=$("$shot" differ "$out/vexel-start.png" "$out/vexel-rolling.png" \
  18 $((height - 72 + 42)) 100 20) || { echo "FAIL: could not compare the screenshots"; exit 1; }
[ "$differing" -gt 0 ] || { echo "FAIL: START did not turn into STOP"; exit 1; }
kill -0 "$program_pid" || { echo "FAIL: the program ended"; exit 1; }
echo "PASS"
