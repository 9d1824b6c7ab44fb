// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QSize>
#include <QtGlobal>

class QWidget;

// The frame and title bar the window manager puts around a window, in Qt's pixels:
// those of near's window when it is on screen and framed, otherwise a generous guess
// (a 40-pixel title bar and 8-pixel borders) for a window not yet shown.
QMargins window_frame_estimate(const QWidget* near);

// The largest scale, at most scale, at which a window whose client area is
// client_twips (in twips) fits, title bar and frame included, the available area of
// the screen that near is on (the primary screen when near is null). The client is
// lround(t * scale / 15) pixels wide for t twips, so the answer leaves half a pixel
// for the rounding, and it is floored to 1/100.
qreal window_scale_fitting(QSize client_twips, const QWidget* near, qreal scale);

// Moves window so that its frame lies inside the available area of the screen
// that over is on, centred over over's window when given; a window that may be
// resized is first made small enough for that area.
void window_inside_place(QWidget& window, const QWidget* over);

// Moves window beside the main window near, not over it: to its right when the
// available area of near's screen has room there, else to its left, else as far
// right as fits; always inside that area, its top level with near's where it fits.
void window_beside_place(QWidget& window, const QWidget& near);
