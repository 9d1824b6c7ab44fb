// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The reason the warning box gives for each problem with a settings file, and for
// each common cause the system reports: short Japanese sentences, never the
// system's English.
#include "ui/toolkit/texts/file_error_text.h"

#include <QtTest>
#include <utility>

Q_DECLARE_METATYPE(vexel::file_problem)
Q_DECLARE_METATYPE(vexel::file_cause)

class TestFileErrorText : public QObject
{
    Q_OBJECT

  private slots:
    void each_problem_and_cause_has_its_reason_data();
    void each_problem_and_cause_has_its_reason();
    void the_message_names_headline_file_and_reason();
};

void TestFileErrorText::each_problem_and_cause_has_its_reason_data()
{
    QTest::addColumn<vexel::file_problem>("problem");
    QTest::addColumn<vexel::file_cause>("cause");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    using enum vexel::file_problem;
    using enum vexel::file_cause;

    // Without a cause of their own, the problems read as they always have.
    // Opening, reading, walking the path and making the new file all fail alike.
    for (const auto& [problem, name] :
         {std::pair{cannot_open, "cannot open"}, std::pair{cannot_read, "cannot read"},
          std::pair{cannot_reach, "cannot reach"}, std::pair{cannot_create, "cannot create"}})
        QTest::newRow(name) << problem << other << 0 << QStringLiteral("ファイルを開けません。");
    QTest::newRow("cannot write") << cannot_write << other << 0
                                  << QStringLiteral("ファイルに書き込めません。");
    QTest::newRow("write protected") << write_protected << other << 0
                                     << QStringLiteral("ファイルは書き込み禁止になっています。");
    const QString incomplete = QStringLiteral(
        "書き込みが途中で失敗したため、ファイルの内容が不完全になっているおそれがあります。");
    QTest::newRow("may be incomplete") << may_be_incomplete << other << 0 << incomplete;
    QTest::newRow("ends early") << ends_early << other << 19
                                << QStringLiteral(
                                       "ファイルが途中で終わっています（数値は 56 個必要です）。");
    QTest::newRow("not a number on line 7")
        << not_a_number << other << 7 << QStringLiteral("7 行目に数値でないものがあります。");
    QTest::newRow("out of range on line 12")
        << out_of_range << other << 12 << QStringLiteral("12 行目の値が範囲外です。");

    // Each common cause in words of its own, whichever step it stopped.
    struct cause_reason {
        const char* name;
        vexel::file_cause cause;
        QString reason;
    };
    const cause_reason causes[] = {
        {"not found", not_found, QStringLiteral("ファイルまたはフォルダーが見つかりません。")},
        {"a folder", is_folder, QStringLiteral("フォルダーです。ファイル名を指定してください。")},
        {"no permission", no_permission, QStringLiteral("アクセス許可がありません。")},
        {"read-only file system", read_only_file_system,
         QStringLiteral("読み取り専用のファイルシステムです。")},
        {"disk full", disk_full, QStringLiteral("ディスクの空き領域が足りません。")},
        {"name too long", name_too_long, QStringLiteral("ファイル名が長すぎます。")},
        {"too many links", too_many_links, QStringLiteral("シンボリックリンクが多すぎます。")},
    };
    const std::pair<vexel::file_problem, const char*> steps[] = {{cannot_open, "cannot open"},
                                                                 {cannot_read, "cannot read"},
                                                                 {cannot_reach, "cannot reach"},
                                                                 {cannot_create, "cannot create"},
                                                                 {cannot_write, "cannot write"}};
    for (const auto& [name_of_cause, cause, reason] : causes) {
        for (const auto& [problem, name_of_problem] : steps) {
            const QByteArray row = QByteArray(name_of_problem) + ": " + name_of_cause;
            QTest::newRow(row.constData()) << problem << cause << 0 << reason;
        }
    }

    // The file's own protection says more than the permission it lacks; a read-only
    // file system says more than either.
    QTest::newRow("write protected: no permission")
        << write_protected << no_permission << 0
        << QStringLiteral("ファイルは書き込み禁止になっています。");
    QTest::newRow("write protected: read-only file system")
        << write_protected << read_only_file_system << 0
        << QStringLiteral("読み取り専用のファイルシステムです。");
    // Why the write stopped, then what it left behind.
    QTest::newRow("may be incomplete: disk full")
        << may_be_incomplete << disk_full << 0
        << QStringLiteral("ディスクの空き領域が足りません。") + incomplete;

    QTest::newRow("shared folder refused")
        << shared_folder_refused << other << 0
        << QStringLiteral(
               "共有フォルダーにある他のユーザーのリンクまたはファイルには保存できません。");
}

void TestFileErrorText::each_problem_and_cause_has_its_reason()
{
    QFETCH(vexel::file_problem, problem);
    QFETCH(vexel::file_cause, cause);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const vexel::file_error error{problem, line == 0 ? 0 : 1, line, {}, cause};
    QCOMPARE(file_error_reason(error), reason);
}

void TestFileErrorText::the_message_names_headline_file_and_reason()
{
    const vexel::file_error error{
        vexel::file_problem::cannot_open, 0, 0, {}, vexel::file_cause::not_found};
    QCOMPARE(file_error_message(QStringLiteral("設定ファイルを読み込めませんでした。"),
                                QStringLiteral("/home/user/サイコロ.pmr"), error),
             QStringLiteral("設定ファイルを読み込めませんでした。\n\n"
                            "ファイル: /home/user/サイコロ.pmr\n"
                            "理由: ファイルまたはフォルダーが見つかりません。"));
}

QTEST_GUILESS_MAIN(TestFileErrorText)
#include "tst_file_error_text.moc"
