#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, skipping
# those already present. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n qt6-l10n-tools
  libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-noto-cjk
  xvfb xauth x11-utils xdotool
  dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher libglib2.0-bin dconf-gsettings-backend gsettings-desktop-schemas procps
  clang libclang-rt-14-dev
  desktop-file-utils appstream
)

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
