// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>

// How far apart two colours read, as WCAG 2 defines it: from 1 (the same relative
// luminance) to 21 (black on white). WCAG asks 3:1 of large text (18 pt and more)
// and of the parts of a control that must be seen, 4.5:1 of normal text. Worked out
// here again rather than taken from the program, so that a fault in its own
// reckoning cannot hide itself.
qreal contrast(const QColor& first, const QColor& second);

// The colour that most pixels of area (the whole image when empty) have: the
// field that a text or a mark lies on.
QColor commonest_color(const QImage& image, QRect area = {});

// The contrast of the pixel of area that stands out most from field: for a text,
// that of its strokes' cores, whose pixels are all ink.
qreal strongest_contrast(const QImage& image, const QColor& field, QRect area = {});

// How many pixels of two pictures of the same size stand at least ratio apart.
int pixels_changed(const QImage& before, const QImage& after, qreal ratio);

// The dark colour schemes that qt6ct, the usual theme tool for Qt 6 outside KDE,
// ships. "darker": white text on dark grey windows and fields, and the shadow role
// light. "waves": light grey text on dark blue.
QPalette darker_scheme();
QPalette waves_scheme();
