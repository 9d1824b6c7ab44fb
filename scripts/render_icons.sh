#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Renders the program's icon from its SVG source into the PNGs the repository
# carries (ui/toolkit/windows/icons/vexel-<size>.png). The build only uses the committed
# PNGs, so this runs only after the SVG changes. Needs librsvg2-bin and
# imagemagick, which `scripts/deps.sh icons` installs.
#
# The 32 px picture is the one the windows show: it is reduced to 16 colours
# with one-bit transparency, like a classic 4-bit icon. The other sizes keep
# full colour and anti-aliasing.
set -euo pipefail
cd "$(dirname "$0")/.."
icons=ui/toolkit/windows/icons
svg=$icons/vexel.svg

scripts/deps.sh icons
convert=/usr/bin/convert

# Strip timestamps and other text chunks so that re-rendering an unchanged SVG
# gives byte-identical files.
png_clean=(-strip -define png:exclude-chunks=date,time)

for size in 16 48 128 256; do
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/vexel-$size.tmp.png"
  $convert "$icons/vexel-$size.tmp.png" "${png_clean[@]}" "PNG32:$icons/vexel-$size.png"
  rm "$icons/vexel-$size.tmp.png"
done

rsvg-convert -w 32 -h 32 "$svg" -o "$icons/vexel-32.tmp.png"
# Opaque where at least half covered, then at most 15 colours plus the one
# transparent entry, without dithering so flat areas stay flat.
$convert "$icons/vexel-32.tmp.png" \
  -channel A -threshold 50% +channel \
  +dither -colors 15 \
  "${png_clean[@]}" -define png:bit-depth=4 -define png:color-type=3 \
  "PNG8:$icons/vexel-32.png"
rm "$icons/vexel-32.tmp.png"

$convert "$icons/vexel-32.png" -format '%wx%h, %k colours\n' info:
