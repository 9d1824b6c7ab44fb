// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/main_window/fake_file_chooser.h"
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/modal_closer.h"
#include "tests/support/scripted_random.h"
#include "tests/support/weight_tables.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/die_colors.h"
#include "ui/toolkit/texts/file_error_text.h"
#include "ui/toolkit/windows/help_viewer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <vector>

namespace
{

// The raw pointers are taken before ownership of the chooser and the random source moves into
// MainWindow, so they stay valid only while window lives.
struct Fixture {
    FakeFileChooser* chooser;
    scripted_random* random;
    std::unique_ptr<MainWindow> window;
};

// The standard dice's faces 1..6 have 50 units each of a total of 300.
constexpr int standard_face_total = 300;

// The scripted values default to one draw of unit 1 of the standard 300, which lands on face 1.
Fixture window_make(std::vector<std::uint64_t> values = {value_for(1, standard_face_total)})
{
    auto chooser = std::make_unique<FakeFileChooser>();
    auto random = std::make_unique<scripted_random>(std::move(values));
    // The pointers must be read here, before std::move below empties chooser and random.
    Fixture fixture{chooser.get(), random.get(), nullptr};
    fixture.window = std::make_unique<MainWindow>(std::move(chooser), std::move(random));
    return fixture;
}

// Yields an empty string when Qt offers no accessibility interface for the object.
QString accessible_text(QObject* object, QAccessible::Text what)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(what) : QString();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    // Runs after every test function and puts the current folder back, since several tests move it
    // and later ones compare it with the program folder.
    void cleanup();

    void window_has_its_look_at_start_up();
    void client_area_has_its_fixed_size_below_the_menu_bar();
    void start_up_makes_the_program_folder_current();
    void start_up_settings_are_three_six_sided_dice();
    void menu_tree_is_two_menus_without_keys_data();
    void menu_tree_is_two_menus_without_keys();
    void start_stop_button_switches_between_states_data();
    void start_stop_button_switches_between_states();
    void button_and_menu_entries_are_named_for_screen_readers();
    // The press itself must not roll: the first result comes one interval later.
    void first_roll_comes_with_the_first_tick_not_the_press();
    void tick_shows_drawn_digit_and_colour_data();
    void tick_shows_drawn_digit_and_colour();
    // An empty caption would make a die on face 0 look blank.
    void die_on_face_zero_shows_zero();
    void stop_keeps_last_digits_and_colours();
    void dice_look_the_same_in_a_disabled_window_data();
    // An open dialog disables the window, and Qt would grey the digits of dice
    // that go on rolling behind it.
    void dice_look_the_same_in_a_disabled_window();
    void dice_beyond_the_count_keep_what_they_showed();
    void dice_are_laid_out_for_the_count_data();
    void dice_are_laid_out_for_the_count();
    void dice_stay_laid_out_when_a_count_is_refused_data();
    void dice_stay_laid_out_when_a_count_is_refused();
    void save_then_load_restores_settings_and_relays_dice();
    void cancelled_dialog_changes_nothing_and_stays_silent_data();
    void cancelled_dialog_changes_nothing_and_stays_silent();
    void failed_load_warns_and_changes_nothing_data();
    void failed_load_warns_and_changes_nothing();
    void failed_save_warns_naming_the_file();
    void failure_reasons_are_japanese_data();
    void failure_reasons_are_japanese();
    void help_opens_viewer_on_help_file_of_current_folder();
    void help_again_brings_the_same_viewer_back();
    void help_opens_clear_of_the_dice();
    void help_after_browsing_still_reads_program_folder();
    void version_window_leaves_dice_rolling();
    void exit_closes_at_once_data();
    void exit_closes_at_once();
};

void TestMainWindow::cleanup()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

void TestMainWindow::window_has_its_look_at_start_up()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;

    // The object name and title are what the window is found and shown by.
    QCOMPARE(window.objectName(), QStringLiteral("main_window"));
    QCOMPARE(window.windowTitle(), QStringLiteral("VEXEL"));
    // The icon comes once the window is on screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!window.windowIcon().isNull());
    for (int d = 1; d <= 3; ++d) {
        QLabel* label = &die(window, d);
        QCOMPARE(label->text(), QStringLiteral("1"));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // The dice use the installed Japanese font at 24 points, centred, and paint no background
        // until a roll gives them a colour.
        QCOMPARE(label->font().family(), japanese_font_installed());
        QCOMPARE(label->font().pointSize(), 24);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(accessible_text(label, QAccessible::Name), QStringLiteral("1"));
        // Each die tells screen readers its digit as the name and its Japanese die label with its
        // number as the description.
        QCOMPARE(accessible_text(label, QAccessible::Description),
                 QStringLiteral("ダイス%1").arg(d));
    }
    // The names the tests and the accessibility tools find the controls by: the dice
    // are the client area's labels, left to right, and the button its only one.
    QCOMPARE(window.centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly),
             (QList<QLabel*>{&die(window, 1), &die(window, 2), &die(window, 3)}));
    QCOMPARE(window.centralWidget()->findChildren<QPushButton*>(),
             QList<QPushButton*>{&start_stop_button(window)});
    QCOMPARE(start_stop_button(window).text(), QStringLiteral("START"));
    // The button spans x 8 to 128 and sits at y 40, below the dice row, which is 33 pixels high.
    QCOMPARE(start_stop_button(window).geometry(), QRect(8, 40, 121, 25));
    QCOMPARE(window.settings().interval_ms(), 50);
    // The timer interval follows the settings' 50 ms and uses a precise timer.
    QCOMPARE(roll_timer(window).interval(), 50);
    QCOMPARE(roll_timer(window).timerType(), Qt::PreciseTimer);
    QVERIFY(!roll_timer(window).isActive());
    QVERIFY(!window.rolling());
    // Building and showing the window draws no random values at all.
    QCOMPARE(fixture.random->taken(), 0);
}

void TestMainWindow::client_area_has_its_fixed_size_below_the_menu_bar()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The client area is 136 by 72 pixels.
    QCOMPARE(window.centralWidget()->size(), QSize(136, 72));
    // QRect::bottom() is the last row inside the rectangle, so the first row below the menu bar is
    // bottom() + 1.
    QCOMPARE(window.centralWidget()->y(), window.menuBar()->geometry().bottom() + 1);
    // The frame stays resizable: nothing fixes the window's size.
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // A fixed-size window would have its minimum equal to its size.
    QVERIFY(window.minimumSize() != window.size());
}

void TestMainWindow::start_up_makes_the_program_folder_current()
{
    // Moving away first shows that building the window is what makes the program folder current.
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    auto fixture = window_make();
    QCOMPARE(current_folder(), program_folder());
}

void TestMainWindow::start_up_settings_are_three_six_sided_dice()
{
    auto fixture = window_make();
    const MainWindow& window = *fixture.window;
    const vexel::dice_settings& settings = window.settings();
    QCOMPARE(settings.dice_count(), 3);
    // Running totals per face 0..9: face 0 has weight 0, faces 1..6 have 50 each (face 4 covers
    // units 151..200), and faces 7..9 add nothing, staying at 300.
    const std::array<std::uint32_t, vexel::face_count> face_running{0,   50,  100, 150, 200,
                                                                    250, 300, 300, 300, 300};
    // Every colour total is 50, so colour 0 holds all the weight and colours 1..7 have none.
    const std::array<std::uint32_t, vexel::color_count> color_running{50, 50, 50, 50,
                                                                      50, 50, 50, 50};
    for (int d = 1; d <= 3; ++d) {
        QVERIFY(settings.faces(d).cumulative == face_running);
        QVERIFY(settings.colors(d).cumulative == color_running);
        // Before any roll each die shows face 1 on colour 0.
        QCOMPARE(window.shown_roll().die(d), (vexel::die_face{1, 0}));
    }
    QCOMPARE(window.shown_roll().dice_count, 3);
    // The standard colour is the window's own background; the others are fixed.
    const QPalette& colors = window.palette();
    // Colour 0 follows the palette it is given, while the others are fixed values.
    QCOMPARE(die_color(0, colors), colors.color(QPalette::Window));
    QCOMPARE(die_color(1, colors), QColor(0xFF0000));
    QCOMPARE(die_color(7, colors), QColor(0xFFFFFF));
}

void TestMainWindow::menu_tree_is_two_menus_without_keys_data()
{
    QTest::addColumn<QString>("list"); // the menu's object name
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name"); // empty for a separator, which has none
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("separator");
    // A null name marks a separator: its row is titled "separator", and
    // QString::fromLatin1(nullptr) gives an empty name that compares equal to a separator's empty
    // object name.
    const auto row = [](const char* list, int position, const char* name, const QString& caption) {
        const bool separator = name == nullptr;
        QTest::addRow("%s %d %s", list, position, separator ? "separator" : name)
            << QString::fromLatin1(list) << position << QString::fromLatin1(name) << caption
            << separator;
    };
    row("file_menu", 0, "settings_action", QStringLiteral("設定"));
    row("file_menu", 1, "statistics_action", QStringLiteral("統計"));
    row("file_menu", 2, nullptr, QString());
    row("file_menu", 3, "load_action", QStringLiteral("設定呼出"));
    row("file_menu", 4, "save_action", QStringLiteral("設定保存"));
    row("file_menu", 5, nullptr, QString());
    row("file_menu", 6, "exit_action", QStringLiteral("終了"));
    row("help_menu", 0, "help_action", QStringLiteral("ヘルプ"));
    row("help_menu", 1, "about_action", QStringLiteral("バージョン情報"));
}

void TestMainWindow::menu_tree_is_two_menus_without_keys()
{
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, separator);
    auto fixture = window_make();
    MainWindow& window = *fixture.window;

    // The bar's shape is checked on every row, so any one row catches a change to the menus.
    const QList<QAction*> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->menu(), &menu(window, "file_menu"));
    QCOMPARE(bar[1]->menu(), &menu(window, "help_menu"));
    QCOMPARE(menu(window, "file_menu").title(), QStringLiteral("ファイル"));
    QCOMPARE(menu(window, "help_menu").title(), QStringLiteral("ヘルプ"));
    QCOMPARE(menu(window, "file_menu").actions().size(), 7);
    QCOMPARE(menu(window, "help_menu").actions().size(), 2);

    // named<QMenu> finds the menu by the row's object name, and the entry at the row's position is
    // then compared field by field.
    const QAction* const entry = named<QMenu>(window, list).actions().at(position);
    QCOMPARE(entry->objectName(), name);
    QCOMPARE(entry->isSeparator(), separator);
    QCOMPARE(entry->text(), caption);
    // No '&' in the caption means no mnemonic key, and no shortcut either, as the test name
    // demands.
    QVERIFY(!entry->text().contains(QLatin1Char('&')));
    QVERIFY(entry->shortcut().isEmpty());
    QVERIFY(!entry->isCheckable());
    QVERIFY(entry->isVisible());
    QVERIFY(entry->isEnabled());
    QVERIFY(!entry->menu());
}

void TestMainWindow::start_stop_button_switches_between_states_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rolling");
    QTest::newRow("START rolls") << 1 << QStringLiteral("STOP") << true;
    QTest::newRow("STOP stops") << 2 << QStringLiteral("START") << false;
    QTest::newRow("START again rolls again") << 3 << QStringLiteral("STOP") << true;
}

void TestMainWindow::start_stop_button_switches_between_states()
{
    QFETCH(int, presses);
    QFETCH(QString, caption);
    QFETCH(bool, rolling);
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // An odd number of presses leaves the dice rolling and an even one stops them.
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(&start_stop_button(window), Qt::LeftButton);

    QCOMPARE(start_stop_button(window).text(), caption);
    QCOMPARE(roll_timer(window).isActive(), rolling);
    QCOMPARE(window.rolling(), rolling);
    // Settings, load and save are off while rolling; exit, help and version stay usable
    // throughout.
    QCOMPARE(action(window, "settings_action").isEnabled(), !rolling);
    QCOMPARE(action(window, "load_action").isEnabled(), !rolling);
    QCOMPARE(action(window, "save_action").isEnabled(), !rolling);
    QVERIFY(action(window, "exit_action").isEnabled());
    QVERIFY(action(window, "help_action").isEnabled());
    QVERIFY(action(window, "about_action").isEnabled());
    // Pressing the button does not change the interval.
    QCOMPARE(window.settings().interval_ms(), 50);
}

void TestMainWindow::button_and_menu_entries_are_named_for_screen_readers()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    QCOMPARE(accessible_text(&start_stop_button(window), QAccessible::Name),
             QStringLiteral("START"));
    // click() works on the window without showing it, and the accessible name must follow the
    // caption.
    start_stop_button(window).click();
    QCOMPARE(accessible_text(&start_stop_button(window), QAccessible::Name),
             QStringLiteral("STOP"));

    QAccessibleInterface* file_menu =
        QAccessible::queryAccessibleInterface(&menu(window, "file_menu"));
    QVERIFY(file_menu);
    QStringList names;
    // Separators report an empty name, which is why positions 2 and 5 expect an empty string.
    for (int i = 0; i < file_menu->childCount(); ++i)
        names << file_menu->child(i)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{QStringLiteral("設定"), QStringLiteral("統計"), QString(),
                                 QStringLiteral("設定呼出"), QStringLiteral("設定保存"), QString(),
                                 QStringLiteral("終了")}));
    QAccessibleInterface* help_menu =
        QAccessible::queryAccessibleInterface(&menu(window, "help_menu"));
    QCOMPARE(help_menu->child(0)->text(QAccessible::Name), QStringLiteral("ヘルプ"));
    QCOMPARE(help_menu->child(1)->text(QAccessible::Name), QStringLiteral("バージョン情報"));
}

void TestMainWindow::first_roll_comes_with_the_first_tick_not_the_press()
{
    // A draw of unit 300 lands on face 6, so the first roll is visible against the start-up 1.
    auto fixture = window_make({value_for(standard_face_total, standard_face_total)});
    MainWindow& window = *fixture.window;
    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);

    start_stop_button(window).click();
    // If the 50 ms interval has already passed a tick may have come, so the draws are compared
    // with the ticks seen so far and the digit is only checked when none came.
    QCoreApplication::processEvents();
    QCOMPARE(fixture.random->taken(), ticks.size() * 6);
    if (ticks.isEmpty())
        QCOMPARE(die(window, 1).text(), QStringLiteral("1"));

    // Waits for at least one tick, after which every draw must belong to a tick.
    QVERIFY(ticks.wait());
    // Every tick rolls three dice, a face and a colour each, and nothing else does.
    QCOMPARE(fixture.random->taken(), ticks.size() * 6);
    QCOMPARE(die(window, 1).text(), QStringLiteral("6"));
}

void TestMainWindow::tick_shows_drawn_digit_and_colour_data()
{
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("digit");
    // Units 1..50 are face 1, 151..200 face 4 and 251..300 face 6, so the draws 1, 151 and 300
    // give 1, 4 and 6.
    QTest::newRow("lowest draw gives the first weighted face")
        << quint64{value_for(1, standard_face_total)} << QStringLiteral("1");
    QTest::newRow("middle draw, r 151, gives face 4")
        << quint64{value_for(151, standard_face_total)} << QStringLiteral("4");
    QTest::newRow("highest draw gives the last weighted face")
        << quint64{value_for(standard_face_total, standard_face_total)} << QStringLiteral("6");
}

void TestMainWindow::tick_shows_drawn_digit_and_colour()
{
    QFETCH(quint64, value);
    QFETCH(QString, digit);
    auto fixture = window_make({value});
    MainWindow& window = *fixture.window;
    // Die d may show colour d only: red, yellow, green.
    settings_edit(window, [](vexel::dice_settings& settings) {
        for (int d = 1; d <= 3; ++d)
            settings.color_weights_set(d, color_only(d));
    });

    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    start_stop_button(window).click();
    QVERIFY(ticks.wait());
    // Stopping at once keeps a later tick from changing the labels while they are checked.
    start_stop_button(window).click();

    // Expected backgrounds for colours 1, 2 and 3 on dice 1, 2 and 3.
    const std::array<QColor, 3> colors{QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};
    for (int d = 1; d <= 3; ++d) {
        QLabel* label = &die(window, d);
        QCOMPARE(label->text(), digit);
        QCOMPARE(accessible_text(label, QAccessible::Name), digit);
        // Once rolled, a die fills its background with the drawn colour.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), colors[vexel::die_index(d)]);
    }
}

void TestMainWindow::die_on_face_zero_shows_zero()
{
    // Unit 91 of the standard die's 300 is on face 2.
    auto fixture = window_make({value_for(91, standard_face_total)});
    MainWindow& window = *fixture.window;
    settings_edit(
        window, [](vexel::dice_settings& settings) { settings.face_weights_set(1, face_only(0)); });

    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    start_stop_button(window).click();
    QVERIFY(ticks.wait());
    start_stop_button(window).click();

    QCOMPARE(die(window, 1).text(), QStringLiteral("0"));
    QCOMPARE(accessible_text(&die(window, 1), QAccessible::Name), QStringLiteral("0"));
    QCOMPARE(die(window, 2).text(), QStringLiteral("2"));
}

void TestMainWindow::stop_keeps_last_digits_and_colours()
{
    auto fixture = window_make({value_for(151, standard_face_total)});
    MainWindow& window = *fixture.window;
    settings_edit(window, [](vexel::dice_settings& settings) {
        settings.color_weights_set(2, color_only(5)); // die 2 on blue
    });

    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    start_stop_button(window).click();
    QVERIFY(ticks.wait());
    start_stop_button(window).click();
    // The count is taken after the stop, so any later draw would show up as a difference.
    const int taken = fixture.random->taken();

    // Four intervals, 200 ms at the default 50, give a running timer time to tick.
    QTest::qWait(4 * window.settings().interval_ms());
    QCOMPARE(fixture.random->taken(), taken);
    // Unit 151 is face 4, and die 2 is forced onto colour 5.
    QCOMPARE(die(window, 2).text(), QStringLiteral("4"));
    QCOMPARE(die(window, 2).palette().color(QPalette::Window), QColor(0, 0, 255));
    // Die 1 drew the standard colour: the window's own background.
    QCOMPARE(die(window, 1).palette().color(QPalette::Window),
             window.palette().color(QPalette::Window));
}

void TestMainWindow::dice_look_the_same_in_a_disabled_window_data()
{
    // Colour -1 skips the roll, so the row checks the start-up look.
    QTest::addColumn<int>("colour"); // -1: not rolled yet, on the window's background
    QTest::newRow("start-up look before the first roll") << -1;
    QTest::newRow("rolled onto the window's colour") << 0;
    QTest::newRow("rolled onto blue") << 5;
    QTest::newRow("rolled onto white") << 7;
}

void TestMainWindow::dice_look_the_same_in_a_disabled_window()
{
    QFETCH(int, colour);
    auto fixture = window_make({value_for(151, standard_face_total)});
    MainWindow& window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (colour >= 0) {
        settings_edit(window, [colour](vexel::dice_settings& settings) {
            settings.color_weights_set(1, color_only(colour));
        });
        QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
        start_stop_button(window).click();
        QVERIFY(ticks.wait());
        start_stop_button(window).click();
    }
    QLabel* label = &die(window, 1);
    // The die is captured while enabled and compared pixel for pixel with a capture taken after
    // the window is disabled.
    const QImage enabled = label->grab().toImage();

    window.setEnabled(false);
    QVERIFY(!label->isEnabled());

    // Both the text and the background colour of the disabled palette must equal the active ones,
    // or the grab would differ.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window})
        QCOMPARE(label->palette().color(QPalette::Disabled, role),
                 label->palette().color(QPalette::Active, role));
    QCOMPARE(label->grab().toImage(), enabled);
}

void TestMainWindow::dice_beyond_the_count_keep_what_they_showed()
{
    auto fixture = window_make({value_for(standard_face_total, standard_face_total)});
    MainWindow& window = *fixture.window;
    // With one die a tick draws only two values, a face and a colour, and dice 2 and 3 keep
    // showing their start-up 1.
    dice_count_set(window, 1);

    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    start_stop_button(window).click();
    QVERIFY(ticks.wait());
    start_stop_button(window).click();

    QCOMPARE(fixture.random->taken(), ticks.size() * 2);
    QCOMPARE(die(window, 1).text(), QStringLiteral("6"));
    QCOMPARE(die(window, 2).text(), QStringLiteral("1"));
    QCOMPARE(die(window, 3).text(), QStringLiteral("1"));
}

void TestMainWindow::dice_are_laid_out_for_the_count_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("lefts");  // pixels, -1 for a hidden die
    QTest::addColumn<QList<int>>("widths"); // pixels
    // Dice fill the button's span, x 8 to 128, and neighbours share one pixel column: 2 × 61 − 1 =
    // 121, and 3 × 41 − 2 = 121, with dice starting at 8, 48 and 88.
    QTest::newRow("one die spans the button") << 1 << QList<int>{8, -1, -1} << QList<int>{121};
    QTest::newRow("two dice share the span") << 2 << QList<int>{8, 68, -1} << QList<int>{61, 61};
    QTest::newRow("three dice side by side")
        << 3 << QList<int>{8, 48, 88} << QList<int>{41, 41, 41};
}

void TestMainWindow::dice_are_laid_out_for_the_count()
{
    QFETCH(int, count);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    // Start from the one-die layout, so that every row also shows the way back.
    dice_count_set(window, 1);
    dice_count_set(window, count);

    for (int d = 1; d <= 3; ++d) {
        QLabel* label = &die(window, d);
        const int left = lefts[d - 1];
        // A hidden die has no position to check, so only its hidden state is compared.
        QCOMPARE(label->isHidden(), left < 0);
        QCOMPARE(label->y(), 0);
        QCOMPARE(label->height(), 33);
        if (left >= 0) {
            QCOMPARE(label->x(), left);
            QCOMPARE(label->width(), widths[d - 1]);
        }
    }
}

void TestMainWindow::dice_stay_laid_out_when_a_count_is_refused_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no dice") << 0;
    QTest::newRow("four dice") << 4;
    QTest::newRow("negative") << -1;
}

void TestMainWindow::dice_stay_laid_out_when_a_count_is_refused()
{
    QFETCH(int, count);
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    dice_count_set(window, 2);
    // Starting from true means the check below proves the call returned false rather than never
    // ran.
    bool taken = true;
    settings_edit(window, [count, &taken](vexel::dice_settings& settings) {
        taken = settings.dice_count_set(count);
    });

    QVERIFY(!taken);
    QCOMPARE(window.settings().dice_count(), 2);
    QCOMPARE(window.shown_roll().dice_count, 2);
    // A refused count leaves the two-dice layout exactly as it was.
    QCOMPARE(die(window, 1).geometry(), QRect(8, 0, 61, 33));
    QCOMPARE(die(window, 2).geometry(), QRect(68, 0, 61, 33));
    QVERIFY(die(window, 3).isHidden());
}

void TestMainWindow::save_then_load_restores_settings_and_relays_dice()
{
    QTemporaryDir folder;
    QTemporaryDir browsed;
    // A name typed without an extension is used as it is.
    const QString path = folder.filePath(QStringLiteral("one die"));

    auto saver = window_make();
    // The edits are made on a copy and then applied in one step through settings_apply.
    vexel::dice_settings edited = saver.window->settings();
    QVERIFY(edited.dice_count_set(1));
    QVERIFY(edited.interval_set(300));
    vexel::face_table hidden_faces = edited.face_weights(3);
    // Die 3 is hidden with a count of 1, yet its weights must still be saved; 77 on face 9 lifts
    // its total from 300 to 377.
    hidden_faces[9] = 77; // die 3 is not shown and still saved
    QVERIFY(edited.face_weights_set(3, hidden_faces));
    saver.window->settings_apply(edited);
    saver.chooser->answer = path;
    saver.chooser->browsed_to = browsed.path();
    // The checks below expect this closer's seen count to stay 0, so neither the save nor the load
    // may show a box.
    ModalCloser no_box;
    action(*saver.window, "save_action").trigger();
    QCOMPARE(saver.chooser->saves, 1);
    // The program folder must be current again after the dialog, even though the chooser is set to
    // browse to another folder.
    QCOMPARE(current_folder(), program_folder());
    QVERIFY(QFile::exists(path));

    // A second, fresh window starts from defaults, so every value it shows afterwards comes from
    // the file.
    auto loader = window_make();
    loader.chooser->answer = path;
    loader.chooser->browsed_to = browsed.path();
    action(*loader.window, "load_action").trigger();
    QCOMPARE(loader.chooser->opens, 1);
    QCOMPARE(current_folder(), program_folder());
    QCOMPARE(no_box.seen, 0);

    MainWindow& window = *loader.window;
    QCOMPARE(window.settings().dice_count(), 1);
    QCOMPARE(window.settings().interval_ms(), 300);
    QCOMPARE(roll_timer(window).interval(), 300);
    QCOMPARE(window.settings().face_weights(3)[9], std::int16_t{77});
    QCOMPARE(window.settings().faces(3).total(), 377u);
    // Besides the fields above, the loaded settings must equal the edited ones as a whole.
    QVERIFY(window.settings() == edited);
    // Loading also relays the dice: one die spans the button and the other two are hidden.
    QCOMPARE(die(window, 1).geometry(), QRect(8, 0, 121, 33));
    QVERIFY(die(window, 2).isHidden());
    QVERIFY(die(window, 3).isHidden());
    // Loading does not roll, so die 1 still shows its start-up digit.
    QCOMPARE(die(window, 1).text(), QStringLiteral("1"));
}

void TestMainWindow::cancelled_dialog_changes_nothing_and_stays_silent_data()
{
    QTest::addColumn<bool>("saving");
    QTest::newRow("load") << false;
    QTest::newRow("save") << true;
}

void TestMainWindow::cancelled_dialog_changes_nothing_and_stays_silent()
{
    QFETCH(bool, saving);
    QTemporaryDir browsed;
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    // An empty answer makes the chooser report a cancelled dialog.
    fixture.chooser->answer = std::nullopt;
    fixture.chooser->browsed_to = browsed.path();
    const vexel::dice_settings before = window.settings();

    ModalCloser closer;
    saving ? action(window, "save_action").trigger() : action(window, "load_action").trigger();
    QCoreApplication::processEvents();

    // Exactly one dialog was asked for, whichever command ran.
    QCOMPARE(fixture.chooser->opens + fixture.chooser->saves, 1);
    QCOMPARE(closer.seen, 0);
    QCOMPARE(current_folder(), program_folder());
    // Nothing was written into the folder the dialog browsed to.
    QVERIFY(QDir(browsed.path()).isEmpty());
    QVERIFY(before == window.settings());
    QCOMPARE(window.settings().interval_ms(), 50);
}

void TestMainWindow::failed_load_warns_and_changes_nothing_data()
{
    // An empty content means no file is written, so the load meets a missing file.
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QByteArray()
                                  << QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    QTest::newRow("letters on line 3") << settings_file_text("3,50", 3, "x,0,0")
                                       << QStringLiteral("3 行目に数値でないものがあります。");
    QTest::newRow("four dice on line 1")
        << settings_file_text("3,50", 1, "4,50") << QStringLiteral("1 行目の値が範囲外です。");
    QTest::newRow("file ends after line 5")
        << settings_file_text("3,50", 0, {}, 5)
        << QStringLiteral("ファイルが途中で終わっています（数値は 56 個必要です）。");
}

void TestMainWindow::failed_load_warns_and_changes_nothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.pmr"));
    if (!content.isEmpty())
        QVERIFY(file_write(path, content));

    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    fixture.chooser->answer = path;
    fixture.chooser->browsed_to = folder.path();
    const vexel::dice_settings before = window.settings();

    ModalCloser closer;
    action(window, "load_action").trigger();

    // file_warning_verify checks the box seen for a failed load of this path and its reason.
    file_warning_verify(closer, FileCommand::load, path, reason);
    // A failing QCOMPARE inside a helper only leaves the helper, so the test must stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(current_folder(), program_folder());
    QVERIFY(before == window.settings());
    QCOMPARE(window.settings().interval_ms(), 50);
    // Die 3 is still shown, so the three-dice count survives the failed load.
    QVERIFY(!die(window, 3).isHidden());
}

void TestMainWindow::failed_save_warns_naming_the_file()
{
    QTemporaryDir folder;
    // The file lies in a folder that does not exist, so the save cannot create it.
    const QString path = folder.filePath(QStringLiteral("no such folder/dice.pmr"));
    auto fixture = window_make();
    fixture.chooser->answer = path;

    ModalCloser closer;
    action(*fixture.window, "save_action").trigger();

    file_warning_verify(closer, FileCommand::save, path, QStringLiteral("ファイル"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(current_folder(), program_folder());
    // A failed save must not leave a file behind.
    QVERIFY(!QFile::exists(path));
}

void TestMainWindow::failure_reasons_are_japanese_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    using vexel::file_problem;
    QTest::newRow("cannot open") << int(file_problem::cannot_open) << 0
                                 << QStringLiteral("ファイルを開けません。");
    QTest::newRow("cannot write") << int(file_problem::cannot_write) << 0
                                  << QStringLiteral("ファイルに書き込めません。");
    QTest::newRow("write protected") << int(file_problem::write_protected) << 0
                                     << QStringLiteral("ファイルは書き込み禁止になっています。");
    QTest::newRow("may be incomplete")
        << int(file_problem::may_be_incomplete) << 0
        << QStringLiteral("書き込みが途中で失敗したため、ファイルの内容が不完全になっているおそれ"
                          "があります。");
    QTest::newRow("ends early") << int(file_problem::ends_early) << 19
                                << QStringLiteral("ファイルが途中で終わっています（数値は 56 "
                                                  "個必要です）。");
    QTest::newRow("not a number on line 7") << int(file_problem::not_a_number) << 7
                                            << QStringLiteral("7 行目に数値でないものがあります。");
    QTest::newRow("out of range on line 12")
        << int(file_problem::out_of_range) << 12 << QStringLiteral("12 行目の値が範囲外です。");
}

void TestMainWindow::failure_reasons_are_japanese()
{
    QFETCH(int, problem);
    QFETCH(int, line);
    QFETCH(QString, reason);
    // The error is built directly with each problem kind and line, so the texts are checked
    // without a real file.
    const vexel::file_error error{static_cast<vexel::file_problem>(problem), 1, line, "detail"};
    QCOMPARE(file_error_reason(error), reason);
    // The full message is the heading, a blank line, then the file line and the reason line.
    QCOMPARE(file_error_message(QStringLiteral("見出し"), QStringLiteral("/a/b.pmr"), error),
             QStringLiteral("見出し\n\nファイル: /a/b.pmr\n理由: ") + reason);
}

void TestMainWindow::help_opens_viewer_on_help_file_of_current_folder()
{
    QTemporaryDir folder;
    // The help file is written into a temporary folder that becomes current only after the window
    // exists, because building the window makes the program folder current.
    QVERIFY(file_write(folder.filePath(QStringLiteral("vexel.hlp")),
                       "<html><body><h1>目次</h1><p>テスト用のヘルプ</p></body></html>"));
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    window.show();
    QDir::setCurrent(folder.path());

    action(window, "help_action").trigger();

    HelpViewer* viewer = window.help_viewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // Canonical paths are compared, since the temporary path may pass through symbolic links.
    QCOMPARE(QFileInfo(viewer->help_file()).canonicalFilePath(),
             QDir(folder.path()).canonicalPath() + QStringLiteral("/vexel.hlp"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("テスト用のヘルプ")));
    // The help is a window of its own: the main window stays usable.
    QVERIFY(viewer->isWindow());
    QVERIFY(!viewer->isModal());
    QVERIFY(window.isEnabled());
    // The help opens without any modal widget, so the main window stays in use.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMainWindow::help_again_brings_the_same_viewer_back()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    window.show();
    action(window, "help_action").trigger();
    HelpViewer* first = window.help_viewer();
    QVERIFY(first);

    action(window, "help_action").trigger();
    QCOMPARE(window.help_viewer(), first);
    // Closing the viewer only hides it: the next help command shows that same one again.
    first->close();
    action(window, "help_action").trigger();
    QCOMPARE(window.help_viewer(), first);
    QVERIFY(first->isVisible());

    // Exactly one help viewer may exist among all top-level widgets.
    int viewers = 0;
    for (QWidget* top_level : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer*>(top_level) != nullptr;
    QCOMPARE(viewers, 1);
}

void TestMainWindow::help_opens_clear_of_the_dice()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    // Where a window manager puts a first window in the screen's corner.
    window.move(4, 27);
    window.show();
    action(window, "help_action").trigger();
    const HelpViewer* const viewer = window.help_viewer();
    QVERIFY(viewer);
    // The viewer's frame must not overlap the main window's and must fit on the screen's free
    // area.
    QVERIFY(!viewer->frameGeometry().intersects(window.frameGeometry()));
    QVERIFY(window.screen()->availableGeometry().contains(viewer->frameGeometry()));
}

void TestMainWindow::help_after_browsing_still_reads_program_folder()
{
    QTemporaryDir browsed;
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    fixture.chooser->answer = std::nullopt;
    fixture.chooser->browsed_to = browsed.path();
    // The cancelled load browsed to another folder, yet help must still be read from the program's
    // own folder.
    action(window, "load_action").trigger();

    action(window, "help_action").trigger();

    QCOMPARE(QFileInfo(window.help_viewer()->help_file()).absolutePath(),
             QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

void TestMainWindow::version_window_leaves_dice_rolling()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    window.show();
    start_stop_button(window).click();

    // The version window must not stop the dice: the timer keeps running and the button still says
    // STOP.
    action(window, "about_action").trigger();

    auto* version = window.findChild<QWidget*>(QStringLiteral("version_window"));
    QVERIFY(version);
    QVERIFY(version->isVisible());
    QVERIFY(roll_timer(window).isActive());
    QCOMPARE(start_stop_button(window).text(), QStringLiteral("STOP"));
    // Closed here so it is not left open for later tests.
    version->close();
}

void TestMainWindow::exit_closes_at_once_data()
{
    QTest::addColumn<bool>("rolling");
    QTest::addColumn<bool>("help_open");
    QTest::newRow("stopped") << false << false;
    QTest::newRow("rolling") << true << false;
    QTest::newRow("with the help open") << false << true;
}

void TestMainWindow::exit_closes_at_once()
{
    QFETCH(bool, rolling);
    QFETCH(bool, help_open);
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (rolling)
        start_stop_button(window).click();
    if (help_open)
        action(window, "help_action").trigger();
    // The program ends when its last window closes; an open help must not keep it.
    // Only a running application ends, so run one, with a guard that stops it
    // should the window not close.
    QTimer guard;
    // If exit does not end the application within 20 seconds, the guard quits it and records that
    // it had to.
    guard.setSingleShot(true);
    bool guard_fired = false;
    connect(&guard, &QTimer::timeout, [&guard_fired] {
        guard_fired = true;
        QCoreApplication::quit();
    });
    guard.start(20000);
    // The exit command is queued so that it runs inside the event loop started below.
    QTimer::singleShot(0, &action(window, "exit_action"), &QAction::trigger);
    // exec returns 0 whether the window closed or the guard quit, so guard_fired tells the two
    // apart.
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!guard_fired);
    // The window is hidden and no modal box was left waiting.
    QVERIFY(!window.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// These tests create widgets, so they need a full QApplication, unlike the GUI-less language test.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
