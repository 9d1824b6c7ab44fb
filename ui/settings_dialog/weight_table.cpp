// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/settings_dialog/weight_table.h"

#include "engine/dice_settings.h"
#include "ui/settings_dialog/share_speech.h"
#include "ui/toolkit/accessibility/spoken_value.h"
#include "ui/toolkit/look/twips.h"

#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <array>

namespace
{

constexpr int frame_width = 3855;

QRect frame_rect(int die, WeightKind kind)
{
    constexpr std::array<int, 3> lefts = {120, 4080, 8040};
    const int left = lefts.at(static_cast<std::size_t>(die - 1));
    return kind == WeightKind::face ? twips_rect(left, 1200, frame_width, 3015)
                                    : twips_rect(left, 4320, frame_width, 2535);
}

// The share is worked out in double, kept as a float, and only then rounded to
// a tenth for display.
QString share_text(int weight, int total)
{
    const auto share =
        static_cast<float>(static_cast<double>(weight) / static_cast<double>(total) * 100.0);
    return QString::number(static_cast<double>(share), 'f', 1);
}

} // namespace

WeightTable::WeightTable(int die, WeightKind kind, QWidget* dialog)
    : TableFrame(weight_table_caption(die, kind), dialog)
{
    setObjectName(weight_table_stem(die, kind));
    setGeometry(frame_rect(die, kind));

    const int count = weight_row_count(kind);
    rows_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const WeightRow& row = rows_.emplace_back(this, die, kind, i);
        table_row_append(
            {row.key(), row.slider(), row.fine_bar(), row.value_label(), row.share_label()});
        // Both controls of the row are described by its share, as its 確率 column shows it.
        const Describe describe = [share = row.share_label()] {
            return share_description(share->text());
        };
        row.slider()->describe = describe;
        row.fine_bar()->describe = describe;
        connect(row.slider(), &QSlider::valueChanged, this,
                [this, i](int weight) { row_changed(i, weight); });
        connect(row.fine_bar(), &QScrollBar::valueChanged, this,
                [this, i](int weight) { row_changed(i, weight); });
    }
    headers_create(dialog, die, kind);
}

void WeightTable::headers_create(QWidget* dialog, int die, WeightKind kind)
{
    // The headers belong to the frame's grid but are children of the dialog laid
    // over the frame: a disabled Qt widget greys every descendant, and the
    // headers must keep reading normally while a die is switched off.
    struct header {
        const char* text;
        const char* name;
        int column;
        int left;
        int width;
    };
    // Each reaches a little past its column where the next one leaves room (over the
    // slider's end, to the frame's edge), for the longer English words.
    constexpr std::array<header, 3> headers = {
        header{QT_TR_NOOP("微調整"), "_fine_header", 2, 1620, 900},
        header{QT_TR_NOOP("設定値"), "_value_header", 3, 2520, 630},
        header{QT_TR_NOOP("確率"), "_share_header", 4, 3150, 705}};
    for (const header& h : headers) {
        auto* const label = new QLabel(tr(h.text), dialog);
        label->setObjectName(weight_table_stem(die, kind) + QLatin1String(h.name));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(
            QRect(pos() + QPoint(twips(h.left), twips(240)), QSize(twips(h.width), twips(255))));
        column_header_set(h.column, label);
    }
}

std::int16_t WeightTable::weight(int row) const
{
    return static_cast<std::int16_t>(at(row).slider()->value());
}

void WeightTable::weight_set(int row, std::int16_t weight) const
{
    at(row).slider()->setValue(weight);
}

void WeightTable::weight_show(int row, std::int16_t weight) const
{
    weight_set(row, weight);
    at(row).value_label()->setNum(weight);
}

bool WeightTable::all_zero() const
{
    std::array<std::int16_t, vexel::face_count> weights{};
    for (int r = 0; r < row_count(); ++r)
        weights.at(static_cast<std::size_t>(r)) = weight(r);
    return vexel::weights_all_zero(std::span(weights).first(rows_.size()));
}

void WeightTable::shares_show() const
{
    int total = 0;
    for (const WeightRow& row : rows_)
        total += row.slider()->value();
    for (const WeightRow& row : rows_)
        row.share_label()->setText(share_text(row.slider()->value(), total));
}

void WeightTable::set_rows_enabled(bool enabled) const
{
    for (const WeightRow& row : rows_)
        row.set_enabled(enabled);
}

void WeightTable::focus_chain_append(std::vector<QWidget*>& chain) const
{
    for (const WeightRow& row : rows_) {
        chain.push_back(row.slider());
        chain.push_back(row.fine_bar());
    }
}

// Runs for a move of either control of the row: the slider and the fine bar are
// two handles on one weight. weight is the moved control's value when it moved; by
// the time the first setValue returns, nested changes may have moved on, so from
// then on the slider's value is the one that counts.
void WeightTable::row_changed(int row, int weight) const
{
    const WeightRow& changed = at(row);
    changed.slider()->setValue(weight);
    changed.fine_bar()->setValue(changed.slider()->value());
    if (all_zero())
        changed.slider()->setValue(1);
    changed.value_label()->setNum(changed.slider()->value());
    shares_show();
    // A change from the program (opening, standard settings) is not the user's: the
    // keyboard is elsewhere then.
    if (changed.slider()->hasFocus() || changed.fine_bar()->hasFocus())
        emit announcement_requested(
            share_speech(changed.slider()->value(), changed.share_label()->text()));
}
