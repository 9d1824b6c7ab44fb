# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Finding the program's windows on an X display and driving the main window with
# xdotool, as a user does with the mouse and the keyboard. Sourced:
#   source scripts/lib/windows.sh
# Windows are found by their exact title: "VEXEL" (the main window), "設定" (the
# settings dialog), "バージョン情報" (the version window), "設定呼出" (the warning
# box of a failed load).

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

# Whether a window titled exactly TITLE is shown now, or none is.
window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }

# The height of the X window WINDOW in pixels.
window_height() { xwininfo -id "$1" | awk '/Height:/ { print $2 }'; }

# ---- Where to click on the main window
#
# Places are in pixels from the top-left corner of the main window's X window (the
# one window_wait VEXEL finds; a window manager's frame is outside it), at --scale 1.
# That window is Qt's menu bar on top of the program's fixed client area,
# 136 x 72 pixels (2040 x 1080 twips, ui/main_window/). The menu bar's height
# depends on the font, so places in the client area are counted up from the
# window's bottom edge and places in the menu bar down from its top:
#
#  - START/STOP is 8 px from the client area's left edge and 40 px below its top,
#    121 x 25 px (120, 600, 1815, 375 twips). It is clicked in its middle: x 68,
#    52 px into the client area, which is 20 px above the window's bottom.
#  - The menu bar's first title, "ファイル", is clicked at x 20, y 10: inside the
#    title on any font the menu bar may get.
#
# The menus have no access keys, so they are driven the way a mouse user starts
# and a keyboard user goes on: a click opens "ファイル" with no entry chosen yet,
# then Down takes its first entry, Up its last, Right moves over to "ヘルプ".
main_window_client_height=72
main_window_start_x=68
main_window_start_y=52 # in the client area
main_window_menu_x=20
main_window_menu_y=10

# A program started with --scale N has every place N times as far: set window_scale=N.
window_scale=${window_scale:-1}

# Prints the y of the client area's top edge in WINDOW: the menu bar's height.
main_window_client_top() {
  echo $(($(window_height "$1") - main_window_client_height * window_scale))
}

# Clicks START (or STOP, the same button while the dice roll).
main_window_press_start() { # main_window_press_start WINDOW
  xdotool mousemove --window "$1" $((main_window_start_x * window_scale)) \
    $(($(main_window_client_top "$1") + main_window_start_y * window_scale)) click 1
}

# Chooses a menu entry: settings ("ファイル" > "設定"), statistics ("ファイル" >
# "統計"), version ("ヘルプ" > "バージョン情報") or exit ("ファイル" > "終了").
main_window_choose() { # main_window_choose WINDOW settings|statistics|version|exit
  local keys
  case "$2" in
    settings) keys=(Down Return) ;;
    statistics) keys=(Down Down Return) ;;
    version) keys=(Right Up Return) ;;
    exit) keys=(Up Return) ;;
    *) echo "main_window_choose: no menu entry '$2'" >&2; return 2 ;;
  esac
  xdotool mousemove --window "$1" $((main_window_menu_x * window_scale)) \
    $((main_window_menu_y * window_scale)) click 1
  sleep 0.5 # the menu opens
  xdotool key "${keys[@]}"
}
