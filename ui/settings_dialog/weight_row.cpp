// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/settings_dialog/weight_row.h"

#include "engine/dice_settings.h"
#include "ui/settings_dialog/label_style.h"
#include "ui/toolkit/accessibility/spoken_value.h"
#include "ui/toolkit/look/die_colors.h"
#include "ui/toolkit/look/field_colors.h"
#include "ui/toolkit/look/twips.h"
#include "ui/toolkit/texts/color_names.h"

#include <QLabel>
#include <QScrollBar>
#include <QSlider>

namespace
{

// Every control of a new row starts at this weight; the opening then sets the
// stored weights over it.
constexpr int starting_weight = 50;
constexpr qreal key_point_size = 11.25;
constexpr qreal readout_point_size = 9.75;

QRect cell(int left, int index, int width)
{
    constexpr int first_top = 480;
    constexpr int pitch = 240;
    constexpr int height = 255;
    const int top = first_top + pitch * index;
    return twips_rect(left, top, width, height);
}

QString row_name(WeightKind kind, int index)
{
    if (kind == WeightKind::face)
        return WeightRow::tr("０１２３４５６７８９", "the keys of faces 0 to 9, one character each")
            .mid(index, 1);
    // A colour row's key shows no text, so the row is called after its colour.
    return color_name(index);
}

QLabel* face_key(QWidget* frame, int index)
{
    auto* const key = new QLabel(row_name(WeightKind::face, index), frame);
    key->setFont(readout_font(key_point_size));
    key->setAlignment(Qt::AlignCenter);
    return key;
}

QLabel* color_key(QWidget* frame, int index)
{
    auto* const key = new QLabel(frame);
    key->setFont(readout_font(key_point_size));
    key->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    key->setLineWidth(frame_line_width());
    key->setAutoFillBackground(true);
    key->setPalette(field_palette(key->palette(), die_color(index, frame->palette())));
    key->setAccessibleName(row_name(WeightKind::color, index));
    return key;
}

SpokenSlider* coarse_slider(QWidget* frame)
{
    auto* const slider = new SpokenSlider(Qt::Horizontal, frame);
    slider->setRange(0, vexel::weight_max);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setValue(starting_weight);
    return slider;
}

SpokenScrollBar* fine_scroll_bar(QWidget* frame)
{
    auto* const bar = new SpokenScrollBar(Qt::Horizontal, frame);
    bar->setRange(0, vexel::weight_max);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(starting_weight);
    // Scroll bars take no focus in Qt by default; this one is a control of its
    // own and must be reachable from the keyboard.
    bar->setFocusPolicy(Qt::StrongFocus);
    // Qt turns a scroll bar's keys and wheel round, as for scrolling a page; this one
    // holds a weight, and Right, Up and the wheel up raise it as on the slider.
    bar->setInvertedControls(false);
    return bar;
}

QLabel* readout(QWidget* frame, const QString& text)
{
    auto* const label = new QLabel(text, frame);
    style_readout(*label, readout_point_size);
    return label;
}

} // namespace

WeightRow::WeightRow(QWidget* frame, int die, WeightKind kind, int index)
    : key_(kind == WeightKind::face ? face_key(frame, index) : color_key(frame, index)),
      slider_(coarse_slider(frame)), fine_(fine_scroll_bar(frame)),
      value_(readout(frame, QString::number(starting_weight))),
      share_(readout(frame, QStringLiteral("10.0")))
{
    const QString stem = weight_table_stem(die, kind);
    key_->setObjectName(element_name(stem + QStringLiteral("_key"), index));
    slider_->setObjectName(element_name(stem + QStringLiteral("_slider"), index));
    fine_->setObjectName(element_name(stem + QStringLiteral("_fine"), index));
    value_->setObjectName(element_name(stem + QStringLiteral("_value"), index));
    share_->setObjectName(element_name(stem + QStringLiteral("_share"), index));

    key_->setGeometry(cell(120, index, 255));
    slider_->setGeometry(cell(360, index, 1575));
    fine_->setGeometry(cell(1920, index, 495));
    value_->setGeometry(cell(2520, index, 615));
    share_->setGeometry(cell(3120, index, 615));

    // A screen reader names a die as the main window does, not by the frame's
    // caption, and a digit as a plain number.
    const QString name = kind == WeightKind::face
                             ? tr("ダイス%1の目 %2").arg(die).arg(index)
                             : tr("ダイス%1の色 %2").arg(die).arg(row_name(kind, index));
    slider_->setAccessibleName(name);
    fine_->setAccessibleName(tr("%1 微調整").arg(name));
    // The read-outs are read as the text they show; the description says whose.
    value_->setAccessibleDescription(tr("%1 設定値").arg(name));
    share_->setAccessibleDescription(tr("%1 確率").arg(name));
}

void WeightRow::set_enabled(bool enabled) const
{
    key_->setEnabled(enabled);
    slider_->setEnabled(enabled);
    fine_->setEnabled(enabled);
    value_->setEnabled(enabled);
    share_->setEnabled(enabled);
}
