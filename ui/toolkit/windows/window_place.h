// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QSize>
#include <QtGlobal>

class QScreen;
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

// The same for a window not built yet, on screen, within a frame of the given size.
qreal window_scale_fitting(QSize client_twips, const QScreen* screen, QMargins frame, qreal scale);

// The screen a first window opens on: the one under the pointer, where the user
// looks as the program starts, else the primary screen.
QScreen* window_start_screen();

// Puts a first window, not shown yet, on screen: in the middle of its available
// area when there are several screens; with one, where the window manager puts it.
void window_start_place(QWidget& window, QScreen* screen);

// Moves window so that its frame lies inside the available area of the screen
// that over is on, centred over over's window when given; a window that may be
// resized is first made small enough for that area.
void window_inside_place(QWidget& window, const QWidget* over);

// Moves window beside the main window near, not over it: to its right when the
// available area of near's screen has room there, else to its left, its top level
// with near's where it fits; with room on neither side, leaves the place to the
// window manager. A window larger than that area is first made small enough.
void window_beside_place(QWidget& window, const QWidget& near);
