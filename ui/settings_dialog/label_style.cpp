// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "label_style.h"

#include "japanese_font.h"

#include <QLabel>

QFont gothic_font(qreal point_size)
{
    QFont font = japanese_font(point_size);
    // Digits need no shaping; skipping it makes the dialog's ~160 read-outs paint
    // markedly faster.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void style_readout(QLabel& label, qreal point_size)
{
    label.setFont(gothic_font(point_size));
    label.setAlignment(Qt::AlignCenter);
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setLineWidth(1);
    // White in every colour group: a greyed-out read-out keeps its white box and
    // only its text turns grey.
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}
