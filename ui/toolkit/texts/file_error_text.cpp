// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/texts/file_error_text.h"

#include <QCoreApplication>
#include <QDir>

namespace
{

// The context under which the warning box's words are translated.
struct FileErrorText {
    Q_DECLARE_TR_FUNCTIONS(FileErrorText)
};

// The common causes in words of their own; empty for any other.
QString cause_text(vexel::file_cause cause)
{
    using vexel::file_cause;
    switch (cause) {
    case file_cause::not_found:
        return FileErrorText::tr("ファイルまたはフォルダーが見つかりません。");
    case file_cause::is_folder:
        return FileErrorText::tr("フォルダーです。ファイル名を指定してください。");
    case file_cause::no_permission:
        return FileErrorText::tr("アクセス許可がありません。");
    case file_cause::read_only_file_system:
        return FileErrorText::tr("読み取り専用のファイルシステムです。");
    case file_cause::disk_full:
        return FileErrorText::tr("ディスクの空き領域が足りません。");
    case file_cause::name_too_long:
        return FileErrorText::tr("ファイル名が長すぎます。");
    case file_cause::too_many_links:
        return FileErrorText::tr("シンボリックリンクが多すぎます。");
    case file_cause::other:
        break;
    }
    return {};
}

} // namespace

QString file_error_reason(const vexel::file_error& error)
{
    using vexel::file_problem;
    QString cause = cause_text(error.cause);
    switch (error.problem) {
    case file_problem::cannot_open:
    case file_problem::cannot_read:
    case file_problem::cannot_reach:
    case file_problem::cannot_create:
        // The user reads the same words for each: the file could not be got at.
        return cause.isEmpty() ? FileErrorText::tr("ファイルを開けません。") : cause;
    case file_problem::cannot_write:
        return cause.isEmpty() ? FileErrorText::tr("ファイルに書き込めません。") : cause;
    case file_problem::write_protected:
        // The file's own protection says more than "no permission" does.
        if (error.cause == vexel::file_cause::read_only_file_system)
            return cause;
        return FileErrorText::tr("ファイルは書き込み禁止になっています。");
    case file_problem::may_be_incomplete: {
        // Why the write stopped, then what that left behind.
        return FileErrorText::tr("%1書き込みが途中で失敗したため、ファイルの内容が不完全に"
                                 "なっているおそれがあります。",
                                 "%1: the cause, when one is known")
            .arg(cause)
            .trimmed();
    }
    case file_problem::shared_folder_refused:
        return FileErrorText::tr(
            "共有フォルダーにある他のユーザーのリンクまたはファイルには保存できません。");
    case file_problem::ends_early:
        return FileErrorText::tr("ファイルが途中で終わっています（数値は %1 個必要です）。")
            .arg(vexel::settings_file_value_count);
    case file_problem::not_a_number:
        return FileErrorText::tr("%1 行目に数値でないものがあります。").arg(error.line);
    case file_problem::out_of_range:
        return FileErrorText::tr("%1 行目の値が範囲外です。").arg(error.line);
    }
    return FileErrorText::tr("原因が分かりません。");
}

QString file_error_message(const QString& headline, const QString& path,
                           const vexel::file_error& error)
{
    return FileErrorText::tr("%1\n\nファイル: %2\n理由: %3")
        .arg(headline, QDir::toNativeSeparators(path), file_error_reason(error));
}

QString settings_load_failed_headline()
{
    return FileErrorText::tr("設定ファイルを読み込めませんでした。");
}
