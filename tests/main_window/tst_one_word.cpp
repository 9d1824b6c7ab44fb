// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// One word per thing: each meaning is named the same way in the English of the
// program (the translation), the help and the manual page, and in Japanese in the
// help, the manual page, the desktop entry, the AppStream file and the file type.
// Each row names a word that once crept in beside the chosen one.
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace
{

// Reads path relative to the SOURCE_FOLDER given at build time. A file that cannot be opened gives
// an empty string, which no_other_word_for_a_thing rejects before searching it.
QString file_read(const QString& path)
{
    QFile file(QStringLiteral(SOURCE_FOLDER "/") + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The English of the translation, not its Japanese sources.
QString translations_english()
{
    QString english;
    // The lazy .*? stops each match at the first closing tag, and DotMatchesEverythingOption lets
    // a translation run over several lines. Each captured text is followed by a newline, so (?m)
    // anchors in the patterns meet the edges of a one-line translation. It also means "\nOK\n"
    // finds a translation that is exactly OK, but only if another translation comes before it.
    const QRegularExpression translation(QStringLiteral("<translation>(.*?)</translation>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto it = translation.globalMatch(file_read(QStringLiteral("translations/vexel_en.ts")));
         it.hasNext();)
        english += it.next().captured(1) + QLatin1Char('\n');
    return english;
}

// A search word is what users type, not what the program calls a thing, so keyword
// lists may hold the other word.
QString without_keywords(QString text)
{
    // Drops whole keyword elements, as in the AppStream file. [^<]* means a keyword holding a
    // nested tag stays in the text.
    text.remove(QRegularExpression(QStringLiteral("<keyword[^>]*>[^<]*</keyword>")));
    // (?m) makes ^ and $ bind to one line, so only the desktop entry's Japanese keyword line goes.
    text.remove(QRegularExpression(QStringLiteral("(?m)^Keywords\\[ja\\]=.*$")));
    return text;
}

} // namespace

class TestOneWord : public QObject
{
    Q_OBJECT

  private slots:
    void no_other_word_for_a_thing_data();
    void no_other_word_for_a_thing();
    void the_chosen_word_is_used_data();
    void the_chosen_word_is_used();
};

// Builds 55 rows: each of the 10 English meanings against the translation and the 2 English files
// (30), and each of the 5 Japanese meanings against the 5 Japanese files with keywords removed
// (25).
void TestOneWord::no_other_word_for_a_thing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");
    struct row {
        const char* meaning;
        const char* other;
    };
    // (>|“|^)Word(<|”|$) catches the other word standing alone as element text, in curly quotes,
    // or as a whole line. ", word" catches it inside a list. The \\\\\\(lq form matches the
    // literal \(lq quote escape of the manual page. fine(?!-) lets fine-tune pass.
    const row english[] = {
        {"the weight column is Weight, not Value", "(?m)(>|“|^)Value(<|”|$)|, value\\b"},
        {"the chance column is Chance, not Share", "(?m)(>|“|^)Share(<|”|$)|, share\\b"},
        {"the fine-tune bar is not Fine", "(?m)(>|“|^)Fine(<|”|$)|, fine(?!-)\\b|fine bar"},
        {"the dialog's button is OK, not Apply", "\\bApply\\b"},
        {"the program quits, it does not exit", "(?m)(>|“|^|\\\\\\(lq)Exit(<|”|$|\\\\\\(rq)"},
        {"colour 0 is standard, not default",
         "(?m)>default<|^default$|default colour|\\bdefault \\("},
        {"the settings file is not a parameter file", "parameter file"},
        {"colour 4 is cyan, not light blue", "light.blue"},
        {"the missing help file is not found", "No help file"},
        {"error reasons say contains, not holds", "Line %1 holds|must hold"},
    };
    const row japanese[] = {
        {"the dice are ダイス, not サイコロ", "サイコロ"},
        {"an unknown option is Qt's 未知のオプション",
         "知らない(オプション|指定)|不明なオプション"},
        {"Qt's button is 詳細を表示..., not 詳細 alone", "「詳細」"},
        {"a die is ダイス1 to a screen reader", "「DICE[1-3]\\((値|背景色)\\) "},
        {"a full disk is not a cannot-write example", "書き込めない（ディスクがいっぱい"},
    };
    const QStringList english_files{QStringLiteral("ui/main_window/vexel.en.hlp"),
                                    QStringLiteral("packaging/vexel.6.in")};
    const QStringList japanese_files{
        QStringLiteral("ui/main_window/vexel.hlp"), QStringLiteral("packaging/vexel.ja.6.in"),
        QStringLiteral("packaging/io.github.nuvrel.vexel.desktop.in"),
        QStringLiteral("packaging/io.github.nuvrel.vexel.metainfo.xml.in"),
        QStringLiteral("packaging/io.github.nuvrel.vexel.xml")};
    for (const auto& [meaning, other] : english) {
        // Each row re-reads and re-joins the translation file, so every row carries its own copy
        // of the text.
        QTest::addRow("translation: %s", meaning)
            << translations_english() << QString::fromUtf8(other);
        for (const QString& file : english_files)
            QTest::addRow("%s: %s", qPrintable(file), meaning)
                << file_read(file) << QString::fromUtf8(other);
    }
    for (const auto& [meaning, other] : japanese) {
        for (const QString& file : japanese_files)
            QTest::addRow("%s: %s", qPrintable(file), meaning)
                << without_keywords(file_read(file)) << QString::fromUtf8(other);
    }
}

void TestOneWord::no_other_word_for_a_thing()
{
    QFETCH(QString, text);
    QFETCH(QString, other);
    QVERIFY(!text.isEmpty());
    // No pattern options are set, so matching is case-sensitive: \bApply\b does not catch "apply".
    const QRegularExpressionMatch found = QRegularExpression(other).match(text);
    // On failure the message shows up to 100 characters around the match, starting 40 before it.
    QVERIFY2(!found.hasMatch(), qPrintable(text.mid(found.capturedStart() - 40, 100)));
}

void TestOneWord::the_chosen_word_is_used_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    const QString help = file_read(QStringLiteral("ui/main_window/vexel.en.hlp"));
    const QString english = translations_english();
    for (const char* word : {"Weight", "Chance", "Fine-tune", "Dice in use", "standard"}) {
        QTest::addRow("translation: %s", word) << english << QString::fromUtf8(word);
        QTest::addRow("English help: %s", word) << help << QString::fromUtf8(word);
    }
    // Newlines on both sides demand a translation that is OK alone, not one that merely contains
    // OK.
    QTest::addRow("translation: OK closes the dialog") << english << QStringLiteral("\nOK\n");
    QTest::addRow("translation: Quit") << english << QStringLiteral("\nQuit\n");
    // This is plain text, not a pattern: it is the manual page's \(lq and \(rq quote escapes
    // around Quit.
    QTest::addRow("English manual: Quit")
        << file_read(QStringLiteral("packaging/vexel.6.in")) << QStringLiteral("\\(lqQuit\\(rq");
    QTest::addRow("Japanese help: Qt's details button")
        << file_read(QStringLiteral("ui/main_window/vexel.hlp"))
        << QStringLiteral("「詳細を表示...」");
}

void TestOneWord::the_chosen_word_is_used()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    // A plain case-sensitive substring search. On failure, the missing word is printed.
    QVERIFY2(text.contains(word), qPrintable(word));
}

// The test only reads files, so no widgets are needed.
QTEST_GUILESS_MAIN(TestOneWord)
#include "tst_one_word.moc"
