// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

class QPalette;

// The colour a die shows for palette index 0..7, wherever a window paints one (the
// dice, the settings dialog's swatches, the statistics). Colour 0, the standard
// colour, has no colour of its own: it is the window background of the palette
// given, so it follows the desktop's colour scheme.
QColor die_color(int index, const QPalette& window_palette);
