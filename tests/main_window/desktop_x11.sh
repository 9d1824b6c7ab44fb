#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# The real program on an X server of its own with no window manager, the hardest
# case for focus:
#   - with --scale 2 and --scale 1.5 its window is that many times its 136-pixel
#     width;
#   - a settings file named by a relative name is loaded from the folder the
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
out=$(realpath "$2")
shot=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/windows.sh"
source "$here/../../scripts/lib/checks.sh"

xvfb_or_skip
commands_present xdotool xwininfo || exit 1
cleanup_on_exit --work
xvfb_session 1280x1024x24 || exit 1
# The program starts in the scratch folder, where relative file names lead.
cd "$work" || exit 1

# start LOG ARGUMENTS...: the program started with ARGUMENTS; sets program_pid.
start() {
  run_in_background "$1" "$program" "${@:2}"
  program_pid=$background_pid
}
stop() { process_stop "$program_pid"; }

# pixel WINDOW X Y: "R G B" of one pixel of the window's client area.
pixel() { "$shot" pixel "$@"; }

# ---- the window at two scales
for scale_width in 2:272 1.5:204; do
  scale=${scale_width%%:*}
  expected=${scale_width##*:}
  start "$out/vexel-scale-$scale.log" --scale "$scale"
  if main=$(window_wait VEXEL "$program_pid"); then
    width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
    check "--scale $scale: window $width pixels wide (expected $expected)" \
      test "$width" -eq "$expected"
  else
    fail "--scale $scale: no window named VEXEL appeared"
  fi
  stop
done

# ---- a relative file name, from the folder the program starts in
mkdir -p sets
{
  printf '1,50\r\n'
  for face in 0 1 2 3 4 5 6 7 8 9; do
    case $face in [1-6]) printf '50,50,50\r\n' ;; *) printf '0,0,0\r\n' ;; esac
  done
  printf '0,50,50\r\n100,0,0\r\n'
  for _ in 2 3 4 5 6 7; do printf '0,0,0\r\n'; done
} >"sets/one red die.pmr"
start "$out/vexel-file.log" "sets/one red die.pmr"
if main=$(window_wait VEXEL "$program_pid"); then
  top=$(main_window_client_top "$main")
  window_shown 設定呼出 && fail "relative file: the warning box came up"
  main_window_press_start "$main"
  # Where die 3 stands at start-up, and where the one die reaches after the load.
  red_there() { [ "$(pixel "$main" 110 $((top + 16)))" = "255 0 0" ]; }
  if wait_for 20 red_there; then
    pass "relative file: loaded, one red die across the span"
  else
    fail "relative file: not loaded; pixel is $(pixel "$main" 110 $((top + 16)))"
  fi
else
  fail "relative file: no window named VEXEL appeared"
fi
stop

# ---- a file that cannot be read
start "$out/vexel-bad-file.log" "no such file.pmr"
if wait_for 20 window_shown 設定呼出; then
  if window_shown VEXEL; then
    pass "missing file: the warning box 設定呼出 over the main window"
  else
    fail "missing file: the warning box came without the main window"
  fi
  xdotool key Return
  if wait_for 20 window_gone 設定呼出 && window_shown VEXEL; then
    pass "missing file: Enter closes the box and the program goes on"
  else
    fail "missing file: the box did not close with Enter, or the program ended"
  fi
else
  fail "missing file: no warning box 設定呼出 appeared"
fi
stop

# ---- new windows take the keyboard
start "$out/vexel-keyboard.log"
if main=$(window_wait VEXEL "$program_pid"); then
  main_window_choose "$main" version
  if wait_for 20 window_shown バージョン情報; then
    xdotool key Return
    if wait_for 20 window_gone バージョン情報; then
      pass "Enter closes the version window as it opens"
    else
      fail "Enter did not reach the version window"
      xdotool windowclose "$(window_wait バージョン情報)" 2>/dev/null
    fi
  else
    fail "the version window did not open"
  fi
  main_window_choose "$main" settings
  if settings=$(window_wait 設定); then
    has_focus() { [ "$(xdotool getwindowfocus)" = "$settings" ]; }
    if wait_for 20 has_focus; then
      pass "the settings dialog holds the keyboard as it opens"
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

checks_end
