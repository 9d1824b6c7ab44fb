// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "share_chart.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

ShareChart::ShareChart(QStringList row_names, QWidget* parent)
    : QWidget(parent), row_names_(std::move(row_names))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ShareChart::rows_set(std::vector<vexel::row_figures> rows)
{
    // Once many draws are counted a share moves by less than a pixel a tick: the chart
    // is painted again only when a bar would look different.
    const bool same_look = rows.size() == rows_.size() && bar_heights(rows) == bar_heights(rows_);
    rows_ = std::move(rows);
    if (!same_look)
        update();
}

ShareChart::layout ShareChart::layout_make(const std::vector<vexel::row_figures>& rows) const
{
    const int line = QFontMetrics(font()).height();
    layout result;
    result.top = line + line / 2;
    result.base = height() - line - 2;
    // The scale runs to the largest share drawn, rounded up to a tenth, so that a die
    // of one possible row fills the chart and ten even rows still show their bars.
    for (const vexel::row_figures& row : rows)
        result.largest = std::max({result.largest, row.set_share, row.observed_share});
    result.largest = std::min(1.0, std::ceil(result.largest * 10 - 1e-9) / 10);
    return result;
}

std::vector<int> ShareChart::bar_heights(const std::vector<vexel::row_figures>& rows) const
{
    const layout place = layout_make(rows);
    const int span = std::max(0, place.base - place.top);
    std::vector<int> heights;
    heights.reserve(rows.size() * 2);
    for (const vexel::row_figures& row : rows) {
        heights.push_back(int(std::lround(row.set_share / place.largest * span)));
        heights.push_back(int(std::lround(row.observed_share / place.largest * span)));
    }
    return heights;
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

void ShareChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPalette& colors = palette();
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const QColor set_color = colors.color(QPalette::Mid);
    const QColor observed_color = colors.color(QPalette::Highlight);
    const QColor text_color = colors.color(QPalette::WindowText);

    // The legend on top, then the bars down to a base line, the row names under it.
    const int legend_box = line * 2 / 3;
    int x = 0;
    const auto legend = [&](const QColor& swatch, const QString& caption) {
        painter.fillRect(QRect(x, (line - legend_box) / 2, legend_box, legend_box), swatch);
        x += legend_box + line / 4;
        painter.setPen(text_color);
        painter.drawText(QRect(x, 0, width() - x, line), Qt::AlignLeft | Qt::AlignVCenter, caption);
        x += metrics.horizontalAdvance(caption) + line;
    };
    legend(set_color, tr("設定"));
    legend(observed_color, tr("出現"));

    const layout place = layout_make(rows_);
    const int base = place.base;
    const int rows = int(row_names_.size());
    if (rows == 0 || base <= place.top)
        return;
    const std::vector<int> heights = bar_heights(rows_);

    painter.setPen(colors.color(QPalette::WindowText));
    painter.drawLine(0, base, width() - 1, base);
    const double slot = double(width()) / rows;
    const int bar = std::max(1, int(slot * 0.35));
    for (int r = 0; r < rows; ++r) {
        const int left = int(r * slot + (slot - 2 * bar) / 2);
        if (std::size_t(r) < rows_.size()) {
            const int set_height = heights[std::size_t(2 * r)];
            const int observed_height = heights[std::size_t(2 * r + 1)];
            painter.fillRect(QRect(left, base - set_height, bar, set_height), set_color);
            painter.fillRect(QRect(left + bar, base - observed_height, bar, observed_height),
                             observed_color);
        }
        painter.setPen(text_color);
        painter.drawText(QRect(int(r * slot), base + 1, int(slot), line), Qt::AlignCenter,
                         metrics.elidedText(row_names_[r], Qt::ElideRight, int(slot)));
    }
}
