// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

class QLabel;

// The layout font of the dialog's keys and read-outs, without text shaping.
QFont readout_font(qreal point_size);

// The width of a read-out's or a swatch's single border, grown with the windows.
int frame_line_width();

// The dialog's read-outs (the interval display and every value and percentage
// label): a white box with a single sunken border and centred text in the
// Japanese Gothic face at point_size. Its text and both edges of its border show
// on the white under any desktop palette.
void style_readout(QLabel& label, qreal point_size);
