// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QtGlobal>

// Layouts are designed in twips (1/1440 inch). Qt works in device-independent
// pixels and scales those for high-DPI screens itself, so 15 twips are one pixel
// at the program's own size.
//
// The scale enlarges every window N times through this conversion (and the fonts,
// see display_scale.h), not through Qt's QT_SCALE_FACTOR: under that, Qt 6.4
// reports unscaled positions and sizes to screen readers and magnifiers while it
// draws scaled ones. Set it before the first window is built; it is 1 until then.
void twips_scale_set(qreal scale);
qreal twips_scale();

// Pixels for t twips at the current scale, rounded to the nearest pixel.
int twips(int t);

QRect twips_rect(int left, int top, int width, int height);
