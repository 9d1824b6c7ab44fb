// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>

// How far apart two colours read, as WCAG 2 measures it: from 1 (the same
// lightness) to 21 (black on white).
qreal contrast_ratio(const QColor& first, const QColor& second);

// The colour to write on field: text itself where it reads well there, otherwise
// black or white, whichever stands out more. Reading well is reading at least as
// well as black on the palette's pure blue, the weakest pair of the standard light
// colours.
QColor readable_text(const QColor& text, const QColor& field);

// palette for a control whose background the program fixes to field, in every
// colour group: its text reads on it (a disabled text stays fainter, but is never
// lost), and both edges of a sunken frame show against it.
QPalette field_palette(QPalette palette, const QColor& field);
