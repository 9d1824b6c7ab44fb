// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The English edition of the help file: where the build puts it, what it holds, that
// it names the menus and colours as the English program does, and that the help
// viewer shows the edition of the language in force.
#include "dice_settings.h"
#include "die_colors.h"
#include "help_links.h"
#include "help_viewer.h"
#include "main_window.h"
#include "main_window_helpers.h"
#include "program_language.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

namespace
{

QByteArray file_read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, and the checks that follow reject that.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString help_html()
{
    // The macro HELP_SOURCE names the source edition of the help; its bytes are decoded as UTF-8.
    return QString::fromUtf8(file_read(QStringLiteral(HELP_SOURCE)));
}

QString help_text()
{
    QTextDocument document;
    // Parsing drops the markup and decodes entities, so checks on help_text() match words as a
    // reader sees them, not as the HTML spells them.
    document.setHtml(help_html());
    return document.toPlainText();
}

} // namespace

// Registers ProgramLanguage with the meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(ProgramLanguage)

class TestEnglishHelpFile : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void build_puts_the_help_file_beside_the_program();
    void help_holds_no_japanese();
    void every_link_leads_to_a_topic_in_the_file();
    void help_covers_each_topic_data();
    void help_covers_each_topic();
    void help_names_every_menu_entry_as_the_menus_show_it();
    void help_names_the_settings_dialog_as_it_shows_itself_data();
    void help_names_the_settings_dialog_as_it_shows_itself();
    void example_file_is_the_start_up_settings();
    void colours_have_the_names_the_program_speaks();
    void viewer_shows_the_help_of_the_language_in_force_data();
    void viewer_shows_the_help_of_the_language_in_force();
};

void TestEnglishHelpFile::init()
{
    // Every test function starts with English installed; a failed install fails the function
    // before its body runs.
    QVERIFY(program_language_install(ProgramLanguage::english));
}

void TestEnglishHelpFile::cleanup()
{
    // Japanese is put back after each function, so nothing outside this test keeps English.
    program_language_install(ProgramLanguage::japanese);
}

void TestEnglishHelpFile::build_puts_the_help_file_beside_the_program()
{
    const QByteArray source = file_read(QStringLiteral(HELP_SOURCE));
    // Two missing files would both read as empty and compare equal, so an empty source is refused
    // first.
    QVERIFY(!source.isEmpty());
    QCOMPARE(file_read(QStringLiteral(HELP_FOLDER) + QStringLiteral("/vexel.en.hlp")), source);
}

void TestEnglishHelpFile::help_holds_no_japanese()
{
    // Matches any hiragana, katakana or kanji, or any character in the two listed code point
    // ranges; one such character anywhere fails the test.
    const QRegularExpression japanese(QStringLiteral(
        "[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    const QRegularExpressionMatch found = japanese.match(help_html());
    // On failure, the message shows 80 characters of the HTML around the first match.
    QVERIFY2(!found.hasMatch(), qPrintable(help_html().mid(found.capturedStart() - 40, 80)));
}

void TestEnglishHelpFile::every_link_leads_to_a_topic_in_the_file()
{
    const auto [anchors, links] = help_links_of(help_html());
    // Requiring more than ten links guards against a parse that finds almost none, which would let
    // the loop below pass with nothing checked.
    QVERIFY(links.size() > 10);
    QVERIFY(anchors.contains(QStringLiteral("contents")));
    for (const QString& link : links) {
        // Only links inside the file are allowed: each must be a fragment whose name, without the
        // '#', is a defined anchor, so "#colors" needs an anchor named colors.
        QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }
}

void TestEnglishHelpFile::help_covers_each_topic_data()
{
    QTest::addColumn<QString>("words");
    QTest::newRow("what the dice show") << QStringLiteral("one digit from 0 to 9");
    QTest::newRow("start") << QStringLiteral("START");
    QTest::newRow("stop") << QStringLiteral("STOP");
    // The curly quotes are part of the expected text, so straight quotes in the help would not
    // match.
    QTest::newRow("what a screen reader says on STOP") << QStringLiteral("“3 red, 5, 7 blue”");
    QTest::newRow("coarse slider") << QStringLiteral("slider");
    QTest::newRow("fine bar") << QStringLiteral("Fine");
    QTest::newRow("percentages") << QStringLiteral("Share");
    QTest::newRow("guard against an all-zero table") << QStringLiteral("becomes 1 by itself");
    QTest::newRow("standard settings") << QStringLiteral("Defaults");
    QTest::newRow("parameter file extension") << QStringLiteral(".pmr");
    QTest::newRow("load failure warning") << QStringLiteral("titled “Load Settings”");
    QTest::newRow("version window") << QStringLiteral("About Vexel");
    QTest::newRow("opening by double-click") << QStringLiteral("Double-click");
    QTest::newRow("opening by drag and drop") << QStringLiteral("Drag and drop");
    QTest::newRow("file named on the command line") << QStringLiteral("vexel FILE.pmr");
    QTest::newRow("scale option") << QStringLiteral("--scale N");
}

void TestEnglishHelpFile::help_covers_each_topic()
{
    QFETCH(QString, words);
    // contains() is case-sensitive and searches the plain text, so a phrase split by markup still
    // matches, while "fine" would not match "Fine".
    QVERIFY(help_text().contains(words));
}

void TestEnglishHelpFile::help_names_every_menu_entry_as_the_menus_show_it()
{
    MainWindow window;
    const QString text = help_text();
    QStringList named;
    // Collects each menu bar entry's text and then the entries of its menu, leaving separators
    // out.
    for (QAction* const bar_entry : window.menuBar()->actions()) {
        named << bar_entry->text();
        for (QAction* const entry : bar_entry->menu()->actions()) {
            if (!entry->isSeparator())
                named << entry->text();
        }
    }
    // Eight names in all, counting the bar entries themselves, so an entry added or removed fails
    // here before the help is searched for it.
    QCOMPARE(named.size(), 8);
    for (const QString& name : named)
        QVERIFY2(text.contains(QStringLiteral("“%1”").arg(name)), qPrintable(name));
}

void TestEnglishHelpFile::help_names_the_settings_dialog_as_it_shows_itself_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("window title") << "settings_dialog" << QByteArray("windowTitle");
    QTest::newRow("dice count frame") << "dice_count_group" << QByteArray("title");
    QTest::newRow("interval caption") << "interval_caption" << QByteArray("text");
    QTest::newRow("standard settings button") << "standard_button" << QByteArray("text");
    QTest::newRow("apply button") << "apply_button" << QByteArray("text");
    QTest::newRow("cancel button") << "cancel_button" << QByteArray("text");
    QTest::newRow("a face table") << "die1_faces" << QByteArray("title");
    QTest::newRow("a colour table") << "die1_colors" << QByteArray("title");
    QTest::newRow("fine bar column") << "die1_faces_fine_header" << QByteArray("text");
    QTest::newRow("weight column") << "die1_faces_value_header" << QByteArray("text");
    QTest::newRow("share column") << "die1_faces_share_header" << QByteArray("text");
}

void TestEnglishHelpFile::help_names_the_settings_dialog_as_it_shows_itself()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    MainWindow window;
    action(window, "settings_action").trigger();
    // The dialog is looked up by object name below the window, so it must be created as the
    // window's child.
    auto* const dialog = window.findChild<QWidget*>(QStringLiteral("settings_dialog"));
    QVERIFY(dialog);
    // The window-title row names the dialog itself, so the dialog's own name is tried before its
    // children are searched.
    const QObject* const control =
        dialog->objectName() == name ? dialog : dialog->findChild<QObject*>(name);
    QVERIFY(control);
    // The property is read by name; a control without it gives an invalid QVariant, and so an
    // empty string that fails the next check.
    const QString shown = control->property(property.constData()).toString();
    QVERIFY(!shown.isEmpty());
    QVERIFY2(help_text().contains(shown), qPrintable(shown));
    dialog->close();
}

void TestEnglishHelpFile::example_file_is_the_start_up_settings()
{
    const QString text = help_text();
    QStringList lines{QStringLiteral("3,50")};
    for (int f = 0; f <= 9; ++f)
        lines << (f >= 1 && f <= 6 ? QStringLiteral("50,50,50") : QStringLiteral("0,0,0"));
    for (int c = 0; c <= 7; ++c)
        lines << (c == 0 ? QStringLiteral("50,50,50") : QStringLiteral("0,0,0"));
    // QTextDocument keeps a <pre> block's line breaks as U+2029 paragraph ends.
    QVERIFY(text.contains(lines.join(QChar(QChar::ParagraphSeparator))) ||
            text.contains(lines.join(QLatin1Char('\n'))));
}

void TestEnglishHelpFile::colours_have_the_names_the_program_speaks()
{
    // The colour table's rows read "<tr><td>6</td><td>magenta</td></tr>", where a name
    // may be followed by a remark in brackets; the sentence on what is spoken lists
    // colours 1 to 7 as “red”, “yellow”, ...
    const QString help = help_html();
    // The colour section starts at its anchor and ends at the first table end after it, so rows of
    // other tables are not read.
    const qsizetype start = help.indexOf(QStringLiteral("<a name=\"colors\">"));
    QVERIFY(start >= 0);
    const QString colours =
        help.mid(start, help.indexOf(QStringLiteral("</table>"), start) - start);
    // One empty slot per colour, so a colour missing from the table stays empty and fails the
    // comparison below.
    QStringList table(vexel::color_count);
    // Captures the colour number and the name up to the first '(' or '<'; the row in the comment
    // above gives 6 and magenta, and any bracketed remark is cut off.
    const QRegularExpression row(QStringLiteral("<tr><td>([0-7])</td><td>([^(<]+)"));
    for (auto it = row.globalMatch(colours); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // A number listed twice keeps the last name given for it.
        table[match.captured(1).toInt()] = match.captured(2).trimmed();
    }
    QStringList spoken;
    for (int i = 0; i < vexel::color_count; ++i)
        spoken << color_name(i);
    // The table must give every colour the name the program speaks for it, in index order.
    QCOMPARE(table, spoken);
    QStringList quoted;
    // Starts at 1 because the sentence lists colours 1 to 7 and leaves colour 0 out; joined with a
    // comma and space, this gives the list the comment above shows.
    for (qsizetype i = 1; i < spoken.size(); ++i)
        quoted << QStringLiteral("“%1”").arg(spoken[i]);
    QVERIFY2(help.contains(quoted.join(QStringLiteral(", "))), qPrintable(quoted.join(", ")));
}

void TestEnglishHelpFile::viewer_shows_the_help_of_the_language_in_force_data()
{
    QTest::addColumn<ProgramLanguage>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("Japanese") << ProgramLanguage::japanese << "vexel.hlp"
                              << "VEXEL ヘルプ";
    QTest::newRow("English") << ProgramLanguage::english << "vexel.en.hlp"
                             << "Vexel Help: Contents";
}

void TestEnglishHelpFile::viewer_shows_the_help_of_the_language_in_force()
{
    QFETCH(ProgramLanguage, language);
    QFETCH(QString, file);
    QFETCH(QString, title);
    // Overrides the English that init() installed, before the window is built.
    program_language_install(language);
    MainWindow window;
    window.show();
    // The built program's folder, where both editions lie beside it.
    QDir::setCurrent(QStringLiteral(HELP_FOLDER));
    action(window, "help_action").trigger();
    HelpViewer* const viewer = window.help_viewer();
    QVERIFY(viewer);
    // Only the file name is compared, so the folder the viewer found the file in does not matter.
    QCOMPARE(QFileInfo(viewer->help_file()).fileName(), file);
    // The title shows that the viewer loaded that edition's content and did not merely pick its
    // name; on failure, the message prints the first 40 characters shown.
    QVERIFY2(viewer->browser()->toPlainText().startsWith(title),
             qPrintable(viewer->browser()->toPlainText().left(40)));
}

// QTEST_MAIN supplies a main() that creates a QApplication, which this test needs because it
// builds widgets.
QTEST_MAIN(TestEnglishHelpFile)
#include "tst_english_help_file.moc"
