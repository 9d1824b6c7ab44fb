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

// A colour for the lines that outline a control (group frames, slider ticks, option
// rings) or draw a figure, that shows on the window at 3:1 or more, as WCAG asks of
// what must be seen: the window's text colour, softened towards the window only as far
// as that allows. Fusion's own greys, the window's colour darkened, are barely there
// on a dark window and under 3:1 on a light one.
QColor outline_color(const QPalette& palette);

// The selection colour, for marks that must stand apart from the outlines, moved
// towards the window's text as far as it takes to show on the window at 3:1.
QColor mark_color(const QPalette& palette);
