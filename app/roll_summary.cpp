// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "roll_summary.h"

#include "die_colors.h"

#include <QStringList>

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

QString p_text(double p)
{
    // Four decimals say all a verdict needs; below them, only that p is that small.
    if (p < 0.0001)
        return QStringLiteral("< 0.0001");
    return QString::number(p, 'f', 4);
}

QString row_label(vexel::table_kind kind, int row)
{
    return kind == vexel::table_kind::digits ? QString::number(row) : color_name(row);
}

QString columns(const QString& label, const QStringList& cells)
{
    QString line = label.leftJustified(label_width);
    for (const QString& cell : cells)
        line += cell.rightJustified(column_width);
    return line + QLatin1Char('\n');
}

} // namespace

QString RollSummary::verdict_words(vexel::fit_verdict verdict)
{
    switch (verdict) {
    case vexel::fit_verdict::consistent:
        return tr("設定どおり");
    case vexel::fit_verdict::borderline:
        return tr("ぎりぎり");
    case vexel::fit_verdict::does_not_match:
        return tr("設定と合わない");
    case vexel::fit_verdict::too_few_draws:
        return tr("回数が足りない");
    case vexel::fit_verdict::impossible_draw:
        return tr("重み 0 の目が出た");
    }
    return {};
}

QString RollSummary::table_text(const vexel::table_report& table)
{
    QString text = table.kind == vexel::table_kind::digits ? tr("ダイス %1 の数字").arg(table.die)
                                                           : tr("ダイス %1 の色").arg(table.die);
    text += QLatin1Char('\n');
    text += columns(table.kind == vexel::table_kind::digits ? tr("数字") : tr("色"),
                    {tr("重み"), tr("設定の割合"), tr("観測回数"), tr("観測の割合"), tr("差")});
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const vexel::row_figures& row = table.rows[i];
        text += columns(row_label(table.kind, static_cast<int>(i)),
                        {QString::number(row.weight), percent(row.set_share),
                         QString::number(row.count), percent(row.observed_share),
                         percent(row.difference, true)});
    }
    const QString p = table.adjusted_p ? p_text(*table.adjusted_p) : tr("なし");
    text +=
        tr("N = %1、p = %2、判定: %3\n").arg(table.fit.draws).arg(p, verdict_words(table.verdict));
    return text;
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
