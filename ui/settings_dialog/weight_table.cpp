// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "weight_table.h"

#include "twips.h"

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
QString rate_text(int weight, int total)
{
    const auto share =
        static_cast<float>(static_cast<double>(weight) / static_cast<double>(total) * 100.0);
    return QString::number(static_cast<double>(share), 'f', 1);
}

} // namespace

WeightTable::WeightTable(int die, WeightKind kind, QWidget* dialog)
    : QGroupBox(weight_table_caption(die, kind), dialog), die_(die), kind_(kind)
{
    setObjectName(QStringLiteral("Frame") + weight_table_stem(die, kind));
    setGeometry(frame_rect(die, kind));

    const int count = weight_row_count(kind);
    rows_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const WeightRow& row = rows_.emplace_back(this, die, kind, i);
        connect(row.Slider(), &QSlider::valueChanged, this, [this, i] { Slider_Change(i); });
        connect(row.HScroll(), &QScrollBar::valueChanged, this, [this, i] { HScroll_Change(i); });
    }
    headers_make(dialog);
}

void WeightTable::headers_make(QWidget* dialog)
{
    // The headers belong to the frame's grid but are children of the dialog laid
    // over the frame: a disabled Qt widget greys every descendant, and the
    // headers must keep reading normally while a die is switched off.
    struct header {
        const char16_t* text;
        int left;
        int width;
    };
    constexpr std::array<header, 3> headers = {
        header{u"微調整", 1800, 735}, header{u"設定値", 2520, 615}, header{u"確率", 3120, 615}};
    // Die d's face headers are Label<d>1..Label<d>3, its colour headers Label<d>4..Label<d>6.
    const int first = kind_ == WeightKind::face ? 1 : 4;
    for (std::size_t h = 0; h < headers.size(); ++h) {
        auto* const label = new QLabel(QString::fromUtf16(headers[h].text), dialog);
        label->setObjectName(
            QStringLiteral("Label%1%2").arg(die_).arg(first + static_cast<int>(h)));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(QRect(pos() + QPoint(twips(headers[h].left), twips(240)),
                                 QSize(twips(headers[h].width), twips(255))));
    }
}

bool WeightTable::zero_check() const
{
    bool all_zero = true;
    for (const WeightRow& row : rows_) {
        if (row.Slider()->value() != 0)
            all_zero = false;
    }
    return all_zero;
}

void WeightTable::rate_show()
{
    total_ = 0;
    for (const WeightRow& row : rows_)
        total_ = static_cast<std::int16_t>(total_ + row.Slider()->value());
    for (const WeightRow& row : rows_)
        row.Labelk()->setText(rate_text(row.Slider()->value(), total_));
}

void WeightTable::set_rows_enabled(bool enabled) const
{
    for (const WeightRow& row : rows_)
        row.set_enabled(enabled);
}

void WeightTable::Slider_Change(int Index)
{
    const WeightRow& row = at(Index);
    row.HScroll()->setValue(row.Slider()->value());
    if (zero_check())
        row.Slider()->setValue(1);
    row.Labelv()->setNum(row.Slider()->value());
    rate_show();
}

void WeightTable::HScroll_Change(int Index)
{
    const WeightRow& row = at(Index);
    row.Slider()->setValue(row.HScroll()->value());
    if (zero_check())
        row.Slider()->setValue(1);
    row.Labelv()->setNum(row.HScroll()->value());
    rate_show();
}
