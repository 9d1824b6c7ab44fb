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
# START/STOP and the menus are driven with the mouse and the keyboard at the places
# that scripts/lib/windows.sh gives.
#
# Usage: scripts/screenshots.sh            (builds in build/)
#        BUILD_DIR=other scripts/screenshots.sh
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

source scripts/lib/processes.sh
source scripts/lib/xvfb.sh
source scripts/lib/windows.sh
cleanup_on_exit
# A display of our own, on a free number.
xvfb_session 1024x768x24 || exit 1

# wait_until <what> <command...>: up to 20 s, or says what it waited for.
wait_until() { wait_for 20 "${@:2}" || { echo "timed out waiting for $1" >&2; return 1; }; }
wm_running() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }
run_in_background /dev/null jwm
wait_until "the window manager" wm_running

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

mkdir -p "$out"
run_in_background /dev/null "$program"
main=$(wait_window VEXEL)

# START, a short roll, STOP: the dice show digits and colours.
main_window_press_start "$main"
sleep 0.6
main_window_press_start "$main"
sleep 0.3
shoot "$main" main_window

main_window_choose "$main" settings
settings=$(wait_window 設定)
shoot "$settings" settings_dialog
xdotool windowactivate --sync "$settings" key alt+F4
wait_until "the settings dialog to close" window_gone 設定

main_window_choose "$main" version
version=$(wait_window バージョン情報)
shoot "$version" version_window
xdotool windowactivate --sync "$version" key Return
wait_until "the version window to close" window_gone バージョン情報
