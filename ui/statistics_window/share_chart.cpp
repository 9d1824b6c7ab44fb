// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/statistics_window/share_chart.h"

#include "ui/toolkit/look/field_colors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

// line_ is taken from the font at construction and refreshed on FontChange.
ShareChart::ShareChart(QStringList row_names, QWidget* parent)
    : QWidget(parent), row_names_(std::move(row_names)), line_(QFontMetrics(font()).height())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent covers every exposed pixel from the backdrop, so Qt does not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShareChart::rows_set(std::vector<vexel::row_figures> rows)
{
    // Once many draws are counted a share moves by less than a pixel a tick: a row is
    // painted again only when one of its bars would look different.
    std::vector<int> heights = bar_heights(rows);
    // The rows are kept even when nothing repaints, so a later resize or font change scales the
    // newest figures.
    rows_ = std::move(rows);
    if (heights == heights_)
        return;
    const int count = int(row_names_.size());
    for (int r = 0; r < count; ++r) {
        const auto at = [r](const std::vector<int>& list, int bar) {
            const auto i = (2 * static_cast<std::size_t>(r)) + static_cast<std::size_t>(bar);
            // A row missing from one list reads as -1, so it counts as changed; on the first call
            // heights_ is empty and every row is repainted.
            return i < list.size() ? list[i] : -1;
        };
        if (at(heights, 0) != at(heights_, 0) || at(heights, 1) != at(heights_, 1))
            update(row_area(r));
    }
    heights_ = std::move(heights);
}

ShareChart::layout ShareChart::layout_make(const std::vector<vexel::row_figures>& rows) const
{
    layout result;
    result.top = bars_top();
    result.base = base_line();
    // The scale runs to the largest share drawn, rounded up to a tenth, so that a die
    // of one possible row fills the chart and ten even rows still show their bars.
    for (const vexel::row_figures& row : rows)
        result.largest = std::max({result.largest, row.reference_share, row.observed_share});
    // The scale never drops below the starting 0.1 and never exceeds 1.0. A largest share of 0.237
    // gives ceil(2.37) / 10 = 0.3. The 1e-9 keeps an exact tenth from moving up a step: 0.3 * 10
    // comes out a hair above 3 in double.
    result.largest = std::min(1.0, std::ceil(result.largest * 10 - 1e-9) / 10);
    return result;
}

std::vector<int> ShareChart::bar_heights(const std::vector<vexel::row_figures>& rows) const
{
    const layout place = layout_make(rows);
    // Zero when the widget is too short for any bars.
    const int span = std::max(0, place.base - place.top);
    std::vector<int> heights;
    heights.reserve(rows.size() * 2);
    for (const vexel::row_figures& row : rows) {
        // Two entries per row, reference then observed, at 2r and 2r + 1. With span 200 and scale
        // 0.3, a share of 0.15 is 100 px.
        heights.push_back(int(std::lround(row.reference_share / place.largest * span)));
        heights.push_back(int(std::lround(row.observed_share / place.largest * span)));
    }
    return heights;
}

double ShareChart::slot_width() const
{
    // At least 1, so a chart with no row names divides by one rather than zero.
    return double(width()) / double(std::max<qsizetype>(1, row_names_.size()));
}

QRect ShareChart::row_area(int row) const
{
    const double slot = slot_width();
    const int left = int(row * slot);
    // One pixel wider than the slot, to cover rounding at its edges. With a width of 100 and 3
    // rows, slot is 33.33: row 1 starts at 33 and is 66 - 33 + 1 = 34 wide.
    return {left, bars_top(), int((row + 1) * slot) - left + 1,
            std::max(0, base_line() - bars_top())};
}

QSize ShareChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 4 * int(row_names_.size()) + 40,
            metrics.height() * 12};
}

QSize ShareChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 3 * int(row_names_.size()),
            metrics.height() * 8};
}

void ShareChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    backdrop_ = {};
    // Heights are recomputed at the new size, so the next rows_set compares against bars drawn at
    // this scale.
    heights_ = bar_heights(rows_);
}

void ShareChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        line_ = QFontMetrics(font()).height();
        // line_ moves bars_top and base_line, so the heights change before the backdrop is
        // redrawn.
        heights_ = bar_heights(rows_);
        [[fallthrough]];
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        backdrop_ = {};
        update();
        break;
    default:
        break;
    }
}

void ShareChart::backdrop_draw()
{
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels and tagged with the ratio, so the painter below works in logical
    // coordinates.
    backdrop_ = QPixmap((QSizeF(size()) * ratio).toSize());
    backdrop_.setDevicePixelRatio(ratio);
    const QPalette& colors = palette();
    backdrop_.fill(colors.color(QPalette::Window));

    QPainter painter(&backdrop_);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int line = line_;
    const QColor text_color = colors.color(QPalette::WindowText);

    // The legend on top, the base line under the bars, the row names under it.
    const int legend_box = line * 2 / 3;
    int x = 0;
    const auto legend = [&](const QColor& swatch, const QString& caption) {
        painter.fillRect(QRect(x, (line - legend_box) / 2, legend_box, legend_box), swatch);
        x += legend_box + line / 4;
        painter.setPen(text_color);
        painter.drawText(QRect(x, 0, width() - x, line), Qt::AlignLeft | Qt::AlignVCenter, caption);
        x += metrics.horizontalAdvance(caption) + line;
    };
    legend(outline_color(colors), tr("比べる相手"));
    legend(mark_color(colors), tr("観測"));

    const int base = base_line();
    const int rows = int(row_names_.size());
    // With no rows or no room for bars, only the legend is drawn; paintEvent makes the same check.
    if (rows == 0 || base <= bars_top())
        return;
    painter.setPen(text_color);
    painter.drawLine(0, base, width() - 1, base);
    const double slot = slot_width();
    for (int r = 0; r < rows; ++r)
        painter.drawText(QRect(int(r * slot), base + 1, int(slot), line), Qt::AlignCenter,
                         metrics.elidedText(row_names_[r], Qt::ElideRight, int(slot)));
}

void ShareChart::paintEvent(QPaintEvent* event)
{
    // Also redrawn when the window moves to a screen of another pixel ratio.
    if (backdrop_.isNull() || backdrop_.devicePixelRatio() != devicePixelRatioF())
        backdrop_draw();
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = backdrop_.devicePixelRatio();
    // Only the exposed rectangle is copied, its source scaled into the pixmap's device pixels.
    painter.drawPixmap(area, backdrop_,
                       QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));

    const int rows = int(row_names_.size());
    const int base = base_line();
    if (rows == 0 || base <= bars_top())
        return;
    const QPalette& colors = palette();
    const QColor set_color = outline_color(colors);
    const QColor observed_color = mark_color(colors);
    const double slot = slot_width();
    // Each bar is 35% of the slot, and the pair is centred in it: a slot of 40 gives bars of 14
    // and an offset of 6.
    const int bar = std::max(1, int(slot * 0.35));
    // Also bounded by heights_, so a row without figures is not read.
    for (int r = 0; r < rows && (2 * static_cast<std::size_t>(r)) + 1 < heights_.size(); ++r) {
        const int left = int(r * slot + (slot - 2 * bar) / 2);
        const int set_height = heights_[2 * static_cast<std::size_t>(r)];
        const int observed_height = heights_[(2 * static_cast<std::size_t>(r)) + 1];
        painter.fillRect(QRect(left, base - set_height, bar, set_height), set_color);
        painter.fillRect(QRect(left + bar, base - observed_height, bar, observed_height),
                         observed_color);
    }
}
