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
    const auto same_bars = [](const vexel::row_figures& a, const vexel::row_figures& b) {
        return a.set_share == b.set_share && a.observed_share == b.observed_share;
    };
    if (rows.size() == rows_.size() &&
        std::equal(rows.begin(), rows.end(), rows_.begin(), same_bars))
        return;
    rows_ = std::move(rows);
    update();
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

    const int top = line + line / 2;
    const int base = height() - line - 2;
    const int rows = int(row_names_.size());
    if (rows == 0 || base <= top)
        return;
    // The scale runs to the largest share drawn, rounded up to a tenth, so that a die
    // of one possible row fills the chart and ten even rows still show their bars.
    double largest = 0.1;
    for (const vexel::row_figures& row : rows_)
        largest = std::max({largest, row.set_share, row.observed_share});
    largest = std::min(1.0, std::ceil(largest * 10 - 1e-9) / 10);

    painter.setPen(colors.color(QPalette::WindowText));
    painter.drawLine(0, base, width() - 1, base);
    const double slot = double(width()) / rows;
    const int bar = std::max(1, int(slot * 0.35));
    const int span = base - top;
    for (int r = 0; r < rows; ++r) {
        const int left = int(r * slot + (slot - 2 * bar) / 2);
        if (std::size_t(r) < rows_.size()) {
            const vexel::row_figures& row = rows_[std::size_t(r)];
            const int set_height = int(std::lround(row.set_share / largest * span));
            const int observed_height = int(std::lround(row.observed_share / largest * span));
            painter.fillRect(QRect(left, base - set_height, bar, set_height), set_color);
            painter.fillRect(QRect(left + bar, base - observed_height, bar, observed_height),
                             observed_color);
        }
        painter.setPen(text_color);
        painter.drawText(QRect(int(r * slot), base + 1, int(slot), line), Qt::AlignCenter,
                         metrics.elidedText(row_names_[r], Qt::ElideRight, int(slot)));
    }
}
