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
#        LANGUAGE=en scripts/screenshots.sh (or LANG=en_US.UTF-8): the windows in
#                                           English, saved as *_en.png
# Needs, beyond what the tests need: imagemagick (import, convert) and jwm, which
# `scripts/deps.sh screenshots` installs.
set -euo pipefail
cd "$(dirname "$0")/.."
root_dir=$PWD
build=${BUILD_DIR:-build}
out=docs/screenshots

scripts/deps.sh screenshots

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vexel
program=$root_dir/$build/bin/vexel
# The language the program speaks in this environment, as its --help shows it.
if env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q '^Usage:'; then
  suffix=_en settings_title=Settings version_title="About Vexel"
else
  suffix="" settings_title=設定 version_title=バージョン情報
fi

source scripts/lib/processes.sh
pids=()
trap pids_stop EXIT
# A display of our own, on a free number.
source scripts/lib/xvfb.sh
xvfb_start 1024x768x24 || { echo "could not start Xvfb" >&2; exit 1; }
pids+=("$xvfb_pid")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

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
  import -frame -window "$1" "$out/$2.tmp.png"
  convert "$out/$2.tmp.png" -strip -define png:exclude-chunks=date,time "$out/$2.png"
  rm "$out/$2.tmp.png"
  echo "$out/$2.png"
}
click_at() { # click_at <window id> <x> <y>, relative to the window's client area
  xdotool mousemove --window "$1" "$2" "$3" click 1
}
open_menu() { # open_menu <main window id>: opens "ファイル"
  click_at "$1" 20 10
  sleep 0.3
}

mkdir -p "$out"
"$program" >/dev/null 2>&1 &
pids+=($!)
main=$(wait_window VEXEL)

# START, a short roll, STOP: the dice show digits and colours. The button is
# 20 px above the client area's bottom and 8 px from its left edge.
eval "$(xdotool getwindowgeometry --shell "$main")"
click_at "$main" 68 $((HEIGHT - 20))
sleep 0.6
click_at "$main" 68 $((HEIGHT - 20))
sleep 0.3
shoot "$main" "main_window$suffix"

# ファイル > 設定 (its first entry)
open_menu "$main"
xdotool key Down Return
settings=$(wait_window "$settings_title")
shoot "$settings" "settings_dialog$suffix"
xdotool windowactivate --sync "$settings" key alt+F4
wait_until "the settings dialog to close" bash -c '! xdotool search --onlyvisible --name "^$1\$"' _ "$settings_title"

# ヘルプ > バージョン情報 (its last entry)
open_menu "$main"
xdotool key Right Up Return
version=$(wait_window "$version_title")
shoot "$version" "version_window$suffix"
xdotool windowactivate --sync "$version" key Return
wait_until "the version window to close" bash -c '! xdotool search --onlyvisible --name "^$1\$"' _ "$version_title"
