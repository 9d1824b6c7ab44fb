// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Every window, message and announcement of the program under its English
// translation. Each window is built as the user opens it and walked widget by
// widget, as the eye and a screen reader find it: no text may hold a Japanese
// character, and every caption must fit its control. The program runs this at the
// scale given as "--scale N" before QtTest's own arguments (1 when none is given).
#include "tests/main_window/fake_file_chooser.h"
#include "tests/main_window/main_window_helpers.h"
#include "tests/support/scripted_random.h"
#include "tests/support/weight_tables.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/roll_result_text.h"
#include "ui/toolkit/accessibility/announcer.h"
#include "ui/toolkit/look/display_scale.h"
#include "ui/toolkit/texts/file_error_text.h"
#include "ui/toolkit/texts/program_language.h"
#include "ui/toolkit/windows/help_viewer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace
{

// A scratch folder inside the test's own build folder, which it leaves behind empty.
QString scratch_template()
{
    // Each call makes a new name: QTemporaryDir replaces the trailing XXXXXX with random
    // characters, so rows that each open a folder never share one.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/scratch-XXXXXX");
}

// Set from "--scale N" in main before any widget exists, then handed to display_scale_apply; it
// stays 1.0 when the option is absent.
qreal scale = 1.0;

// The pattern is static, so it is compiled once and reused for every text of every widget walked.
bool has_japanese(const QString& text)
{
    // Kana, kanji, Japanese punctuation and full-width forms such as "１".
    static const QRegularExpression japanese(QStringLiteral(
        "[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    // One such character anywhere is enough; an empty text never matches.
    return text.contains(japanese);
}

// Widgets and actions without an object name are reported by class name instead, so every finding
// still says where it was.
QString name_of(const QObject& object)
{
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                         : object.objectName();
}

using found_texts = QList<std::pair<QString, QString>>; // where, text

// Walks the accessibility tree under face, recording each node's name, description, value and
// help. Recursion stops below depth 3, so at most four levels (0 to 3) are read.
void accessible_texts_add(QAccessibleInterface* face, const QString& where, found_texts& texts,
                          int depth)
{
    // queryAccessibleInterface can return null for an object with no interface, so null is skipped
    // rather than read.
    if (!face || depth > 3)
        return;
    texts.append({where + QStringLiteral(" read as name"), face->text(QAccessible::Name)});
    texts.append(
        {where + QStringLiteral(" read as description"), face->text(QAccessible::Description)});
    texts.append({where + QStringLiteral(" read as value"), face->text(QAccessible::Value)});
    texts.append({where + QStringLiteral(" read as help"), face->text(QAccessible::Help)});
    // Parts that are no widget of their own: menu entries, list items, ...
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* const child = face->child(i);
        // Children backed by a widget are skipped because japanese_in reaches those widgets on its
        // own through findChildren. Walking them here too would report each finding twice.
        // Children with no object at all, such as menu entries or list items, are kept.
        if (child && !(child->object() && child->object()->isWidgetType()))
            accessible_texts_add(child, where + QStringLiteral(" item %1").arg(i), texts,
                                 depth + 1);
    }
}

// Every text of widget that the user reads or a screen reader speaks.
found_texts texts_of(QWidget& widget)
{
    const QString name = name_of(widget);
    // Builds labels such as "start_button tool tip", so a finding names both the widget and the
    // property that holds the text.
    const auto at = [&name](const char* what) { return name + u' ' + QLatin1String(what); };
    found_texts texts = {{at("window title"), widget.windowTitle()},
                         {at("tool tip"), widget.toolTip()},
                         {at("status tip"), widget.statusTip()},
                         {at("what's this"), widget.whatsThis()},
                         {at("accessible name"), widget.accessibleName()},
                         {at("accessible description"), widget.accessibleDescription()}};
    // The casts are not exclusive. A widget gains the text of each class it is, and a plain
    // QWidget adds only the six general properties above.
    if (const auto* label = qobject_cast<QLabel*>(&widget))
        texts.append({at("text"), label->text()});
    if (const auto* button = qobject_cast<QAbstractButton*>(&widget))
        texts.append({at("text"), button->text()});
    if (const auto* box = qobject_cast<QGroupBox*>(&widget))
        texts.append({at("title"), box->title()});
    if (const auto* menu = qobject_cast<QMenu*>(&widget))
        texts.append({at("title"), menu->title()});
    if (const auto* edit = qobject_cast<QTextEdit*>(&widget))
        texts.append({at("text"), edit->toPlainText()});
    if (const auto* line = qobject_cast<QLineEdit*>(&widget)) {
        texts.append({at("text"), line->text()});
        texts.append({at("placeholder"), line->placeholderText()});
    }
    // Every entry of a combo box counts, not only the one shown, since the user can open the list
    // and a screen reader can read it.
    if (const auto* combo = qobject_cast<QComboBox*>(&widget)) {
        for (int i = 0; i < combo->count(); ++i)
            texts.append({at("item"), combo->itemText(i)});
    }
    // Actions carry menu entries and shortcuts. Their texts are listed under the owner's name plus
    // the action's name, for example "file_menu load_action text".
    for (const QAction* const action : widget.actions()) {
        const QString entry = name + u' ' + name_of(*action);
        texts.append({entry + QStringLiteral(" text"), action->text()});
        texts.append({entry + QStringLiteral(" tool tip"), action->toolTip()});
        texts.append({entry + QStringLiteral(" status tip"), action->statusTip()});
    }
    // Depth starts at 0, so the widget's own accessible texts are read here as well as its
    // non-widget children.
    accessible_texts_add(QAccessible::queryAccessibleInterface(&widget), name, texts, 0);
    return texts;
}

// "where: text" for every text of window and its widgets that holds Japanese.
QStringList japanese_in(QWidget& window)
{
    // findChildren searches all descendants, not just direct children. The window is put first so
    // its own title and texts are checked too.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    QStringList found;
    for (QWidget* const widget : widgets) {
        for (const auto& [where, text] : texts_of(*widget)) {
            if (has_japanese(text))
                found << where + QStringLiteral(": ") + text;
        }
    }
    return found;
}

// Fills a style option the way the button paints itself, then asks the widget's own style for the
// rect its contents may use. The result follows the running style and the display scale.
QRect button_room(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button);
}

// Where a caption of widget is cut off, if it is: its room is smaller than the text.
QString clipping_of(QWidget& widget)
{
    const QFontMetrics metrics(widget.font());
    QString text;
    QRect room;
    // The room is the contents rect shrunk by the margin on all four sides. For example, a
    // contents rect of 100 x 20 with margin 2 leaves 96 x 16.
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A wrapping label, like a message box's, grows with its text.
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return {};
        text = label->text();
        room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                              -label->margin());
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        text = button->text();
        room = button_room(*button, QStyle::SE_PushButtonContents);
    } else if (auto* option = qobject_cast<QRadioButton*>(&widget)) {
        text = option->text();
        room = button_room(*option, QStyle::SE_RadioButtonContents);
    } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        // Both sub-controls are set so the style lays out the title as it does when painting the
        // frame.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // The title rect is in the box's own coordinates, so any part of it outside the box's rect
        // is cut off.
        if (box->rect().contains(title))
            return {};
        // The needed width is one past the title's right edge. A title spanning x 8 to 107 reports
        // 108 px.
        return QStringLiteral("%1: title \"%2\" needs %3 px, the frame is %4 px wide")
            .arg(name_of(widget), box->title())
            .arg(title.right() + 1)
            .arg(box->width());
    } else {
        return {};
    }
    if (text.isEmpty())
        return {};
    // Across, the whole advance; down, the ink: a line's height has room for accents
    // and descenders that a caption such as "1" does not have.
    const QSize needed(metrics.size(Qt::TextShowMnemonic, text).width(),
                       metrics.tightBoundingRect(text).height());
    // Both directions must fit. A caption that is wide enough but too short still counts as
    // clipped.
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1: \"%2\" needs %3 x %4 px, has %5 x %6")
        .arg(name_of(widget), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Checks only descendants of window, one clipping_of call per widget.
QStringList clipped_in(QWidget& window)
{
    QStringList found;
    for (QWidget* const widget : window.findChildren<QWidget*>()) {
        // Hidden widgets are left out, as they draw no caption. isVisibleTo also drops widgets
        // whose ancestor up to window is hidden.
        if (!widget->isVisibleTo(&window))
            continue;
        const QString clipping = clipping_of(*widget);
        if (!clipping.isEmpty())
            found << clipping;
    }
    return found;
}

// Runs open, which shows a modal window and waits for it, and walks that window
// while it is open with walk before closing it. False when no modal window came.
bool modal_walk(const std::function<void()>& open, const std::function<void(QWidget&)>& walk)
{
    // open() blocks in the modal window's own event loop, and this timer keeps firing inside that
    // loop every 10 ms. On the first tick that finds an active modal widget, the window is walked
    // and closed, which ends its loop and lets open() return.
    QTimer poll;
    bool walked = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal || walked)
            return;
        // Set before walk runs, so a tick delivered while walk is still running, or after the
        // close, does nothing.
        walked = true;
        walk(*modal);
        modal->close();
    });
    poll.start(10);
    open();
    // Stays false when open() returns without a modal window having appeared. Leaving the function
    // destroys the timer and stops the polling.
    return walked;
}

struct english_window {
    std::unique_ptr<MainWindow> window;
    // Not owning. It points to the fake chooser handed to the window and is valid only as long as
    // window lives.
    FakeFileChooser* chooser;
};

english_window main_window_make()
{
    auto chooser = std::make_unique<FakeFileChooser>();
    // Taken before the move, because the unique_ptr gives up its object to the MainWindow
    // constructor.
    FakeFileChooser* const chooser_seen = chooser.get();
    auto window = std::make_unique<MainWindow>(
        std::move(chooser), std::make_unique<scripted_random>(spread_values(60)));
    window->show();
    return {std::move(window), chooser_seen};
}

// The main window's other windows, opened as the user opens them; each returns the
// window to walk.
using opener = std::function<QWidget*(MainWindow&)>;

// Finds the opened window by object name among the main window's descendants. Returns null if the
// action opened no window with that name.
QWidget* owned_window_open(MainWindow& window, const char* action_name, const char* window_name)
{
    action(window, action_name).trigger();
    return window.findChild<QWidget*>(QString::fromLatin1(window_name));
}

QWidget* help_open(MainWindow& window, const QString& folder)
{
    // The current directory is set before help is triggered, so the two help rows differ only in
    // what that folder holds.
    QDir::setCurrent(folder);
    action(window, "help_action").trigger();
    return window.help_viewer();
}

} // namespace

// Lets opener be a QTest data column.
Q_DECLARE_METATYPE(opener)

class TestEnglishWindows : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void windows_hold_no_japanese_data();
    void windows_hold_no_japanese();
    void version_window_button_says_close();
    void captions_fit_their_controls_data();
    void captions_fit_their_controls();
    void warning_boxes_hold_no_japanese_data();
    void warning_boxes_hold_no_japanese();
    void file_dialogs_hold_no_japanese_data();
    void file_dialogs_hold_no_japanese();
    void failure_reasons_are_english_data();
    void failure_reasons_are_english();
    void stop_announces_english_data();
    void stop_announces_english();
};

void TestEnglishWindows::initTestCase()
{
    // Installed once for every test function and row. If installing fails, the whole run stops
    // here.
    QVERIFY(program_language_install(ProgramLanguage::english));
}

void TestEnglishWindows::windows_hold_no_japanese_data()
{
    // A null opener makes the test walk the main window itself.
    QTest::addColumn<opener>("open"); // null: the main window itself
    QTest::newRow("main window with its menus") << opener();
    // Clicking start puts the window into its rolling state, so texts that change while the dice
    // roll are walked too.
    QTest::newRow("main window while the dice roll") << opener([](MainWindow& window) {
        start_stop_button(window).click();
        return static_cast<QWidget*>(&window);
    });
    QTest::newRow("settings dialog") << opener([](MainWindow& window) {
        return owned_window_open(window, "settings_action", "settings_dialog");
    });
    QTest::newRow("version window") << opener([](MainWindow& window) {
        return owned_window_open(window, "about_action", "version_window");
    });
    QTest::newRow("help viewer with the built help file") << opener(
        [](MainWindow& window) { return help_open(window, QStringLiteral(HELP_FOLDER)); });
    QTest::newRow("help viewer without a help file") << opener([](MainWindow& window) {
        // Static, so the folder is made once and outlives the opener's call. It is the same for
        // this row in both tests that use these rows.
        static QTemporaryDir empty(scratch_template());
        return help_open(window, empty.path());
    });
}

void TestEnglishWindows::windows_hold_no_japanese()
{
    QFETCH(opener, open);
    english_window fixture = main_window_make();
    // QVERIFY then fails the row when an opener finds no window.
    QWidget* const shown = open ? open(*fixture.window) : fixture.window.get();
    QVERIFY(shown);
    const QStringList found = japanese_in(*shown);
    // Each finding is one line of the failure message, so a failing row lists every offending text
    // at once.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestEnglishWindows::version_window_button_says_close()
{
    english_window fixture = main_window_make();
    QWidget* const shown = owned_window_open(*fixture.window, "about_action", "version_window");
    QVERIFY(shown);
    // The button's shown text and its accessible name must both be the English word.
    const auto& button = named<QPushButton>(*shown, QStringLiteral("ok_button"));
    QCOMPARE(button.text(), QStringLiteral("Close"));
    QCOMPARE(button.accessibleName(), QStringLiteral("Close"));
}

void TestEnglishWindows::captions_fit_their_controls_data()
{
    // Reuses the same windows and rows, so every window checked for Japanese is also checked for
    // clipped captions.
    windows_hold_no_japanese_data();
}

void TestEnglishWindows::captions_fit_their_controls()
{
    QFETCH(opener, open);
    english_window fixture = main_window_make();
    QWidget* const shown = open ? open(*fixture.window) : fixture.window.get();
    QVERIFY(shown);
    // Geometry is read only once the window is exposed, so the layout has given each control its
    // final size.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QStringList found = clipped_in(*shown);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestEnglishWindows::warning_boxes_hold_no_japanese_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("title");
    QTest::newRow("a settings file that cannot be loaded") << false << "Load Settings";
    QTest::newRow("a settings file that cannot be saved") << true << "Save Settings";
}

void TestEnglishWindows::warning_boxes_hold_no_japanese()
{
    QFETCH(bool, saving);
    QFETCH(QString, title);
    english_window fixture = main_window_make();
    QTemporaryDir folder(scratch_template());
    // The fake chooser answers with a file inside a folder that does not exist. Loading then finds
    // nothing and saving cannot create it, so both rows expect a warning box.
    fixture.chooser->answer = folder.filePath(QStringLiteral("no such folder/dice.pmr"));
    QStringList found;
    QString shown_title;
    // The walk only records the title and findings, and the checks run after the box is closed. A
    // QtTest macro inside the lambda would leave only the lambda, skip modal->close(), and leave
    // the box open.
    QVERIFY(modal_walk(
        [&] { action(*fixture.window, saving ? "save_action" : "load_action").trigger(); },
        [&](QWidget& box) {
            shown_title = box.windowTitle();
            found = japanese_in(box);
        }));
    QCOMPARE(shown_title, title);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestEnglishWindows::file_dialogs_hold_no_japanese_data()
{
    QTest::addColumn<bool>("saving");
    QTest::newRow("load dialog") << false;
    QTest::newRow("save dialog") << true;
}

void TestEnglishWindows::file_dialogs_hold_no_japanese()
{
    QFETCH(bool, saving);
    // Built without a fake chooser, so the load and save actions open the program's real file
    // dialogs.
    MainWindow window; // with the real file dialogs
    window.show();
    QStringList found;
    QStringList filters;
    QVERIFY(modal_walk([&] { action(window, saving ? "save_action" : "load_action").trigger(); },
                       [&](QWidget& dialog) {
                           found = japanese_in(dialog);
                           // The name filters are read only when the modal window is a
                           // QFileDialog, while the texts are walked either way.
                           if (auto* const files = qobject_cast<QFileDialog*>(&dialog))
                               filters = files->nameFilters();
                       }));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // Exactly one filter is expected, with its English label.
    QCOMPARE(filters, QStringList{QStringLiteral("Vexel settings (*.pmr)")});
}

void TestEnglishWindows::failure_reasons_are_english_data()
{
    using vexel::file_cause;
    using vexel::file_problem;
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("reason");
    // The enums travel as int because the columns are int, and they are cast back in the test.
    const auto row = [](const char* name, file_problem problem, file_cause cause,
                        const char* reason) {
        QTest::newRow(name) << int(problem) << int(cause) << QString::fromUtf8(reason);
    };
    row("missing file", file_problem::cannot_open, file_cause::not_found,
        "The file or folder does not exist.");
    row("a folder", file_problem::cannot_open, file_cause::is_folder,
        "This is a folder. Choose a file name.");
    row("no permission", file_problem::cannot_write, file_cause::no_permission,
        "You do not have permission to access it.");
    row("read-only file system", file_problem::cannot_write, file_cause::read_only_file_system,
        "The file system is read-only.");
    row("disk full", file_problem::cannot_write, file_cause::disk_full,
        "There is not enough free space on the disk.");
    row("name too long", file_problem::cannot_open, file_cause::name_too_long,
        "The file name is too long.");
    row("too many links", file_problem::cannot_open, file_cause::too_many_links,
        "There are too many symbolic links in the path.");
    row("cannot open, cause unknown", file_problem::cannot_open, file_cause::other,
        "The file cannot be opened.");
    row("cannot write, cause unknown", file_problem::cannot_write, file_cause::other,
        "The file cannot be written.");
    row("write-protected file", file_problem::write_protected, file_cause::no_permission,
        "The file is write-protected.");
    row("write-protected by a read-only file system", file_problem::write_protected,
        file_cause::read_only_file_system, "The file system is read-only.");
    row("incomplete after a full disk", file_problem::may_be_incomplete, file_cause::disk_full,
        "There is not enough free space on the disk. Writing stopped partway, so the file may "
        "be incomplete.");
    row("incomplete, cause unknown", file_problem::may_be_incomplete, file_cause::other,
        "Writing stopped partway, so the file may be incomplete.");
    row("another user's file in a shared folder", file_problem::shared_folder_refused,
        file_cause::other,
        "Settings cannot be saved over another user's link or file in a shared folder.");
    row("file ends early", file_problem::ends_early, file_cause::other,
        "The file ends too early (it must contain 56 numbers).");
    row("not a number on line 7", file_problem::not_a_number, file_cause::other,
        "Line 7 contains something that is not a number.");
    row("out of range on line 7", file_problem::out_of_range, file_cause::other,
        "Line 7 contains a value out of range.");
}

void TestEnglishWindows::failure_reasons_are_english()
{
    QFETCH(int, problem);
    QFETCH(int, cause);
    QFETCH(QString, reason);
    const vexel::file_error error{static_cast<vexel::file_problem>(problem), 1, 7, "detail",
                                  static_cast<vexel::file_cause>(cause)};
    QCOMPARE(file_error_reason(error), reason);
    // The message is the headline, a blank line, then "File: " with the path and "Reason: " with
    // the reason, each on its own line.
    QCOMPARE(file_error_message(QStringLiteral("Headline."), QStringLiteral("/a/b.pmr"), error),
             QStringLiteral("Headline.\n\nFile: /a/b.pmr\nReason: ") + reason);
}

void TestEnglishWindows::stop_announces_english_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("face");
    QTest::addColumn<QList<int>>("colors");
    QTest::addColumn<QString>("said");
    // colors gives each die a colour index. The rows use 0 for no colour, 1 red, 2 yellow, 3
    // green, 4 cyan, 5 blue, 6 magenta and 7 white. For example, count 3 with face 6 and {1, 0, 5}
    // is announced as "6 red, 6, 6 blue".
    QTest::newRow("one die on the window's colour") << 1 << 3 << QList<int>{0, 0, 0} << "3";
    QTest::newRow("three dice on the window's colour")
        << 3 << 4 << QList<int>{0, 0, 0} << "4, 4, 4";
    QTest::newRow("red, none and blue") << 3 << 6 << QList<int>{1, 0, 5} << "6 red, 6, 6 blue";
    // Only the first two dice are shown, so the third colour never appears in the announcement.
    QTest::newRow("yellow and green") << 2 << 1 << QList<int>{2, 3, 0} << "1 yellow, 1 green";
    QTest::newRow("cyan, magenta and white")
        << 3 << 9 << QList<int>{4, 6, 7} << "9 cyan, 9 magenta, 9 white";
}

void TestEnglishWindows::stop_announces_english()
{
    QFETCH(int, count);
    QFETCH(int, face);
    QFETCH(QList<int>, colors);
    QFETCH(QString, said);
    MainWindow window;
    settings_edit(window, [&](vexel::dice_settings& settings) {
        settings.dice_count_set(count);
        // Every die up to dice_max gets a weight table that allows only the chosen face and
        // colour, so each roll result is fixed whatever the random source draws.
        for (int d = 1; d <= vexel::dice_max; ++d) {
            settings.face_weights_set(d, face_only(face));
            settings.color_weights_set(d, color_only(colors.at(d - 1)));
        }
    });
    // The test waits for at least one roll tick, so there is a rolled result for the stop to
    // announce.
    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    QSignalSpy announced(window.announcer(), &Announcer::announced);
    start_stop_button(window).click();
    QVERIFY(ticks.wait());
    start_stop_button(window).click();
    // The announcements may arrive after the click returns, so the count is polled. The first
    // announced text must be "STOP" and the second the spoken result.
    QTRY_COMPARE(announced.size(), 2);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("STOP"));
    QCOMPARE(announced.at(1).at(0).toString(), said);
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    // The option must come right after the program name and must have a value. Both are removed
    // before QTest reads the arguments. For example, "prog --scale 1.5 -v2" gives scale 1.5 and
    // leaves "prog -v2".
    if (arguments.size() > 2 && arguments.at(1) == u"--scale") {
        scale = arguments.at(2).toDouble();
        arguments.remove(1, 2);
    }
    // Applied before the test object makes any window, so every window in the run is built at this
    // scale.
    display_scale_apply(scale);
    TestEnglishWindows test;
    return QTest::qExec(&test, arguments);
}

#include "tst_english_windows.moc"
