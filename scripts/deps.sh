#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages that building, running, testing and measuring need,
# skipping those already present. Uses sudo when not run as root.
#
#   scripts/deps.sh                 what scripts/run.sh, scripts/test.sh, bench/,
#                                   scripts/soak.sh, fuzz.sh and format.sh need
#   scripts/deps.sh screenshots     that, and what scripts/screenshots.sh needs
#   scripts/deps.sh icons           that, and what scripts/render_icons.sh needs
#   scripts/deps.sh --list [GROUP]  prints the packages instead of installing them
#
# The test command's command guard (scripts/lib/command_guard.sh) reads this list:
# a test that calls a command of any other package fails, naming it.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config libfontconfig-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  # lrelease, which builds the English texts, and lupdate (translations/CMakeLists.txt)
  qt6-l10n-tools
  libgtest-dev libbenchmark-dev
  # the statistics kept across runs (store/)
  libsqlite3-dev
  clang libclang-rt-14-dev
  # the analysers in the test command: clang-tidy (scripts/tidy.sh) and clazy, the
  # plugin the sanitizer build compiles with (cmake/Clazy.cmake)
  clang-tidy clazy
  # bench/report.sh measures the command-line rolls against numpy's weighted draw
  python3-numpy
  # the formatting rule (scripts/format.sh)
  clang-format
  # the program's Japanese captions
  fonts-ipafont-gothic fonts-noto-cjk
  # tests and benchmarks on a private X server, read over AT-SPI
  xvfb xauth x11-utils xdotool
  # windows inside the screen under real window managers, at a desktop DPI (xrdb),
  # and under a Wayland compositor with Qt's Wayland platform plugin
  jwm openbox xfwm4 x11-xserver-utils weston qt6-wayland
  dbus at-spi2-core python3-pyatspi
  # the screen reader test: Orca, its speech server and the desktop settings it reads
  orca speech-dispatcher dconf-gsettings-backend gsettings-desktop-schemas procps
  # install tests: the desktop entry, file type, man page and package
  desktop-file-utils appstream shared-mime-info libglib2.0-bin libxml2-utils man-db lintian file
)
case "${1:-}" in
  --list) list=1; group=${2:-} ;;
  *) list=0; group=${1:-} ;;
esac
case "$group" in
  "") ;;
  screenshots) packages+=(imagemagick jwm qt6ct) ;;
  icons) packages+=(librsvg2-bin imagemagick) ;;
  *) echo "deps.sh: unknown group '$group'" >&2; exit 2 ;;
esac
if [ "$list" -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
