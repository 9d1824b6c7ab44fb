#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Every window of the real program opens inside the screen's work area under a real
# window manager, with a title bar and never full-screen, on small and high-DPI
# screens and at large --scale values:
#   - the main window, the settings dialog, the version window, the help window,
#     the statistics window, the open-file dialog and the warning box of a file that
#     cannot be read;
#   - the help and the statistics window beside the main window, not over it, where
#     the work area has room on one side of it;
#   - under JWM, Openbox and xfwm4;
#   - on a 1280 x 800 screen at --scale 1, 2 and 3, on 2560 x 1600 at Xft.dpi 192
#     and on 1366 x 768 at Xft.dpi 144, where Qt doubles or halves again its pixels;
#     xfwm4, the third manager, on the first and the fourth of those only, to keep
#     the test quick; the three managers run side by side, each on its own servers.
# A window's frame is its client area plus _NET_FRAME_EXTENTS; the work area is the
# root window's _NET_WORKAREA. The size hints of the fixed windows must say a fixed
# size and no negative base size or resize step, which some managers misread.
#   screen_fit.sh PROGRAM [LOG_FOLDER]
# Exits 77 (skipped) when Xvfb or all three window managers are missing, and also,
# after checking the rest, when a window manager, weston or Qt's Wayland plugin is
# missing: each part left out is named on a "SKIP" line, and a partial check does not
# pass as a whole one. A failure anywhere still fails it.
set -uo pipefail
program=$(realpath "$1")
logs=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xvfb.sh"
source "$here/../../scripts/lib/processes.sh"
source "$here/../../scripts/lib/window_managers.sh"

xvfb_or_skip
commands_present xdotool xwininfo xprop xrdb dbus-daemon || exit 1
skipped=0 # parts left out, each named on a SKIP line
skip() {
  echo "SKIP $*"
  skipped=$((skipped + 1))
}
managers=()
for manager in jwm openbox xfwm4; do
  if command -v "$manager" >/dev/null; then
    managers+=("$manager")
  else
    skip "$manager: $manager is not installed"
  fi
done
[ ${#managers[@]} -gt 0 ] || exit "$test_skipped"

cleanup_on_exit --work
[ -n "$logs" ] || logs=$work
mkdir -p "$logs"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
export QT_QPA_PLATFORM=xcb
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# A window manager with nothing else: JWM without its tray and menus, so the work
# area is the whole screen, and Openbox with its own defaults.
jwm_config "$work/jwmrc"
manager_start() { # manager_start NAME: starts it and waits until it owns the screen
  case $1 in
    jwm) jwm -f "$work/jwmrc" >"$logs/jwm.log" 2>&1 & ;;
    openbox) openbox --sm-disable >"$logs/openbox.log" 2>&1 & ;;
    # xfwm4 reads its settings from xfconfd, which a session bus starts: one of its
    # own, with settings of its own (none yet: the defaults of a first login).
    xfwm4)
      local bus
      mkdir -p "$work/xfce"
      bus=$(XDG_CONFIG_HOME=$work/xfce dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) || return 1
      pids+=("$(sed -n 2p <<<"$bus")")
      DBUS_SESSION_BUS_ADDRESS=$(head -n 1 <<<"$bus") XDG_CONFIG_HOME=$work/xfce NO_AT_BRIDGE=1 \
        xfwm4 --compositor=off --sm-client-disable >"$logs/xfwm4.log" 2>&1 &
      ;;
  esac
  pids+=($!)
  local _
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  return 1
}

# The numbers in a property's value, one line: "1, 2, 3" -> "1 2 3".
numbers() { sed -n 's/^[^=]*= *//p' | tr -d ',' | head -n 1; }

# check_window CASE NAME ID FIXED: the frame inside the work area, a title bar, not
# full-screen and, for a fixed window, sound size hints. Prints the frame.
check_window() {
  local case=$1 name=$2 id=$3 fixed=$4 _
  local extents="" info x y w h l r t b
  # The manager sets the extents as it frames the window.
  for _ in $(seq 50); do
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | numbers)
    [ -n "$extents" ] && break
    sleep 0.1
  done
  sleep 0.3
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | numbers)
  read -r l r t b <<<"${extents:-0 0 0 0}"
  info=$(xwininfo -id "$id")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/Width:/ {print $2}' <<<"$info")
  h=$(awk '/Height:/ {print $2}' <<<"$info")
  local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
  local state hints
  state=$(xprop -id "$id" _NET_WM_STATE 2>/dev/null)
  hints=$(xprop -id "$id" WM_NORMAL_HINTS 2>/dev/null | tr '\n' ' ' | tr -s ' \t' ' ')
  echo "  $case $name: client ${w}x${h}+${x}+${y}, frame ${fw}x${fh}+${fx}+${fy} (extents $l $r $t $b)"
  frame=("$fx" "$fy" "$fw" "$fh")
  echo "    hints:$(sed 's/^WM_NORMAL_HINTS(WM_SIZE_HINTS)://' <<<"$hints")"
  if [ "$fx" -lt "$wx" ] || [ "$fy" -lt "$wy" ] ||
    [ $((fx + fw)) -gt $((wx + ww)) ] || [ $((fy + fh)) -gt $((wy + wh)) ]; then
    fail "$case $name: frame ${fw}x${fh}+${fx}+${fy} outside the work area ${ww}x${wh}+${wx}+${wy}"
  fi
  [ "$t" -ge 10 ] && [ "$t" -gt "$b" ] || fail "$case $name: no title bar (extents $l $r $t $b)"
  grep -q FULLSCREEN <<<"$state" && fail "$case $name: full-screen ($state)"
  grep -Eq 'base size: -|resize increment: -' <<<"$hints" &&
    fail "$case $name: a negative base size or resize step in its size hints"
  if [ "$fixed" = fixed ]; then
    local min max
    min=$(grep -o 'minimum size: [0-9]* by [0-9]*' <<<"$hints" | grep -o '[0-9]* by [0-9]*')
    max=$(grep -o 'maximum size: [0-9]* by [0-9]*' <<<"$hints" | grep -o '[0-9]* by [0-9]*')
    [ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" = "$w by $h" ] ||
      fail "$case $name: size hints not fixed at ${w}x${h} (minimum '$min', maximum '$max')"
    grep -q 'resize increment' <<<"$hints" &&
      fail "$case $name: a resize step in the hints of a window of fixed size"
  fi
  return 0
}

# check_beside CASE NAME: the window whose frame check_window found last lies clear of
# the main window's frame (main_frame) when the work area has room for it on the
# main window's left or right.
check_beside() {
  local case=$1 name=$2
  local mx=${main_frame[0]} my=${main_frame[1]} mw=${main_frame[2]} mh=${main_frame[3]}
  local fx=${frame[0]} fy=${frame[1]} fw=${frame[2]} fh=${frame[3]}
  [ $((wx + ww - mx - mw)) -ge "$fw" ] || [ $((mx - wx)) -ge "$fw" ] || return 0
  if [ "$fx" -lt $((mx + mw)) ] && [ $((fx + fw)) -gt "$mx" ] &&
    [ "$fy" -lt $((my + mh)) ] && [ $((fy + fh)) -gt "$my" ]; then
    fail "$case $name: frame ${fw}x${fh}+${fx}+${fy} over the main window's ${mw}x${mh}+${mx}+${my}"
  fi
  return 0
}

# menu_choose MAIN KEYS...: opens the ファイル menu of the main window and types KEYS.
menu_choose() {
  local main=$1 height menu_height
  shift
  height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
  # The client area under the menu bar is 72 pixels high at 1x.
  menu_height=$((height - 72 * factor_x100 / 100))
  [ "$menu_height" -gt 4 ] || menu_height=8
  xdotool mousemove --window "$main" $((12 * factor_x100 / 100)) $((menu_height / 2)) click 1
  sleep 0.5
  xdotool key --delay 100 "$@"
}

# own_window PID TITLE [NOT_ID]: waits up to 20 s for a visible window of process PID
# whose title matches the extended regular expression TITLE, other than NOT_ID, and
# prints its id.
own_window() {
  local pid=$1 title=$2 not=${3:-} id _
  for _ in $(seq 200); do
    for id in $(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null); do
      [ "$id" = "$not" ] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

window_close() { # window_close ID: closes it as its close box does, and waits
  local _
  xdotool windowactivate "$1" 2>/dev/null
  sleep 0.2
  xdotool key alt+F4
  for _ in $(seq 50); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
}

# opened_check CASE NAME TITLE KIND PLACE KEYS...: chooses the entry of the ファイル
# menu that KEYS reach in the main window of process $app ($main), then checks the
# window of the program titled TITLE (an extended regular expression) as
# check_window does for KIND (fixed or any) and, when PLACE is beside, that it lies
# beside the main window; then closes it.
opened_check() {
  local case=$1 name=$2 title=$3 kind=$4 place=$5 window
  shift 5
  menu_choose "$main" "$@"
  if window=$(own_window "$app" "$title" "$main"); then
    check_window "$case" "$name" "$window" "$kind"
    [ "$place" != beside ] || check_beside "$case" "$name"
    window_close "$window"
  else
    fail "$case: the $name did not open"
  fi
}

# run_case MANAGER SCREEN DPI SCALE
run_case() {
  local manager=$1 screen=$2 dpi=$3 scale=$4
  local case="$manager ${screen} dpi $dpi --scale $scale"
  echo "---- $case"
  xvfb_session "${screen}x24" || { fail "$case: could not start Xvfb"; return; }
  local server=$xvfb_pid
  echo "Xft.dpi: $dpi" | xrdb -merge
  if ! manager_start "$manager"; then
    fail "$case: $manager did not start"
    return
  fi
  local manager_pid=${pids[-1]} bus_pid=""
  [ "$manager" != xfwm4 ] || bus_pid=${pids[-2]}
  read -r wx wy ww wh _ <<<"$(xprop -root _NET_WORKAREA 2>/dev/null | numbers)"
  if [ -z "${wh:-}" ]; then
    wx=0 wy=0 ww=${screen%x*} wh=${screen#*x}
  fi
  # Pixels per 1x pixel: the scale times Qt's own factor for the screen's DPI.
  factor_x100=$(awk -v s="$scale" -v d="$dpi" 'BEGIN { printf "%d", s * (d >= 144 ? d / 96 : 1) * 100 }')

  local log="$logs/$manager-${screen}-$dpi-$scale"
  # A file that cannot be read: the warning box over the main window.
  "$program" --scale "$scale" "no such file.pmr" >"$log-warning.log" 2>&1 &
  local app=$!
  pids+=("$app")
  local box main
  if box=$(own_window "$app" "^設定呼出\$"); then
    check_window "$case" "warning box" "$box" any
    xdotool key --window "$box" Return
  else
    fail "$case: no warning box"
  fi
  if main=$(own_window "$app" "^VEXEL\$"); then
    check_window "$case" "main window" "$main" any
    local main_frame=("${frame[@]}")
    opened_check "$case" "settings dialog" "^設定\$" fixed any Down Return
    opened_check "$case" "version window" "^バージョン情報\$" fixed any Right Up Return
    opened_check "$case" "help window" "^VEXEL ヘルプ\$" any beside Right Up Up Return
    opened_check "$case" "statistics window" "^統計\$" any beside Down Down Return
    opened_check "$case" "open-file dialog" . any any Down Down Down Return
  else
    fail "$case: no main window"
  fi
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  kill "$manager_pid" 2>/dev/null
  wait "$manager_pid" 2>/dev/null
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
}

cases=(
  "1280x800 96 1"
  "1280x800 96 2"
  "1280x800 96 3"
  "2560x1600 192 1"
  "1366x768 144 1"
)
# Each window manager on X servers of its own, all three at once: the cases of one
# manager run one after another, and their report is printed whole, in order.
manager_cases() { # manager_cases MANAGER: exits with the number of failures
  local manager=$1 row rows
  pids=()
  trap pids_stop EXIT
  failures=0
  rows=("${cases[@]}")
  [ "$manager" != xfwm4 ] || rows=("${cases[0]}" "${cases[3]}")
  for row in "${rows[@]}"; do
    # shellcheck disable=SC2086 # three words
    run_case "$manager" $row
  done
  exit "$failures"
}
runners=()
for manager in "${managers[@]}"; do
  (manager_cases "$manager") >"$work/report-$manager" 2>&1 &
  runners+=($!)
done
for i in "${!managers[@]}"; do
  wait "${runners[i]}"
  failures=$((failures + $?))
  cat "$work/report-${managers[i]}"
done

# Wayland, under weston's headless back end: the compositor alone knows where a
# window is (a Wayland client is never told), and nothing can press the program's
# menus from outside it, so what is checked is what the program decides there: that
# it starts, and that its main window and the warning box of a file that cannot be
# read open with titles, each no larger than the output, at --scale 1 and 3. The
# client side of the conversation (WAYLAND_DEBUG) gives the surfaces and buffers.
wayland_case() { # wayland_case SCALE
  local scale=$1 case="weston 1280x800 --scale $1" log
  echo "---- $case"
  log="$logs/weston-$scale"
  (
    unset DISPLAY
    export WAYLAND_DISPLAY=$wayland_socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1
    timeout 5 "$program" --scale "$scale" "no such file.pmr" >"$log.log" 2>&1
  )
  if grep -q 'Could not find the Qt platform plugin "wayland"' "$log.log"; then
    skip "$case: Qt's Wayland platform plugin (qt6-wayland) is not installed"
    return
  fi
  /usr/bin/python3 - "$log.log" 1280 800 "$case" <<'PYTHON' || failures=$((failures + 1))
import re, sys
log, width, height, case = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
xdg_surface, toplevel, title, buffer, shown = {}, {}, {}, {}, {}
for line in open(log, errors="replace"):
    if m := re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)", line):
        xdg_surface[m[1]] = m[2]
    elif m := re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", line):
        toplevel[m[2]] = xdg_surface[m[1]]
    elif m := re.search(r"xdg_toplevel@(\d+)\.set_title\(\"(.*)\"\)", line):
        title[toplevel[m[1]]] = m[2]
    elif m := re.search(r"create_buffer\(new id wl_buffer@(\d+), \d+, (\d+), (\d+),", line):
        buffer[m[1]] = (int(m[2]), int(m[3]))
    elif m := re.search(r"wl_surface@(\d+)\.attach\(wl_buffer@(\d+),", line):
        if m[2] in buffer:
            shown[m[1]] = buffer[m[2]]
failed = False
for wanted in ("VEXEL", "設定呼出"):
    surfaces = [s for s, t in title.items() if t == wanted and s in shown]
    if not surfaces:
        print(f"FAIL {case}: no window titled {wanted} was shown")
        failed = True
        continue
    w, h = shown[surfaces[-1]]
    print(f"  {case} {wanted}: {w}x{h}, decorations included")
    if w > width or h > height:
        print(f"FAIL {case} {wanted}: {w}x{h} larger than the output {width}x{height}")
        failed = True
sys.exit(1 if failed else 0)
PYTHON
}

wayland_socket=""
if ! command -v weston >/dev/null; then
  skip "weston: weston is not installed"
else
  mkdir -p -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  wayland_socket=vexel-screen-fit
  weston --backend=headless-backend.so --socket="$wayland_socket" --width=1280 --height=800 \
    --idle-time=0 >"$logs/weston.log" 2>&1 &
  pids+=($!)
  if wait_for 10 test -S "$XDG_RUNTIME_DIR/$wayland_socket"; then
    wayland_case 1
    wayland_case 3
  else
    fail "weston did not start (see weston.log)"
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
if [ "$skipped" -gt 0 ]; then
  echo "the rest passed; $skipped parts not checked (the SKIP lines above)"
  exit "$test_skipped"
fi
echo PASS
