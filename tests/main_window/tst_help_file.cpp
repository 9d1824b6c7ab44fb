// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "dice_settings.h"
#include "help_links.h"
#include "share_speech.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace
{

QByteArray file_read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QTextDocument* help_document(QObject* parent)
{
    auto* document = new QTextDocument(parent);
    document->setHtml(QString::fromUtf8(file_read(QStringLiteral(HELP_SOURCE))));
    return document;
}

} // namespace

// The help file that the program ships: where the build puts it and what it holds.
class TestHelpFile : public QObject
{
    Q_OBJECT

  private slots:
    void build_puts_the_help_file_beside_the_program();
    void every_link_leads_to_a_topic_in_the_file();
    void help_covers_each_topic_data();
    void help_covers_each_topic();
    void example_file_is_the_start_up_settings();
    void colours_have_the_names_the_program_speaks();
    void weight_rows_are_quoted_as_the_program_speaks_them();
};

void TestHelpFile::build_puts_the_help_file_beside_the_program()
{
    const QByteArray source = file_read(QStringLiteral(HELP_SOURCE));
    QVERIFY(!source.isEmpty());
    QCOMPARE(file_read(QStringLiteral(HELP_BESIDE_PROGRAM)), source);
}

void TestHelpFile::every_link_leads_to_a_topic_in_the_file()
{
    const auto [anchors, links] =
        help_links_of(QString::fromUtf8(file_read(QStringLiteral(HELP_SOURCE))));
    QVERIFY(links.size() > 10);
    QVERIFY(anchors.contains(QStringLiteral("contents")));
    for (const QString& link : links) {
        QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }
}

void TestHelpFile::help_covers_each_topic_data()
{
    QTest::addColumn<QString>("words");
    QTest::newRow("what the dice show") << QStringLiteral("0 から 9 までの数字");
    QTest::newRow("start") << QStringLiteral("START");
    QTest::newRow("stop") << QStringLiteral("STOP");
    QTest::newRow("what a screen reader says on STOP") << QStringLiteral("「3 赤、5、7 青」");
    QTest::newRow("coarse slider") << QStringLiteral("スライダー");
    QTest::newRow("fine bar") << QStringLiteral("微調整");
    QTest::newRow("percentages") << QStringLiteral("確率");
    QTest::newRow("guard against an all-zero table") << QStringLiteral("自動的に 1 になり");
    QTest::newRow("standard settings") << QStringLiteral("標準の設定");
    QTest::newRow("parameter file extension") << QStringLiteral(".pmr");
    QTest::newRow("load failure warning") << QStringLiteral("設定呼出");
    QTest::newRow("version window") << QStringLiteral("バージョン情報");
    QTest::newRow("opening by double-click") << QStringLiteral("ダブルクリック");
    QTest::newRow("opening by drag and drop") << QStringLiteral("ドラッグ＆ドロップ");
    QTest::newRow("file named on the command line") << QStringLiteral("vexel ファイル名.pmr");
    QTest::newRow("scale option") << QStringLiteral("--scale N");
}

void TestHelpFile::help_covers_each_topic()
{
    QFETCH(QString, words);
    QVERIFY(help_document(this)->toPlainText().contains(words));
}

void TestHelpFile::example_file_is_the_start_up_settings()
{
    const QString text = help_document(this)->toPlainText();
    QStringList lines{QStringLiteral("3,50")};
    for (int f = 0; f <= 9; ++f)
        lines << (f >= 1 && f <= 6 ? QStringLiteral("50,50,50") : QStringLiteral("0,0,0"));
    for (int c = 0; c <= 7; ++c)
        lines << (c == 0 ? QStringLiteral("50,50,50") : QStringLiteral("0,0,0"));
    // QTextDocument keeps a <pre> block's line breaks as U+2029 paragraph ends.
    QVERIFY(text.contains(lines.join(QChar(QChar::ParagraphSeparator))) ||
            text.contains(lines.join(QLatin1Char('\n'))));
}

void TestHelpFile::colours_have_the_names_the_program_speaks()
{
    // The colour table's rows read "<tr><td>6</td><td>赤紫</td></tr>", where a name
    // may be followed by a remark in brackets; the sentence on what is spoken lists
    // colours 1 to 7 as 「赤」「黄」...
    const QString help = QString::fromUtf8(file_read(QStringLiteral(HELP_SOURCE)));
    const qsizetype start = help.indexOf(QStringLiteral("<a name=\"colors\">"));
    QVERIFY(start >= 0);
    const QString colours =
        help.mid(start, help.indexOf(QStringLiteral("</table>"), start) - start);
    QStringList table(vexel::color_count);
    const QRegularExpression row(QStringLiteral("<tr><td>([0-7])</td><td>([^（<]+)"));
    for (auto it = row.globalMatch(colours); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        table[match.captured(1).toInt()] = match.captured(2);
    }
    QStringList spoken;
    for (std::size_t i = 0; i < vexel::color_names.size(); ++i) {
        const std::string_view name = vexel::color_names[i];
        spoken << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    QCOMPARE(table, spoken);
    QStringList quoted;
    for (qsizetype i = 1; i < spoken.size(); ++i)
        quoted << QStringLiteral("「%1」").arg(spoken[i]);
    QVERIFY2(help.contains(quoted.join(QString())), qPrintable(quoted.join(QString())));
}

void TestHelpFile::weight_rows_are_quoted_as_the_program_speaks_them()
{
    // The examples of what a weight row says, on focus and when moved, are the
    // program's own words for those figures.
    const QString help = help_document(this)->toPlainText();
    for (const QString& quoted :
         {QStringLiteral("「%1」").arg(share_description(QStringLiteral("16.7"))),
          QStringLiteral("「%1」").arg(share_speech(2, QStringLiteral("8.3")))})
        QVERIFY2(help.contains(quoted), qPrintable(quoted));
}

QTEST_MAIN(TestHelpFile)
#include "tst_help_file.moc"
