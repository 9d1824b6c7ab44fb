// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPixmap>
#include <QtGlobal>

// Shows every window scale times its design size (the --scale option): the twips
// conversion, the design fonts, the application's default fonts and the style's
// sizes all grow together. Call once, after the application object exists and
// before the first window is built. A scale of 1 changes no size and no font.
void display_scale_apply(qreal scale);

// picture as large as the windows are scaled, its pixels repeated rather than
// blurred, so a small icon keeps its sharp look.
QPixmap scaled_picture(const QPixmap& picture);
