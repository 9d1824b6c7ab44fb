#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Takes the README's screenshots: the main window (after one short roll), the
# settings dialog, the version window and the statistics window (compared with an
# ordinary die), each with its title bar, saved to docs/screenshots/*.png.
#
# The program runs on its own Xvfb display with JWM as window manager, so the
# pictures show the captions and the window icon as a desktop does; JWM follows
# the buttons each window asks for, so the fixed windows show only a close box.
#
# START/STOP and the menus are driven with the mouse and the keyboard at the places
# that scripts/lib/windows.sh gives.
#
# Usage: LANGUAGE=ja scripts/screenshots.sh
#                                          (builds in build/) the windows in
#                                          Japanese, as the environment asks for
#                                          the language (in the C locale, English)
#        BUILD_DIR=other scripts/screenshots.sh
#        SCALE=2 scripts/screenshots.sh    --scale 2 on a screen twice as large;
#                                          the files end in _2x
#        SCHEME=darker scripts/screenshots.sh
#                                          under qt6ct's "darker" colour scheme and
#                                          a 12 pt desktop font, as a dark desktop
#                                          shows the program, with the dice loaded
#                                          to come up on white, yellow and light
#                                          blue; the files end in _dark
#        LANGUAGE=en scripts/screenshots.sh (or LANG=en_US.UTF-8): the windows in
#                                          English; the files end in _en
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
# The language the program speaks in this environment, as its --help shows it.
if env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q '^Usage:'; then
  suffix=${suffix}_en settings_title=Settings version_title="About Vexel"
  statistics_title=Statistics
else
  settings_title=設定 version_title=バージョン情報 statistics_title=統計
fi

source scripts/lib/processes.sh
source scripts/lib/xvfb.sh
source scripts/lib/windows.sh
cleanup_on_exit --work
# The program keeps its statistics, and remembers the folder of the settings file it
# loads, here in this run's folder rather than the user's.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work
# A display of our own, on a free number.
xvfb_session $((1024 * scale))x$((768 * scale))x24 || exit 1
if [ "$scheme" = darker ]; then
  # qt6ct's own settings in a folder of this run, not the user's.
  theme_home=$work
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
else
  # Die 1 loaded, showing 1 a quarter of the time rather than a sixth, so that the
  # statistics window has a number of rolls to tell an ordinary die's watcher.
  settings_file=$work/loaded.pmr
  printf '%s\r\n' 3,50 0,0,0 50,50,50 30,50,50 30,50,50 30,50,50 30,50,50 30,50,50 0,0,0 \
    0,0,0 0,0,0 50,50,50 0,0,0 0,0,0 0,0,0 0,0,0 0,0,0 0,0,0 0,0,0 >"$settings_file"
fi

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
  local file=$out/$2$suffix.png
  import -frame -window "$1" "$file.tmp.png"
  convert "$file.tmp.png" -strip -define png:exclude-chunks=date,time "$file"
  rm "$file.tmp.png"
  echo "$file"
}

mkdir -p "$out"
# The click places of scripts/lib/windows.sh are at --scale 1.
window_scale=$scale
# A fixed seed, so that every picture shows the same rolls and counts.
run_in_background /dev/null "$program" --scale "$scale" --seed 20000402 ${settings_file:+"$settings_file"}
main=$(wait_window VEXEL)

# START, a short roll, STOP: the dice show digits and colours.
main_window_press_start "$main"
sleep 0.6
main_window_press_start "$main"
sleep 0.3
shoot "$main" main_window

main_window_choose "$main" settings
settings=$(wait_window "$settings_title")
shoot "$settings" settings_dialog
xdotool windowactivate --sync "$settings" key alt+F4
wait_until "the settings dialog to close" window_gone "$settings_title"

main_window_choose "$main" version
version=$(wait_window "$version_title")
shoot "$version" version_window
xdotool windowactivate --sync "$version" key Return
wait_until "the version window to close" window_gone "$version_title"

# The statistics after some seconds more of rolling, for counts that tell something.
main_window_press_start "$main"
sleep 4
main_window_press_start "$main"
sleep 0.3
main_window_choose "$main" statistics
statistics=$(wait_window "$statistics_title")
# Compared with an ordinary die, which shows how many rolls would give the loading away.
xdotool windowactivate --sync "$statistics" key alt+c Down
sleep 1.5
shoot "$statistics" statistics_window
xdotool windowactivate --sync "$statistics" key Escape
wait_until "the statistics window to close" window_gone "$statistics_title"
