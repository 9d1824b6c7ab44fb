// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/texts/program_language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

// Registering the enum lets QTest columns and QFETCH carry it.
Q_DECLARE_METATYPE(ProgramLanguage)

// Which language the program speaks for which desktop, and what installing it brings.
class TestProgramLanguage : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup();
    void choice_follows_the_preferred_languages_data();
    void choice_follows_the_preferred_languages();
    void installed_language_gives_the_texts_data();
    void installed_language_gives_the_texts();
    void installing_again_replaces_the_language_before();
    void fonts_follow_the_language_data();
    void fonts_follow_the_language();
};

// Japanese is reinstalled after every test so that an English install cannot leak into the next
// test. The result of this call is not checked here.
void TestProgramLanguage::cleanup()
{
    program_language_install(ProgramLanguage::japanese);
}

// Read from the rows: the first entry whose language is Japanese or English decides, entries in
// any other language are skipped, and a list with neither (C, POSIX, empty or other languages)
// gives English.
void TestProgramLanguage::choice_follows_the_preferred_languages_data()
{
    // The lists are QLocale::system().uiLanguages() as Qt 6.4 gives them for the
    // environment in the row's name.
    QTest::addColumn<QStringList>("ui_languages");
    QTest::addColumn<ProgramLanguage>("chosen");
    const auto japanese = ProgramLanguage::japanese;
    const auto english = ProgramLanguage::english;
    QTest::newRow("LANG=ja") << QStringList{"ja", "ja-Jpan-JP", "ja-JP"} << japanese;
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << japanese;
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << english;
    QTest::newRow("LANG=en_GB.UTF-8") << QStringList{"en-GB", "en-Latn-GB", "en"} << english;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << english;
    QTest::newRow("LANG=zh_TW.UTF-8: Chinese is not Japanese")
        << QStringList{"zh-TW", "zh-Hant-TW"} << english;
    QTest::newRow("LANG=C, as in a container, over ssh or in cron") << QStringList{"C"} << english;
    QTest::newRow("a C locale named with its encoding") << QStringList{"C.UTF-8"} << english;
    QTest::newRow("LANG=POSIX, as a name") << QStringList{"POSIX"} << english;
    QTest::newRow("no language at all") << QStringList{} << english;
    QTest::newRow("LANGUAGE=ja in the C locale")
        << QStringList{"ja", "ja-Jpan-JP", "ja-JP"} << japanese;
    // "de" is neither language and is skipped, so "ja", the first of the two, wins.
    QTest::newRow("LANGUAGE=de:ja: Japanese before any English")
        << QStringList{"de", "de-Latn-DE", "de-DE", "ja", "ja-Jpan-JP", "ja-JP"} << japanese;
    // Here "en" comes before "ja", so English wins even though Japanese is also listed.
    QTest::newRow("LANGUAGE=de:en:ja: English before Japanese")
        << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US", "ja"} << english;
    QTest::newRow("LANGUAGE=ja_JP:en on an English desktop")
        << QStringList{"ja-JP", "ja-Jpan-JP", "ja", "en", "en-Latn-US", "en-US"} << japanese;
    QTest::newRow("LANGUAGE=fr:de: neither, so English")
        << QStringList{"fr", "fr-Latn-FR", "fr-FR", "de", "de-Latn-DE", "de-DE"} << english;
    // The language part is compared whole rather than as a prefix, so "jam" is not Japanese, and
    // likewise "eng" below is not English.
    QTest::newRow("a language whose name only starts like Japanese")
        << QStringList{"jam-JM"} << english;
    QTest::newRow("a language whose name only starts like English, then Japanese")
        << QStringList{"eng", "ja"} << japanese;
    // An underscore counts as a separator and the comparison ignores case, so "JA_JP" reads as
    // Japanese.
    QTest::newRow("written with an underscore and in capitals") << QStringList{"JA_JP"} << japanese;
}

// program_language_choose takes the list as given rather than the system locale, so no row needs
// to change the environment.
void TestProgramLanguage::choice_follows_the_preferred_languages()
{
    QFETCH(QStringList, ui_languages);
    QFETCH(ProgramLanguage, chosen);
    QCOMPARE(program_language_choose(ui_languages), chosen);
}

// The program's source texts are Japanese and Qt's are English. In Japanese, "ファイル" comes back
// unchanged and Qt's Cancel is translated; in English, it is the other way round.
void TestProgramLanguage::installed_language_gives_the_texts_data()
{
    QTest::addColumn<ProgramLanguage>("language");
    QTest::addColumn<QString>("file_menu");
    QTest::addColumn<QString>("cancel_button");
    QTest::newRow("Japanese: the program's own texts, Qt's translated")
        << ProgramLanguage::japanese << QStringLiteral("ファイル") << QStringLiteral("キャンセル");
    QTest::newRow("English: the program's translated, Qt's own texts")
        << ProgramLanguage::english << QStringLiteral("File") << QStringLiteral("Cancel");
}

void TestProgramLanguage::installed_language_gives_the_texts()
{
    QFETCH(ProgramLanguage, language);
    QFETCH(QString, file_menu);
    QFETCH(QString, cancel_button);
    QVERIFY(program_language_install(language));
    QCOMPARE(program_language(), language);
    QCOMPARE(QCoreApplication::translate("MainWindow", "ファイル"), file_menu);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel_button);
}

// Switching English, then Japanese, then English must leave both Qt's lookups and the program's
// lookups in English. This shows that each install removes the translators of the one before it
// instead of adding to them.
void TestProgramLanguage::installing_again_replaces_the_language_before()
{
    QVERIFY(program_language_install(ProgramLanguage::english));
    QVERIFY(program_language_install(ProgramLanguage::japanese));
    QCOMPARE(QCoreApplication::translate("MainWindow", "ファイル"), QStringLiteral("ファイル"));
    QVERIFY(program_language_install(ProgramLanguage::english));
    // Qt's Japanese would otherwise still answer for Qt's own texts.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "ファイル"), QStringLiteral("File"));
}

// The expected families are read when the rows are built: the installed Japanese face and the
// application's current default font.
void TestProgramLanguage::fonts_follow_the_language_data()
{
    QTest::addColumn<ProgramLanguage>("language");
    QTest::addColumn<QString>("family");
    QTest::newRow("Japanese: the Gothic face of the Japanese windows")
        << ProgramLanguage::japanese << japanese_font_installed();
    QTest::newRow("English: the desktop's own face")
        << ProgramLanguage::english << QApplication::font().family();
}

void TestProgramLanguage::fonts_follow_the_language()
{
    QFETCH(ProgramLanguage, language);
    QFETCH(QString, family);
    // If the Japanese face were also the desktop's face, both rows would pass whichever font
    // layout_font chose.
    QVERIFY(japanese_font_installed() != QApplication::font().family());
    // The install result is not checked here; installed_language_gives_the_texts checks it.
    program_language_install(language);
    const QFont font = layout_font(24);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), 24);
    QCOMPARE(font.weight(), QFont::Normal);
}

QTEST_MAIN(TestProgramLanguage)
#include "tst_program_language.moc"
