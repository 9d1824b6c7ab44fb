// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "statistics_words.h"

#include "die_colors.h"

namespace
{

QString p_text(double p)
{
    // Three decimals say all a verdict needs; below them, only that p is that small.
    return p < 0.001 ? QStringLiteral("p < 0.001") : QStringLiteral("p = %1").arg(p, 0, 'f', 3);
}

} // namespace

// The die number fills %1. A digits table gets the digit wording, and every other kind gets the
// colour wording.
QString StatisticsWords::table_caption(int die, vexel::table_kind kind)
{
    return kind == vexel::table_kind::digits ? tr("ダイス%1の目").arg(die)
                                             : tr("ダイス%1の色").arg(die);
}

QStringList StatisticsWords::column_headers(vexel::table_kind kind)
{
    // The list always has six entries. Only the first one changes with the kind, so every other
    // header reads the same for both tables.
    return {kind == vexel::table_kind::digits ? tr("目") : tr("色"),
            tr("重み"),
            tr("設定比率"),
            tr("出現数"),
            tr("出現比率"),
            tr("差")};
}

QString StatisticsWords::row_name(vexel::table_kind kind, int row)
{
    // A digits table names each row by its index, so row 3 reads "3". Every other kind asks
    // color_name for that row.
    return kind == vexel::table_kind::digits ? QString::number(row) : color_name(row);
}

QString StatisticsWords::verdict_words(const vexel::table_report& report)
{
    // The switch has no default, so a compiler can warn when an enumerator is left out. The return
    // after it is reached only for a value outside the enumerators.
    switch (report.verdict) {
    case vexel::fit_verdict::consistent:
        return tr("設定の重みと合っています。");
    case vexel::fit_verdict::borderline:
        return tr("境界線上です。");
    case vexel::fit_verdict::does_not_match:
        return tr("設定の重みと合いません。");
    case vexel::fit_verdict::too_few_draws:
        return tr("まだ回数が少なく、判断できません。");
    case vexel::fit_verdict::impossible_draw: {
        QStringList rows;
        // The rows are named as row_name names them and joined with commas, so rows 0 and 5 of a
        // digits table give "0, 5".
        for (const int row : report.fit.impossible_rows)
            rows << row_name(report.kind, row);
        return tr("ありえない結果です: 重み 0 の %1 が出ました。")
            .arg(rows.join(QStringLiteral(", ")));
    }
    }
    return {};
}

QString StatisticsWords::verdict_text(const vexel::table_report& report)
{
    // N is always shown, but p only when adjusted_p holds a value. With no p value, 12 draws read
    // "N = 12 — " followed by the verdict's words.
    QString text = QStringLiteral("N = %1").arg(report.fit.draws);
    if (report.adjusted_p)
        text += QStringLiteral(", ") + p_text(*report.adjusted_p);
    return text + QStringLiteral(" — ") + verdict_words(report);
}
