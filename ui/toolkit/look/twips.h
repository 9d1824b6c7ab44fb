// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QtGlobal>

// Layouts are given in twips (1/1440 inch). Qt works in device-independent
// pixels and scales those for high-DPI screens itself, so 15 twips are one pixel
// at the program's own size.
inline constexpr int twips_per_pixel = 15;
//
// The scale enlarges every window N times through this conversion (and the fonts,
// see display_scale.h), not through Qt's QT_SCALE_FACTOR: under that, Qt 6.4
// reports unscaled positions and sizes to screen readers and magnifiers while it
// draws scaled ones. Set it before the first window is built; it is 1 until then.
void twips_scale_set(qreal factor);
// The scale in force: the program's, or that of the window being built (below).
qreal twips_scale();

// While one lives, twips() and the layout fonts convert at another scale: a window
// that would not fit its screen at the program's scale is built under one, at the
// largest scale that fits (window_scale_fitting in window_place.h).
class TwipsScaleScope
{
  public:
    explicit TwipsScaleScope(qreal factor);
    ~TwipsScaleScope();
    TwipsScaleScope(const TwipsScaleScope&) = delete;
    TwipsScaleScope& operator=(const TwipsScaleScope&) = delete;

  private:
    const qreal previous_;
};

// Pixels for t twips at the current scale, rounded to the nearest pixel.
int twips(int t);

QRect twips_rect(int left, int top, int width, int height);
