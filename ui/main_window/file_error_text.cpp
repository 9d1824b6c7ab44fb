// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "file_error_text.h"

#include <QDir>

// Each file problem maps to one sentence; ends_early quotes the number of values needed, and the
// two per-line problems quote the line.
QString file_error_reason(const vexel::file_error& error)
{
    using vexel::file_problem;
    switch (error.problem) {
    case file_problem::cannot_open:
        return QStringLiteral("ファイルを開けません。");
    case file_problem::cannot_write:
        return QStringLiteral("ファイルに書き込めません。");
    case file_problem::write_protected:
        return QStringLiteral("ファイルは書き込み禁止になっています。");
    case file_problem::may_be_incomplete:
        return QStringLiteral(
            "書き込みが途中で失敗したため、ファイルの内容が不完全になっているおそれがあります。");
    case file_problem::ends_early:
        return QStringLiteral("ファイルが途中で終わっています（数値は %1 個必要です）。")
            .arg(vexel::parameter_count);
    case file_problem::not_a_number:
        return QStringLiteral("%1 行目に数値でないものがあります。").arg(error.line);
    case file_problem::out_of_range:
        return QStringLiteral("%1 行目の値が範囲外です。").arg(error.line);
    }
    // Reached only for a value that matches no enumerator, since every named case returns above.
    return QStringLiteral("原因が分かりません。");
}

QString file_error_message(const QString& headline, const QString& path,
                           const vexel::file_error& error)
{
    // The result reads: headline, a blank line, "ファイル: " with the path in the platform's
    // separators, then "理由: " with the reason.
    return QStringLiteral("%1\n\nファイル: %2\n理由: %3")
        .arg(headline, QDir::toNativeSeparators(path), file_error_reason(error));
}
