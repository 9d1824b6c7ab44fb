// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/look/twips.h"

#include <QPixmap>
#include <QtGlobal>

class QWidget;

// Shows every window scale times its usual size (the --scale option): the twips
// conversion, the layout fonts, the application's default fonts and the style's
// sizes all grow together. Call once, after the application object exists and
// before the first window is built. A scale of 1 changes no size and no font.
void display_scale_apply(qreal scale);

// Call before the application object exists. On X11, turns Qt's own high-DPI
// scaling off, for the program to apply the factor Qt would have applied, the
// desktop's Xft.dpi over 96 times QT_SCALE_FACTOR, through its own scale like
// --scale: desktop_scale_read() gives it once the application object exists. Qt's
// scaling gives every window a size hint of base size -2 x -2 and resize step 2,
// which window managers misread (JWM takes a fixed window whose minimum size times
// the step covers the screen for a full-screen one), and its screen-reader extents
// are not scaled. Elsewhere (Wayland, where the compositor scales, or offscreen)
// changes nothing. Returns QT_SCALE_FACTOR's part of the factor (1 where it is not
// set, and elsewhere than on X11).
qreal desktop_scale_take_over();

// After desktop_scale_take_over(), with the application object in place: the whole
// factor on X11, Xft.dpi as Qt's own connection reads it included; 1 elsewhere.
qreal desktop_scale_read();

// picture as large as the windows are scaled, its pixels repeated rather than
// blurred, so a small icon keeps its sharp look.
QPixmap scaled_picture(const QPixmap& picture);

// Gives window, built at scale under a TwipsScaleScope, the application's fonts
// and the style's sizes at that scale rather than at the program's, for every
// control whose font the window did not set itself.
void display_scale_window_adopt(QWidget& window, qreal scale);
