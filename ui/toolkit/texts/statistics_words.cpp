// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/texts/statistics_words.h"

#include "ui/toolkit/texts/color_names.h"

#include <cmath>

QString StatisticsWords::reference_phrase(vexel::reference_kind kind, const QString& file_name)
{
    // file_name is used only for a file reference; the other kinds ignore it.
    switch (kind) {
    case vexel::reference_kind::weights:
        return tr("ダイスの設定値");
    case vexel::reference_kind::standard:
        return tr("普通のダイス");
    case vexel::reference_kind::file:
        return tr("「%1」のダイス").arg(file_name);
    }
    // Reached only for a value outside the listed kinds, which gets an empty phrase.
    return {};
}

QString StatisticsWords::table_caption(int die, vexel::table_kind kind)
{
    return kind == vexel::table_kind::digits ? tr("ダイス%1の目").arg(die)
                                             : tr("ダイス%1の色").arg(die);
}

QString StatisticsWords::history_column(int die, vexel::table_kind kind)
{
    // The "history column" disambiguation lets the column be translated apart from the table
    // caption, although the Japanese source text is the same.
    return kind == vexel::table_kind::digits ? tr("ダイス%1の目", "history column").arg(die)
                                             : tr("ダイス%1の色", "history column").arg(die);
}

QStringList StatisticsWords::column_headers(vexel::table_kind kind)
{
    // Seven headers, in the table's column order; only the first depends on the kind.
    return {kind == vexel::table_kind::digits ? tr("目") : tr("色"),
            tr("設定値"),
            tr("確率"),
            tr("比べる確率"),
            tr("観測数"),
            tr("観測率"),
            tr("差")};
}

QString StatisticsWords::row_name(vexel::table_kind kind, int row)
{
    // Digit rows read as the number itself; colour rows go through color_name, whose array lookup
    // uses at() and so throws for a row outside 0..7.
    return kind == vexel::table_kind::digits ? QString::number(row) : color_name(row);
}

QString StatisticsWords::points(double difference)
{
    // The difference is a share between 0 and 1, so 0.031 becomes 3.1 points and prints as "+3.1
    // ポイント"; a negative value brings its own minus sign.
    const double points = difference * 100;
    // A difference that rounds to nothing reads as 0.0, not as -0.0.
    if (std::abs(points) < 0.05)
        return tr("%1 ポイント").arg(QStringLiteral("0.0"));
    return tr("%1 ポイント")
        .arg((points > 0 ? QStringLiteral("+") : QString()) + QString::number(points, 'f', 1));
}

QString StatisticsWords::evidence_number(double evidence)
{
    // 2500000 prints as "2.5e+06", 123.4 as "123", 12.34 as "12.3" and 3.214 as "3.21".
    if (evidence >= 1e6)
        return QString::number(evidence, 'e', 1);
    if (evidence >= 100)
        return QString::number(evidence, 'f', 0);
    if (evidence >= 10)
        return QString::number(evidence, 'f', 1);
    return QString::number(evidence, 'f', 2);
}

QString StatisticsWords::verdict_words(const vexel::table_report& report, const QString& reference)
{
    switch (report.verdict) {
    case vexel::evidence_verdict::no_rolls:
        return tr("まだ振っていません。");
    case vexel::evidence_verdict::nothing_to_test:
        return tr("出る可能性があるのは 1 つだけなので、調べることはありません。");
    case vexel::evidence_verdict::no_clear_difference:
        return tr("今のところ、%1とのはっきりした違いはありません。").arg(reference);
    case vexel::evidence_verdict::some_evidence:
        return tr("%1とは違う兆しがあります。").arg(reference);
    case vexel::evidence_verdict::does_not_match:
        return tr("%1と合っていません。").arg(reference);
    case vexel::evidence_verdict::impossible_draw: {
        QStringList rows;
        // Each impossible row is named as its table names it and joined with ", ", so digits 0 and
        // 7 read "0, 7".
        for (const int row : report.evidence.impossible_rows)
            rows << row_name(report.kind, row);
        return tr("%1では出ないはずの %2 が出ました。", "%1: the reference, %2: digits or colours")
            .arg(reference, rows.join(QStringLiteral(", ")));
    }
    }
    return {};
}

QString StatisticsWords::verdict_text(const vexel::table_report& report, const QString& reference)
{
    QString text = QStringLiteral("N = %1").arg(report.evidence.draws);
    // Only these three verdicts come from a test; no rolls, a single possible outcome and an
    // impossible draw show no evidence figure.
    const bool weighed = report.verdict == vexel::evidence_verdict::no_clear_difference ||
                         report.verdict == vexel::evidence_verdict::some_evidence ||
                         report.verdict == vexel::evidence_verdict::does_not_match;
    if (weighed)
        text +=
            QStringLiteral(" · ") + tr("証拠 %1").arg(evidence_number(report.corrected_evidence));
    // For example "N = 600 · 証拠 3.21 — " followed by the verdict's sentence.
    return text + QStringLiteral(" — ") + verdict_words(report, reference);
}

QString StatisticsWords::evidence_note()
{
    return tr(
        "証拠は、ダイスが比べる相手のとおりなら、何度見ても 20 以上になる確率が 5% 以下、"
        "100 以上になる確率が 1% 以下の値です（20 で「違う兆し」、100 で「合っていません」）。"
        "「はっきりした違いはありません」は、合っていることの証明ではありません。"
        "回数が少ないうちは、大きな違いも見えません。");
}

QString StatisticsWords::detection_text(const vexel::detection_estimate& estimate,
                                        const QString& reference, std::uint64_t rolls)
{
    QString text;
    // When the dice cannot be told apart, the sentence is returned alone, without the roll count.
    if (estimate.never) {
        return tr("このダイスの確率は%1と同じなので、何回振っても見分けられません。")
            .arg(reference);
    }
    const QString limit = QString::number(vexel::detection_rolls_max);
    // A die noticed by the 80th percentile at roll 1 needs no median. Otherwise both figures
    // together give the median with its 80% bound, a median alone means the 80% bound lies beyond
    // detection_rolls_max, and neither means most people never notice within that limit.
    if (estimate.eightieth && *estimate.eightieth == 1) {
        text = tr("%1だと思っている人なら、たいてい最初の 1 回で気づきます。").arg(reference);
    } else if (estimate.median && estimate.eightieth) {
        text = tr("%1だと思っている人なら、およそ %2 回で気づきそうです"
                  "（80% の場合は %3 回までに）。")
                   .arg(reference)
                   .arg(*estimate.median)
                   .arg(*estimate.eightieth);
    } else if (estimate.median) {
        text = tr("%1だと思っている人なら、およそ %2 回で気づきそうです"
                  "（ただし 5 回に 1 回は %3 回でも気づきません）。")
                   .arg(reference)
                   .arg(*estimate.median)
                   .arg(limit);
    } else {
        text =
            tr("%1だと思っている人は、%2 回振っても、たいてい気づきません。").arg(reference, limit);
    }
    // Whichever sentence was chosen gets the running count of rolls appended.
    return tr("%1これまで %2 回です。", "%1: the sentence before, as it ends").arg(text).arg(rolls);
}
