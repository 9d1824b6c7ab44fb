#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Takes the README's screenshots: the main window (after one short roll), the
# settings dialog and the version window, each with its title bar, saved to
# docs/screenshots/*.png.
#
# The program runs on its own Xvfb display with JWM as window manager, so the
# pictures show the captions and the window icon as a desktop does; JWM follows
# the buttons each window asks for, so the fixed windows show only a close box.
#
# The menus have no access keys, so they are driven the way a mouse user starts
# and a keyboard user goes on: a click on the first menu title ("ファイル") opens
# it, Right moves to "ヘルプ", Down/Up pick an entry and Return chooses it.
# START/STOP is clicked at its place in the window's design layout.
#
# Usage: scripts/screenshots.sh            (builds in build/)
#        BUILD_DIR=other scripts/screenshots.sh
#        SCALE=2 scripts/screenshots.sh    --scale 2 on a screen twice as large;
#                                          the files end in _2x
#        SCHEME=darker scripts/screenshots.sh
#                                          under qt6ct's "darker" colour scheme and
#                                          a 12 pt desktop font, as a dark desktop
#                                          shows the program, with the dice loaded
#                                          to come up on white, yellow and light
#                                          blue; the files end in _dark
# Needs, beyond what the tests need: imagemagick (import, convert), jwm and qt6ct,
# which `scripts/deps.sh screenshots` installs.
set -euo pipefail
cd "$(dirname "$0")/.."
root_dir=$PWD
build=${BUILD_DIR:-build}
out=docs/screenshots
scale=${SCALE:-1}
scheme=${SCHEME:-}
settings_file=""
case "$scale" in
  [1-8]) ;;
  *) echo "SCALE must be a whole number from 1 to 8" >&2; exit 2 ;;
esac
suffix=""
[ "$scale" -eq 1 ] || suffix=_${scale}x
case "$scheme" in
  "") ;;
  darker) suffix=${suffix}_dark ;;
  *) echo "SCHEME must be darker or unset" >&2; exit 2 ;;
esac

scripts/deps.sh screenshots

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vexel
program=$root_dir/$build/bin/vexel

source scripts/lib/processes.sh
pids=()
trap pids_stop EXIT
# A display of our own, on a free number.
source scripts/lib/xvfb.sh
xvfb_start $((1024 * scale))x$((768 * scale))x24 || { echo "could not start Xvfb" >&2; exit 1; }
pids+=("$xvfb_pid")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
if [ "$scheme" = darker ]; then
  # qt6ct's own settings in a folder of this run, not the user's.
  theme_home=$(mktemp -d)
  trap 'pids_stop; rm -rf "$theme_home"' EXIT
  mkdir -p "$theme_home/qt6ct"
  cat >"$theme_home/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="Sans Serif,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
  export XDG_CONFIG_HOME=$theme_home QT_QPA_PLATFORMTHEME=qt6ct
  # Faces 1 to 6 as at start; colour 7 (white) for die 1, 2 (yellow) for die 2 and
  # 4 (light blue) for die 3, where light text would vanish.
  settings_file=$theme_home/light_colours.pmr
  printf '%s\r\n' 3,50 0,0,0 50,50,50 50,50,50 50,50,50 50,50,50 50,50,50 50,50,50 0,0,0 \
    0,0,0 0,0,0 0,0,0 0,0,0 0,100,0 0,0,0 0,0,100 0,0,0 0,0,0 100,0,0 >"$settings_file"
fi

wait_until() { # wait_until <what> <command...>: up to 20 s
  local what=$1 _
  shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  echo "timed out waiting for $what" >&2
  return 1
}
jwm >/dev/null 2>&1 &
pids+=($!)
wait_until "the window manager" bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

wait_window() { # wait_window <title>: prints the window id once it is shown
  local window
  window=$(window_wait "$1") || { echo "timed out waiting for the window \"$1\"" >&2; return 1; }
  sleep 0.5 # let it paint
  echo "$window"
}
shoot() { # shoot <window id> <file>: the window with its frame
  local file=$out/$2$suffix.png
  import -frame -window "$1" "$file.tmp.png"
  convert "$file.tmp.png" -strip -define png:exclude-chunks=date,time "$file"
  rm "$file.tmp.png"
  echo "$file"
}
click_at() { # click_at <window id> <x> <y>, relative to the window's client area, at 1
  xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1
}
open_menu() { # open_menu <main window id>: opens "ファイル"
  click_at "$1" 20 10
  sleep 0.3
}

mkdir -p "$out"
"$program" --scale "$scale" ${settings_file:+"$settings_file"} >/dev/null 2>&1 &
pids+=($!)
main=$(wait_window VEXEL)

# START, a short roll, STOP: the dice show digits and colours. The button is
# 20 px above the client area's bottom and 8 px from its left edge.
eval "$(xdotool getwindowgeometry --shell "$main")"
click_at "$main" 68 $((HEIGHT / scale - 20))
sleep 0.6
click_at "$main" 68 $((HEIGHT / scale - 20))
sleep 0.3
shoot "$main" main_window

# ファイル > 設定 (its first entry)
open_menu "$main"
xdotool key Down Return
settings=$(wait_window 設定)
shoot "$settings" settings_dialog
xdotool windowactivate --sync "$settings" key alt+F4
wait_until "the settings dialog to close" bash -c '! xdotool search --onlyvisible --name "^設定\$"'

# ヘルプ > バージョン情報 (its last entry)
open_menu "$main"
xdotool key Right Up Return
version=$(wait_window バージョン情報)
shoot "$version" version_window
xdotool windowactivate --sync "$version" key Return
wait_until "the version window to close" bash -c '! xdotool search --onlyvisible --name "^バージョン情報\$"'
