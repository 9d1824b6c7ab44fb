// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/settings_dialog/label_style.h"

#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/field_colors.h"
#include "ui/toolkit/look/twips.h"

#include <QLabel>
#include <algorithm>

QFont readout_font(qreal point_size)
{
    QFont font = layout_font(point_size);
    // Digits need no shaping; skipping it makes the dialog's ~160 read-outs paint
    // markedly faster.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

int frame_line_width()
{
    return std::max(1, qRound(twips_scale()));
}

void style_readout(QLabel& label, qreal point_size)
{
    label.setFont(readout_font(point_size));
    label.setAlignment(Qt::AlignCenter);
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setLineWidth(frame_line_width());
    // White in every colour group: a greyed-out read-out keeps its white box and
    // only its text turns grey. A desktop's light text gives way to black on it.
    label.setPalette(field_palette(label.palette(), Qt::white));
    label.setAutoFillBackground(true);
}
