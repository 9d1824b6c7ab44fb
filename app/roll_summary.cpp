// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "roll_summary.h"

#include "statistics_words.h"

#include <QStringList>
#include <algorithm>

namespace
{

constexpr int label_width = 8;
constexpr int column_width = 12;

QString percent(double share, bool sign = false)
{
    QString digits = QString::number(share * 100.0, 'f', 2);
    // A difference too small to show is none, not a negative one.
    if (digits == QLatin1String("-0.00"))
        digits = QStringLiteral("0.00");
    return (sign && share >= 0.0 ? QStringLiteral("+") : QString()) + digits + QLatin1Char('%');
}

// How many terminal columns text takes: Japanese letters take two.
int display_width(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

QString padding(const QString& text, int width)
{
    return QString(std::max(0, width - display_width(text)), QLatin1Char(' '));
}

// Each column as wide as its header and a gap, and never narrower than column_width.
QString columns(const QString& label, const QStringList& cells, const QStringList& headers)
{
    QString line = label + padding(label, label_width);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int width = std::max(column_width, display_width(headers.at(i)) + 2);
        line += padding(cells.at(i), width) + cells.at(i);
    }
    return line + QLatin1Char('\n');
}

} // namespace

QString RollSummary::table_text(const vexel::table_report& table)
{
    const QStringList headers = StatisticsWords::column_headers(table.kind);
    QString text = StatisticsWords::table_caption(table.die, table.kind) + QLatin1Char('\n');
    const QStringList figures = headers.mid(1);
    text += columns(headers.front(), figures, figures);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const vexel::row_figures& row = table.rows[i];
        text += columns(StatisticsWords::row_name(table.kind, static_cast<int>(i)),
                        {QString::number(row.weight), percent(row.set_share),
                         QString::number(row.count), percent(row.observed_share),
                         percent(row.difference, true)},
                        figures);
    }
    return text + StatisticsWords::verdict_text(table) + QLatin1Char('\n');
}

QString RollSummary::text(const vexel::statistics_report& report)
{
    QString text = tr("振った回数: %1\n").arg(report.rolls);
    for (const vexel::table_report& table : report.tables)
        text += QLatin1Char('\n') + table_text(table);
    text +=
        QLatin1Char('\n') + tr("p 値は、表ごとの検定を全部の表にわたって Holm 法で補正した値です"
                               "（目が 1 つしか出ない表は p = 1 のまま、補正に加えません）。\n");
    return text;
}
