// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Both help files, Japanese and English: where the build puts them, what they hold,
// that they name the menus, the settings dialog and the colours as the program in
// their language shows and speaks them, and that the help viewer shows the edition
// of the language in force. Every check runs once for each edition it concerns.
#include "engine/dice_settings.h"
#include "tests/main_window/help_links.h"
#include "tests/main_window/main_window_helpers.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/share_speech.h"
#include "ui/settings_dialog/weight_kind.h"
#include "ui/toolkit/texts/color_names.h"
#include "ui/toolkit/texts/program_language.h"
#include "ui/toolkit/windows/help_viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <initializer_list>

// Registers ProgramLanguage with Qt's meta-type system, so that QTest::addColumn<ProgramLanguage>
// and QFETCH can carry it in data rows.
Q_DECLARE_METATYPE(ProgramLanguage)

namespace
{

// Gives an empty array when the file cannot be opened. A missing file therefore reads as empty,
// which the checks below treat as failure.
QByteArray file_read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only english gets the ".en" name. Every other value, japanese included, maps to vexel.hlp.
QString help_file_name(ProgramLanguage language)
{
    return language == ProgramLanguage::english ? QStringLiteral("vexel.en.hlp")
                                                : QStringLiteral("vexel.hlp");
}

// Row label for data tables, split the same way as help_file_name, so a failing row says which
// edition it checked.
const char* language_name(ProgramLanguage language)
{
    return language == ProgramLanguage::english ? "English" : "Japanese";
}

// The help file of language as the repository holds it.
QString help_html(ProgramLanguage language)
{
    // HELP_SOURCE_FOLDER has to be a string literal supplied by the build, since it is joined to
    // "/" by literal concatenation. A missing file gives an empty string.
    return QString::fromUtf8(
        file_read(QStringLiteral(HELP_SOURCE_FOLDER "/") + help_file_name(language)));
}

// Its text as the help viewer shows it.
QString help_text(ProgramLanguage language)
{
    // setHtml followed by toPlainText drops tags and resolves entities. Phrases are then matched
    // against the words a reader sees, not against the markup around them.
    QTextDocument document;
    document.setHtml(help_html(language));
    return document.toPlainText();
}

// How each edition quotes what the program shows or says: 「設定」, “Settings”.
QString quoted(ProgramLanguage language, const QString& words)
{
    // %1 takes the words, so quoted(english, "Settings") gives “Settings” and the Japanese edition
    // gives 「設定」.
    return (language == ProgramLanguage::english ? QStringLiteral("“%1”")
                                                 : QStringLiteral("「%1」"))
        .arg(words);
}

// The settings dialog, opened from the menu as a user opens it; null if none opened.
QWidget* settings_dialog_open(MainWindow& window)
{
    // The dialog is found by its object name among the window's descendants, so it has to keep the
    // name "settings_dialog" and sit under the window.
    action(window, "settings_action").trigger();
    return window.findChild<QWidget*>(QStringLiteral("settings_dialog"));
}

// Default rows for editions_data: Japanese first, then English.
constexpr std::initializer_list<ProgramLanguage> both = {ProgramLanguage::japanese,
                                                         ProgramLanguage::english};

// The column "language" and a row for each edition named.
void editions_data(std::initializer_list<ProgramLanguage> languages = both)
{
    // Named "language" because every test that uses these rows QFETCHes that column by name.
    QTest::addColumn<ProgramLanguage>("language");
    for (const ProgramLanguage language : languages)
        QTest::newRow(language_name(language)) << language;
}

} // namespace

// Each slot with a _data twin runs once per row of that twin, and cleanup runs after every row.
class TestHelpFile : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup();
    void build_puts_the_help_file_beside_the_program_data() { editions_data(); }
    void build_puts_the_help_file_beside_the_program();
    // Only an English row: the check below would fail on the Japanese edition by design.
    void english_help_holds_no_japanese_data() { editions_data({ProgramLanguage::english}); }
    void english_help_holds_no_japanese();
    void every_link_leads_to_a_topic_in_the_file_data() { editions_data(); }
    void every_link_leads_to_a_topic_in_the_file();
    void help_covers_each_topic_data();
    void help_covers_each_topic();
    void help_names_every_menu_entry_as_the_menus_show_it_data() { editions_data(); }
    void help_names_every_menu_entry_as_the_menus_show_it();
    void help_names_the_settings_dialog_as_it_shows_itself_data();
    void help_names_the_settings_dialog_as_it_shows_itself();
    void example_file_is_the_start_up_settings_data() { editions_data(); }
    void example_file_is_the_start_up_settings();
    void colours_have_the_names_the_program_speaks_data() { editions_data(); }
    void colours_have_the_names_the_program_speaks();
    void weight_rows_are_quoted_as_the_program_speaks_them_data() { editions_data(); }
    void weight_rows_are_quoted_as_the_program_speaks_them();
    void every_dialog_control_is_named_in_the_help_data() { editions_data(); }
    void every_dialog_control_is_named_in_the_help();
    void viewer_shows_the_help_of_the_language_in_force_data();
    void viewer_shows_the_help_of_the_language_in_force();
};

void TestHelpFile::cleanup()
{
    // Whatever language a row installed, the next row starts with Japanese in force again.
    program_language_install(ProgramLanguage::japanese);
}

void TestHelpFile::build_puts_the_help_file_beside_the_program()
{
    QFETCH(ProgramLanguage, language);
    const QByteArray source = help_html(language).toUtf8();
    // An empty source would let two missing files compare equal, so the repository copy must have
    // content first.
    QVERIFY(!source.isEmpty());
    // The build's copy in HELP_FOLDER must match the repository file byte for byte.
    QCOMPARE(file_read(QStringLiteral(HELP_FOLDER "/") + help_file_name(language)), source);
}

void TestHelpFile::english_help_holds_no_japanese()
{
    QFETCH(ProgramLanguage, language);
    const QString html = help_html(language);
    // Hiragana, Katakana and Han ideographs, plus the CJK symbols block (ideographic space, 「」, 。)
    // and the fullwidth forms block (such as （ and fullwidth digits).
    const QRegularExpression japanese(QStringLiteral(
        "[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    const QRegularExpressionMatch found = japanese.match(html);
    // The failure message shows 80 characters starting 40 before the first match, so the offending
    // text can be found in context.
    QVERIFY2(!found.hasMatch(), qPrintable(html.mid(found.capturedStart() - 40, 80)));
}

void TestHelpFile::every_link_leads_to_a_topic_in_the_file()
{
    QFETCH(ProgramLanguage, language);
    // Judging by the uses below, links holds link targets and anchors holds the names that targets
    // may point to.
    const auto [anchors, links] = help_links_of(help_html(language));
    // More than ten links are required, so an extraction that found none cannot pass the loop
    // below with no iterations.
    QVERIFY(links.size() > 10);
    QVERIFY(anchors.contains(QStringLiteral("contents")));
    for (const QString& link : links) {
        // Only links inside the file are allowed: "#colors" passes only if an anchor named
        // "colors" exists.
        QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }
}

void TestHelpFile::help_covers_each_topic_data()
{
    QTest::addColumn<ProgramLanguage>("language");
    QTest::addColumn<QString>("words");
    // name labels the row, and japanese and english are the phrases that edition's plain text must
    // contain.
    struct topic {
        const char* name;
        const char* japanese;
        const char* english;
    };
    const topic topics[] = {
        {"what the dice show", "0 から 9 までの数字", "one digit from 0 to 9"},
        {"start", "START", "START"},
        {"stop", "STOP", "STOP"},
        {"what a screen reader says on STOP", "「3 赤、5、7 青」", "“3 red, 5, 7 blue”"},
        {"coarse slider", "スライダー", "slider"},
        {"fine-tune bar", "微調整", "Fine-tune"},
        {"chances", "確率", "Chance"},
        {"a worked example of weights", "6 を半分の確率で出す", "die 1 rolls 6 half the time"},
        {"one weight moves every chance of its table", "同じ枠のすべての行の確率が変わります",
         "changes the chance of every row in that table"},
        {"digit and colour chances multiply", "2 つの確率を掛けたもの",
         "the two chances multiplied"},
        {"a name without .pmr is not listed", "一覧に出てきません", "does not appear there"},
        {"hand-edited files with LF and blanks", "行の終わりが LF だけでも", "end in LF alone"},
        {"the help window and how to close it", "このヘルプウィンドウの使い方",
         "Using this help window"},
        {"the dialog by keyboard", "Tab キーで", "The Tab key moves through"},
        {"guard against an all-zero table", "自動的に 1 になり", "becomes 1 by itself"},
        {"standard settings", "標準の設定", "Standard settings"},
        {"settings file extension", ".pmr", ".pmr"},
        {"load failure warning", "設定呼出", "titled “Load Settings”"},
        {"version window", "バージョン情報", "About Vexel"},
        {"opening by double-click", "ダブルクリック", "Double-click"},
        {"opening by drag and drop", "ドラッグ＆ドロップ", "Drag and drop"},
        {"file named on the command line", "vexel ファイル名.pmr", "vexel FILE.pmr"},
        {"scale option", "--scale N", "--scale N"},
    };
    // 23 topics for each of two editions gives 46 rows, labelled like "English: scale option".
    for (const ProgramLanguage language : both) {
        // The literals are UTF-8 source bytes, decoded with fromUtf8 so the Japanese phrases
        // compare as text.
        for (const auto& [name, japanese, english] : topics)
            QTest::addRow("%s: %s", language_name(language), name)
                << language
                << QString::fromUtf8(language == ProgramLanguage::english ? english : japanese);
    }
}

void TestHelpFile::help_covers_each_topic()
{
    QFETCH(ProgramLanguage, language);
    QFETCH(QString, words);
    // A case-sensitive substring search of the text with markup removed.
    QVERIFY(help_text(language).contains(words));
}

void TestHelpFile::help_names_every_menu_entry_as_the_menus_show_it()
{
    QFETCH(ProgramLanguage, language);
    // The language is installed before MainWindow is built, so the menus carry that edition's
    // texts.
    QVERIFY(program_language_install(language));
    MainWindow window;
    const QString text = help_text(language);
    QStringList named;
    // Collects each menu-bar title and every non-separator entry of its menu. Each bar entry is
    // assumed to own a menu.
    for (QAction* const bar_entry : window.menuBar()->actions()) {
        named << bar_entry->text();
        for (QAction* const entry : bar_entry->menu()->actions()) {
            if (!entry->isSeparator())
                named << entry->text();
        }
    }
    // The nine names cover titles and entries together, so adding or removing any menu entry
    // breaks this count until the help and the number are both updated.
    QCOMPARE(named.size(), 9);
    for (const QString& name : named)
        QVERIFY2(text.contains(quoted(language, name)), qPrintable(name));
}

void TestHelpFile::help_names_the_settings_dialog_as_it_shows_itself_data()
{
    QTest::addColumn<ProgramLanguage>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    struct control {
        const char* row;
        const char* name;
        const char* property;
    };
    // Each control is found by object name and its caption is read through the named Qt property,
    // such as a group box's "title" or a label's "text".
    const control controls[] = {
        {"window title", "settings_dialog", "windowTitle"},
        {"dice count frame", "dice_count_group", "title"},
        {"interval caption", "interval_caption", "text"},
        {"standard settings button", "standard_button", "text"},
        {"apply button", "apply_button", "text"},
        {"cancel button", "cancel_button", "text"},
        {"a face table", "die_1_faces", "title"},
        {"a colour table", "die_1_colors", "title"},
        {"fine bar column", "die_1_faces_fine_header", "text"},
        {"weight column", "die_1_faces_value_header", "text"},
        {"share column", "die_1_faces_share_header", "text"},
    };
    // Eleven controls for each of two editions: 22 rows.
    for (const ProgramLanguage language : both) {
        for (const auto& [row, name, property] : controls)
            QTest::addRow("%s: %s", language_name(language), row)
                << language << QString::fromLatin1(name) << QByteArray(property);
    }
}

void TestHelpFile::help_names_the_settings_dialog_as_it_shows_itself()
{
    QFETCH(ProgramLanguage, language);
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QVERIFY(program_language_install(language));
    MainWindow window;
    QWidget* const dialog = settings_dialog_open(window);
    QVERIFY(dialog);
    // findChild does not return the object it is called on, so the dialog's own row is matched by
    // comparing its name first.
    const QObject* const control =
        dialog->objectName() == name ? dialog : dialog->findChild<QObject*>(name);
    QVERIFY(control);
    // A caption broken over two lines is read as one.
    const QString shown = control->property(property.constData()).toString().replace(u'\n', u' ');
    // An empty caption is contained in any text, so it would pass the next check without proving
    // anything.
    QVERIFY(!shown.isEmpty());
    QVERIFY2(help_text(language).contains(shown), qPrintable(shown));
    dialog->close();
}

void TestHelpFile::example_file_is_the_start_up_settings()
{
    QFETCH(ProgramLanguage, language);
    const QString text = help_text(language);
    // 19 lines in all: "3,50", then ten face lines for 0 to 9 (only 1 to 6 are "50,50,50"), then
    // eight colour lines for 0 to 7 (only 0 is "50,50,50").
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
    // may be followed by a remark in brackets (（ in Japanese, ( in English); the
    // sentence on what is spoken lists colours 1 to 7 as 「赤」「黄」... or as “red”,
    // “yellow”, ...
    QFETCH(ProgramLanguage, language);
    // Installed first, so color_name below returns the names of this edition's language.
    QVERIFY(program_language_install(language));
    const QString help = help_html(language);
    // The colour table is taken from the "colors" anchor up to the first "</table>" after it. If
    // none follows, indexOf gives -1, the length goes negative, and QString::mid reads to the end.
    const qsizetype start = help.indexOf(QStringLiteral("<a name=\"colors\">"));
    QVERIFY(start >= 0);
    const QString colours =
        help.mid(start, help.indexOf(QStringLiteral("</table>"), start) - start);
    // One empty slot per colour. A colour missing from the table stays empty and breaks the
    // comparison below; a repeated number keeps its last name.
    QStringList table(vexel::color_count);
    // Takes the digit and the name up to the first "（", "(" or "<". For example,
    // "<tr><td>6</td><td>赤紫</td></tr>" gives 6 and 赤紫. trimmed() drops the space before an English
    // "(".
    const QRegularExpression row(QStringLiteral("<tr><td>([0-7])</td><td>([^（(<]+)"));
    for (auto it = row.globalMatch(colours); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        table[match.captured(1).toInt()] = match.captured(2).trimmed();
    }
    QStringList spoken;
    for (int i = 0; i < vexel::color_count; ++i)
        spoken << color_name(i);
    // Names are compared in order, so the help must give each number the same name the program
    // speaks for it.
    QCOMPARE(table, spoken);
    QStringList listed;
    // Starts at 1: colour 0 is not part of the spoken list the help quotes.
    for (qsizetype i = 1; i < spoken.size(); ++i)
        listed << quoted(language, spoken[i]);
    const QString sentence =
        listed.join(language == ProgramLanguage::english ? QStringLiteral(", ") : QString());
    QVERIFY2(help.contains(sentence), qPrintable(sentence));
}

void TestHelpFile::weight_rows_are_quoted_as_the_program_speaks_them()
{
    // The examples of what a weight row says, on focus and when moved, are the
    // program's own words for those figures and names.
    QFETCH(ProgramLanguage, language);
    QVERIFY(program_language_install(language));
    MainWindow window;
    QWidget* const dialog = settings_dialog_open(window);
    QVERIFY(dialog);
    // The accessible name of a dialog child found by object name, or an empty string when no such
    // child exists.
    const auto name = [&](const char* object) {
        const QWidget* const control = dialog->findChild<QWidget*>(QLatin1String(object));
        return control ? control->accessibleName() : QString();
    };
    const QString help = help_text(language);
    // Four quoted examples, each made by the program itself: two from the share_speech.h functions
    // with fixed figures, and the accessible names of die 1's slider for face 3 and for colour 1.
    for (const QString& example : {quoted(language, share_description(QStringLiteral("16.7"))),
                                   quoted(language, share_speech(2, QStringLiteral("8.3"))),
                                   quoted(language, name("die_1_faces_slider(3)")),
                                   quoted(language, name("die_1_colors_slider(1)"))})
        QVERIFY2(help.contains(example), qPrintable(example));
    dialog->close();
}

void TestHelpFile::every_dialog_control_is_named_in_the_help()
{
    // Every caption the settings dialog shows, walked from the dialog itself so that a
    // control added later is caught too. The tables of dice 2 and 3 are named through
    // die 1's ("“Die 1 colours” and so on").
    QFETCH(ProgramLanguage, language);
    QVERIFY(program_language_install(language));
    MainWindow window;
    QWidget* const dialog = settings_dialog_open(window);
    QVERIFY(dialog);
    const QString help = help_text(language);
    QStringList captions{dialog->windowTitle()};
    // findChildren searches the whole subtree, so buttons, group titles and labels nested anywhere
    // in the dialog are collected.
    for (const QAbstractButton* const button : dialog->findChildren<QAbstractButton*>())
        captions << button->text();
    for (const QGroupBox* const group : dialog->findChildren<QGroupBox*>())
        captions << group->title().replace(QRegularExpression(QStringLiteral("[23]")),
                                           QStringLiteral("1"));
    for (const QLabel* const label : dialog->findChildren<QLabel*>())
        captions << label->text();
    int named = 0;
    // Taken by value, so the replacement below changes only the copy.
    for (QString caption : std::as_const(captions)) {
        caption.replace(u'\n', u' ');
        // Read-outs and keys show numbers, not names.
        if (caption.isEmpty() ||
            QRegularExpression(QStringLiteral("^[0-9.０-９]+$")).match(caption).hasMatch())
            continue;
        ++named;
        QVERIFY2(help.contains(caption), qPrintable(caption));
    }
    // At least eight real captions must have been checked, so a walk that found nothing or only
    // numbers cannot pass.
    QVERIFY(named >= 8);
    dialog->close();
}

void TestHelpFile::viewer_shows_the_help_of_the_language_in_force_data()
{
    QTest::addColumn<ProgramLanguage>("language");
    QTest::addColumn<QString>("title");
    // The start of what the viewer shows for each edition.
    QTest::newRow("Japanese") << ProgramLanguage::japanese << "VEXEL ヘルプ";
    QTest::newRow("English") << ProgramLanguage::english << "Vexel Help: Contents";
}

void TestHelpFile::viewer_shows_the_help_of_the_language_in_force()
{
    QFETCH(ProgramLanguage, language);
    QFETCH(QString, title);
    QVERIFY(program_language_install(language));
    MainWindow window;
    window.show();
    // The built program's folder, where both editions lie beside it.
    QDir::setCurrent(QStringLiteral(HELP_FOLDER));
    // The help action opens the viewer, which loads the file for the language in force, looked up
    // beside the current folder set above.
    action(window, "help_action").trigger();
    HelpViewer* const viewer = window.help_viewer();
    QVERIFY(viewer);
    // Only the file name is compared, since the folder part follows the current directory.
    QCOMPARE(QFileInfo(viewer->help_file()).fileName(), help_file_name(language));
    // On failure, the first 40 characters shown by the viewer are printed.
    QVERIFY2(viewer->browser()->toPlainText().startsWith(title),
             qPrintable(viewer->browser()->toPlainText().left(40)));
}

// QTEST_MAIN runs the private slots in declaration order. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestHelpFile)
#include "tst_help_file.moc"
