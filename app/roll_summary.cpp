// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/roll_summary.h"

#include "ui/toolkit/texts/statistics_words.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace
{

constexpr int label_width = 8;
constexpr int column_width = 12;

// Shares only: a difference is in points (StatisticsWords::points).
QString percent(double share)
{
    return QString::number(share * 100.0, 'f', 2) + QLatin1Char('%');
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

// Each column as wide as its widest text and a gap, and never narrower than
// column_width.
std::vector<int> widths_of(const std::vector<QStringList>& lines)
{
    std::vector<int> widths;
    for (const QStringList& cells : lines)
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (std::size_t(i) >= widths.size())
                widths.push_back(column_width);
            widths[std::size_t(i)] =
                std::max(widths[std::size_t(i)], display_width(cells.at(i)) + 2);
        }
    return widths;
}

QString columns(const QString& label, const QStringList& cells, const std::vector<int>& widths)
{
    QString line = label + padding(label, label_width);
    for (qsizetype i = 0; i < cells.size(); ++i)
        line += padding(cells.at(i), widths[std::size_t(i)]) + cells.at(i);
    return line + QLatin1Char('\n');
}

QString p_text(double p)
{
    // Three decimals say all a fixed-sample p needs; below them, only that it is that small.
    return p < 0.001 ? QStringLiteral("p < 0.001") : QStringLiteral("p = %1").arg(p, 0, 'f', 3);
}

} // namespace

QString RollSummary::table_text(const vexel::table_report& table, const QString& reference)
{
    const QStringList headers = StatisticsWords::column_headers(table.kind);
    QString text = StatisticsWords::table_caption(table.die, table.kind) + QLatin1Char('\n');
    std::vector<QStringList> lines{headers.mid(1)};
    for (const vexel::row_figures& row : table.rows)
        lines.push_back({QString::number(row.weight), percent(row.set_share),
                         percent(row.reference_share), QString::number(row.count),
                         percent(row.observed_share), StatisticsWords::points(row.difference)});
    const std::vector<int> widths = widths_of(lines);
    text += columns(headers.front(), lines.front(), widths);
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        text += columns(StatisticsWords::row_name(table.kind, static_cast<int>(i)), lines[i + 1],
                        widths);
    text += StatisticsWords::verdict_text(table, reference) + QLatin1Char('\n');
    // Where only one row can come up, or nothing came up, a p of 1 would read as a
    // result that there is none.
    const bool weighed = table.verdict != vexel::evidence_verdict::nothing_to_test &&
                         table.verdict != vexel::evidence_verdict::no_rolls;
    if (weighed && table.adjusted_p)
        text += tr("固定回数の p 値（Holm 補正）：%1").arg(p_text(*table.adjusted_p)) +
                QLatin1Char('\n');
    return text;
}

QString RollSummary::text(const vexel::statistics_report& report, const QString& reference)
{
    QString text = tr("振った回数：%1\n").arg(report.rolls);
    text += tr("比べる相手：%1\n").arg(reference);
    for (const vexel::table_report& table : report.tables)
        text += QLatin1Char('\n') + table_text(table, reference);
    text += QLatin1Char('\n') + StatisticsWords::evidence_note() + QLatin1Char('\n');
    text +=
        tr("証拠は、表ごとの値を調べた表の数（%1）で割ったものです。").arg(report.tables_tested) +
        QLatin1Char('\n');
    const bool fixed_sample =
        std::ranges::any_of(report.tables, [](const vexel::table_report& table) {
            return table.adjusted_p.has_value();
        });
    if (!fixed_sample)
        return text;
    text += tr("固定回数の p 値は、振る回数を振る前に決めたこのような実行でだけ意味を持ちます。"
               "表ごとの検定を全部の表にわたって Holm 法で補正した値です"
               "（出る可能性のある目が 1 つだけの表は p = 1 のまま、補正に加えません）。") +
            QLatin1Char('\n');
    return text;
}
