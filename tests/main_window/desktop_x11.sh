#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# The real program on an X server of its own with no window manager, the hardest
# case for focus:
#   - with --scale 2 and --scale 1.5 its window is that many times its 136-pixel
#     width;
#   - a parameter file named by a relative name is loaded from the folder the
#     program was started in (one die, red only: after START the die covers the
#     whole span in red);
#   - a file it cannot read brings the warning box "設定呼出" over the main window,
#     which Enter closes, and the program goes on;
#   - the version window and the settings dialog take the keyboard as they open:
#     Enter closes the version window, and the settings dialog holds the focus.
#   desktop_x11.sh PROGRAM OUTPUT_FOLDER WINDOW_SHOT
# Exits 77 (skipped) only when there is no Xvfb to run it on.
set -uo pipefail
program=$(realpath "$1")
out=$2
shot=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
for tool in xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

pids=()
work=$(mktemp -d)
cleanup() {
  pids_stop
  rm -rf "$work"
}
trap cleanup EXIT

xvfb_start 1280x1024x24 || { echo "FAIL: could not start Xvfb"; exit 1; }
pids+=("$xvfb_pid")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# wait_for SECONDS COMMAND...: polls until COMMAND succeeds.
wait_for() {
  local tenths=$(($1 * 10)) _
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
window_shown() { xdotool search --onlyvisible --name "^$1\$"; }
window_id() { xdotool search --onlyvisible --name "^$1\$" | tail -n 1; }

# start FOLDER LOG ARGUMENTS...: the program started in FOLDER; sets program_pid.
start() {
  local folder=$1 log=$2
  shift 2
  (cd "$folder" && exec "$program" "$@") >"$log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
}
stop() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
}

# pixel WINDOW X Y: "R G B" of one pixel of the window's client area.
pixel() { "$shot" pixel "$@"; }

# ---- the window at two scales
for scale_width in 2:272 1.5:204; do
  scale=${scale_width%%:*}
  expected=${scale_width##*:}
  start "$work" "$out/vexel-scale-$scale.log" --scale "$scale"
  if wait_for 20 window_shown VEXEL; then
    width=$(xwininfo -id "$(window_id VEXEL)" | awk '/Width:/ {print $2}')
    if [ "$width" -eq "$expected" ]; then
      echo "PASS --scale $scale: window $width pixels wide"
    else
      fail "--scale $scale: window $width pixels wide, expected $expected"
    fi
  else
    fail "--scale $scale: no window named VEXEL appeared"
  fi
  stop
done

# ---- a relative file name, from the folder the program starts in
mkdir -p "$work/sets"
{
  printf '1,50\r\n'
  for face in 0 1 2 3 4 5 6 7 8 9; do
    case $face in [1-6]) printf '50,50,50\r\n' ;; *) printf '0,0,0\r\n' ;; esac
  done
  printf '0,50,50\r\n100,0,0\r\n'
  for _ in 2 3 4 5 6 7; do printf '0,0,0\r\n'; done
} >"$work/sets/one red die.pmr"
start "$work" "$out/vexel-file.log" "sets/one red die.pmr"
if wait_for 20 window_shown VEXEL; then
  main=$(window_id VEXEL)
  height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
  top=$((height - 72)) # the menu bar's height
  window_shown 設定呼出 >/dev/null && fail "relative file: the warning box came up"
  xdotool mousemove --window "$main" 68 $((top + 52)) click 1
  # Where die 3 stands at start-up, and where the one die reaches after the load.
  red_there() { [ "$(pixel "$main" 110 $((top + 16)))" = "255 0 0" ]; }
  if wait_for 20 red_there; then
    echo "PASS relative file: loaded, one red die across the span"
  else
    fail "relative file: not loaded; pixel is $(pixel "$main" 110 $((top + 16)))"
  fi
else
  fail "relative file: no window named VEXEL appeared"
fi
stop

# ---- a file that cannot be read
start "$work" "$out/vexel-bad-file.log" "no such file.pmr"
if wait_for 20 window_shown 設定呼出; then
  if window_shown VEXEL >/dev/null; then
    echo "PASS missing file: the warning box 設定呼出 over the main window"
  else
    fail "missing file: the warning box came without the main window"
  fi
  xdotool key Return
  if wait_for 20 bash -c '! xdotool search --onlyvisible --name "^設定呼出\$"' &&
    window_shown VEXEL >/dev/null; then
    echo "PASS missing file: Enter closes the box and the program goes on"
  else
    fail "missing file: the box did not close with Enter, or the program ended"
  fi
else
  fail "missing file: no warning box 設定呼出 appeared"
fi
stop

# ---- new windows take the keyboard
start "$work" "$out/vexel-keyboard.log"
if wait_for 20 window_shown VEXEL; then
  main=$(window_id VEXEL)
  # ヘルプ > バージョン情報: open "ファイル", move right to "ヘルプ", take its last entry.
  xdotool mousemove --window "$main" 20 10 click 1
  sleep 0.3
  xdotool key Right Up Return
  if wait_for 20 window_shown バージョン情報; then
    xdotool key Return
    if wait_for 20 bash -c '! xdotool search --onlyvisible --name "^バージョン情報\$"'; then
      echo "PASS Enter closes the version window as it opens"
    else
      fail "Enter did not reach the version window"
      xdotool windowclose "$(window_id バージョン情報)" 2>/dev/null
    fi
  else
    fail "the version window did not open"
  fi
  # ファイル > 設定: its first entry.
  xdotool mousemove --window "$main" 20 10 click 1
  sleep 0.3
  xdotool key Down Return
  if wait_for 20 window_shown 設定; then
    settings=$(window_id 設定)
    has_focus() { [ "$(xdotool getwindowfocus)" = "$settings" ]; }
    if wait_for 20 has_focus; then
      echo "PASS the settings dialog holds the keyboard as it opens"
    else
      fail "the keyboard stayed with window $(xdotool getwindowfocus), not the settings dialog $settings"
    fi
  else
    fail "the settings dialog did not open"
  fi
else
  fail "keyboard: no window named VEXEL appeared"
fi
stop

[ "$failures" -eq 0 ] && echo PASS || echo "$failures failed"
[ "$failures" -eq 0 ]
