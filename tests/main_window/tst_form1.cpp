// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "fake_file_chooser.h"
#include "file_error_text.h"
#include "form1.h"
#include "form1_helpers.h"
#include "help_viewer.h"
#include "modal_closer.h"
#include "scripted_random.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <vector>

namespace
{

// Drives the dice window through its public widgets, slots and state, with a fake file chooser and
// a scripted random source handed to the window at construction, so that every draw and every file
// answer is fixed in advance. form_make builds each window and keeps plain pointers to the two
// fakes, which the window then owns; tests read draw counts and dialog calls back through them.
// Rolls are observed by spying on the timer's timeout and stopping after the first tick, while
// message boxes are caught by a ModalCloser. cleanup makes the program folder current again after
// each test, because several tests change it.
struct Fixture {
    // Not owned: the window owns the chooser, so this pointer is valid only while form lives.
    FakeFileChooser* chooser;
    // Not owned either; taken() on it counts the draws the window has made so far.
    scripted_random* random;
    std::unique_ptr<Form1> form;
};

// Each value is one scripted draw; the default single 0.0 serves tests that never roll or only
// need the lowest draw.
Fixture form_make(std::vector<float> values = {0.0f})
{
    auto chooser = std::make_unique<FakeFileChooser>();
    auto random = std::make_unique<scripted_random>(std::move(values));
    // The raw pointers are read before the unique_ptrs are moved into Form1, because after the
    // moves chooser and random are empty.
    Fixture fixture{chooser.get(), random.get(), nullptr};
    fixture.form = std::make_unique<Form1>(std::move(chooser), std::move(random));
    return fixture;
}

// Dice are numbered 1 to 3 as in their object names; die_index turns that into the 0-based index
// of Label1 and of the state arrays.
QLabel* die(Form1& form, int d)
{
    return form.Label1[vexel::die_index(d)];
}

QString accessible_text(QObject* object, QAccessible::Text what)
{
    // Returns an empty string when Qt has no accessible interface for the object, so a missing
    // interface fails the comparison instead of crashing.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(what) : QString();
}

} // namespace

// Qt Test runs each private slot as a test and calls cleanup after every one; a slot ending in
// _data supplies the rows for the slot of the same name without the suffix.
class TestForm1 : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup();

    void window_has_its_design_at_start_up();
    void client_area_has_design_size_below_the_menu_bar();
    void start_up_makes_the_program_folder_current();
    void start_up_state_is_three_six_sided_dice();
    void menu_tree_is_two_menus_without_keys_data();
    void menu_tree_is_two_menus_without_keys();
    void command1_switches_between_states_data();
    void command1_switches_between_states();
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
    void dice_beyond_n_keep_what_they_showed();
    void dice_arrange_lays_out_dice_data();
    void dice_arrange_lays_out_dice();
    void dice_arrange_ignores_count_out_of_range_data();
    void dice_arrange_ignores_count_out_of_range();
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
    void help_after_browsing_still_reads_program_folder();
    void version_window_leaves_dice_rolling();
    void exit_closes_at_once_data();
    void exit_closes_at_once();
};

// Start-up and the help tests change the current folder, and later tests compare against the
// program folder, so it is put back after every test.
void TestForm1::cleanup()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

void TestForm1::window_has_its_design_at_start_up()
{
    auto fixture = form_make();
    Form1& form = *fixture.form;

    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("VEXEL"));
    // Only checks that some icon is set, not which one.
    QVERIFY(!form.windowIcon().isNull());
    // All three dice start with the same design look; the description carries the die number so a
    // screen reader can tell them apart.
    for (int d = 1; d <= 3; ++d) {
        QLabel* label = die(form, d);
        QCOMPARE(label->objectName(), QStringLiteral("Label1(%1)").arg(d));
        QCOMPARE(label->text(), QStringLiteral("1"));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(label->font().pointSize(), 24);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(accessible_text(label, QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(accessible_text(label, QAccessible::Description),
                 QStringLiteral("ダイス%1").arg(d));
    }
    QCOMPARE(form.Command1->objectName(), QStringLiteral("Command1"));
    QCOMPARE(form.Command1->text(), QStringLiteral("START"));
    // The button's rectangle matters: dice_arrange spreads the dice over its horizontal span, 8 to
    // 128.
    QCOMPARE(form.Command1->geometry(), QRect(8, 40, 121, 25));
    QCOMPARE(form.Timer1->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(form.Timer1->interval(), 50);
    QCOMPARE(form.Timer1->timerType(), Qt::PreciseTimer);
    QVERIFY(!form.Timer1->isActive());
    // Building the window must draw nothing; the first draw belongs to the first tick.
    QCOMPARE(fixture.random->taken(), 0);
}

void TestForm1::client_area_has_design_size_below_the_menu_bar()
{
    auto fixture = form_make();
    Form1& form = *fixture.form;
    form.show();
    // Sizes below are only final once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.centralWidget()->size(), QSize(136, 72));
    // bottom() is the last pixel row of the menu bar, so the client area must start on the row
    // right after it.
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->geometry().bottom() + 1);
    // The frame stays resizable: nothing fixes the window's size.
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(form.minimumSize() != form.size());
}

void TestForm1::start_up_makes_the_program_folder_current()
{
    QTemporaryDir elsewhere;
    // Moving to an unrelated folder first proves that construction itself changes the current
    // folder, not merely leaves it alone.
    QDir::setCurrent(elsewhere.path());
    auto fixture = form_make();
    QCOMPARE(current_folder(), program_folder());
}

void TestForm1::start_up_state_is_three_six_sided_dice()
{
    auto fixture = form_make();
    const vexel::dice_state& state = fixture.form->state();
    QCOMPARE(state.dice_count, std::int16_t{3});
    // Cumulative face weights for faces 0 to 9: face 0 and faces 7 to 9 add nothing and faces 1 to
    // 6 add 50 each, so a draw below 300 only ever lands on 1 to 6.
    const vexel::face_table face_cum{0, 50, 100, 150, 200, 250, 300, 300, 300, 300};
    // Only colour 0 has weight, 50, so before any change every roll keeps each die on colour 0,
    // the window's own colour.
    const vexel::color_table color_cumulative{50, 50, 50, 50, 50, 50, 50, 50};
    for (int d = 1; d <= 3; ++d) {
        QVERIFY(state.face_cumulative[vexel::die_index(d)] == face_cum);
        QVERIFY(state.color_cumulative[vexel::die_index(d)] == color_cumulative);
    }
    // The mask drops the alpha byte so the QRgb compares with the 24-bit palette entry.
    const vexel::rgb window = fixture.form->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    QCOMPARE(state.palette[0], window);
    QCOMPARE(state.palette[1], vexel::rgb{0xFF0000});
    QCOMPARE(state.palette[7], vexel::rgb{0xFFFFFF});
}

void TestForm1::menu_tree_is_two_menus_without_keys_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("separator");
    const auto row = [](const char* menu, int position, const char* name, const QString& caption,
                        bool separator) {
        // The row name combines menu, position and object name so that a failing row names the
        // entry it checked.
        QTest::addRow("%s %d %s", menu, position, name)
            << QString::fromLatin1(menu) << position << QString::fromLatin1(name) << caption
            << separator;
    };
    row("mnufile", 0, "mnuparameter", QStringLiteral("設定"), false);
    row("mnufile", 1, "mnubar1", QString(), true);
    row("mnufile", 2, "mnuload", QStringLiteral("設定呼出"), false);
    row("mnufile", 3, "mnusave", QStringLiteral("設定保存"), false);
    row("mnufile", 4, "mnubar2", QString(), true);
    row("mnufile", 5, "mnuend", QStringLiteral("終了"), false);
    row("mnuhelp", 0, "mnuhfile", QStringLiteral("ヘルプ"), false);
    row("mnuhelp", 1, "mnuversion", QStringLiteral("バージョン情報"), false);
}

void TestForm1::menu_tree_is_two_menus_without_keys()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, separator);
    auto fixture = form_make();
    Form1& form = *fixture.form;

    // Every row also checks the shape of the menu bar, two menus with six and two entries, so the
    // tree is verified even though each row checks one entry.
    const QList<QAction*> bar = form.menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->menu(), form.mnufile);
    QCOMPARE(bar[1]->menu(), form.mnuhelp);
    QCOMPARE(form.mnufile->title(), QStringLiteral("ファイル"));
    QCOMPARE(form.mnuhelp->title(), QStringLiteral("ヘルプ"));
    QCOMPARE(form.mnufile->actions().size(), 6);
    QCOMPARE(form.mnuhelp->actions().size(), 2);

    auto* list = form.findChild<QMenu*>(menu);
    QVERIFY(list);
    QAction* action = list->actions().at(position);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->isSeparator(), separator);
    QCOMPARE(action->text(), caption);
    // No ampersand in a caption means the entry has no keyboard mnemonic, and the next check rules
    // out shortcuts as well.
    QVERIFY(!action->text().contains(QLatin1Char('&')));
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(!action->isCheckable());
    QVERIFY(action->isVisible());
    QVERIFY(action->isEnabled());
    QVERIFY(!action->menu());
}

void TestForm1::command1_switches_between_states_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rolling");
    QTest::newRow("START rolls") << 1 << QStringLiteral("STOP") << true;
    QTest::newRow("STOP stops") << 2 << QStringLiteral("START") << false;
    QTest::newRow("START again rolls again") << 3 << QStringLiteral("STOP") << true;
}

void TestForm1::command1_switches_between_states()
{
    QFETCH(int, presses);
    QFETCH(QString, caption);
    QFETCH(bool, rolling);
    auto fixture = form_make();
    Form1& form = *fixture.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Real mouse clicks on the shown button, so the clicked signal and its connection are covered
    // and not just the slot.
    for (int i = 0; i < presses; ++i)
        QTest::mouseClick(form.Command1, Qt::LeftButton);

    QCOMPARE(form.Command1->text(), caption);
    QCOMPARE(form.Timer1->isActive(), rolling);
    // Settings, load and save are disabled while the dice roll; exit, help and version stay
    // available in both states.
    QCOMPARE(form.mnuparameter->isEnabled(), !rolling);
    QCOMPARE(form.mnuload->isEnabled(), !rolling);
    QCOMPARE(form.mnusave->isEnabled(), !rolling);
    QVERIFY(form.mnuend->isEnabled());
    QVERIFY(form.mnuhfile->isEnabled());
    QVERIFY(form.mnuversion->isEnabled());
    // Toggling must not touch the interval, which only loading settings changes.
    QCOMPARE(form.Timer1->interval(), 50);
}

void TestForm1::button_and_menu_entries_are_named_for_screen_readers()
{
    auto fixture = form_make();
    Form1& form = *fixture.form;
    QCOMPARE(accessible_text(form.Command1, QAccessible::Name), QStringLiteral("START"));
    // The slot is called directly; the accessible name must follow the caption change without a
    // show.
    form.Command1_Click();
    QCOMPARE(accessible_text(form.Command1, QAccessible::Name), QStringLiteral("STOP"));

    QAccessibleInterface* file_menu = QAccessible::queryAccessibleInterface(form.mnufile);
    QVERIFY(file_menu);
    QStringList names;
    // Separators are children too and have empty names, which gives the two empty strings at
    // positions 1 and 4.
    for (int i = 0; i < file_menu->childCount(); ++i)
        names << file_menu->child(i)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{QStringLiteral("設定"), QString(), QStringLiteral("設定呼出"),
                                 QStringLiteral("設定保存"), QString(), QStringLiteral("終了")}));
    QAccessibleInterface* help_menu = QAccessible::queryAccessibleInterface(form.mnuhelp);
    QCOMPARE(help_menu->child(0)->text(QAccessible::Name), QStringLiteral("ヘルプ"));
    QCOMPARE(help_menu->child(1)->text(QAccessible::Name), QStringLiteral("バージョン情報"));
}

void TestForm1::first_roll_comes_with_the_first_tick_not_the_press()
{
    // With the default table a draw of 0.99 lands on face 6, so a rolled die 1 is told apart from
    // its design caption 1.
    auto fixture = form_make({0.99f});
    Form1& form = *fixture.form;
    QSignalSpy ticks(form.Timer1, &QTimer::timeout);

    form.Command1_Click();
    // processEvents may already deliver a timeout if 50 ms have passed, so the draw count is
    // checked against ticks seen, not against zero.
    QCoreApplication::processEvents();
    QCOMPARE(fixture.random->taken(), ticks.size() * 6);
    if (ticks.isEmpty())
        QCOMPARE(die(form, 1)->text(), QStringLiteral("1"));

    QVERIFY(ticks.wait());
    // Every tick rolls three dice, a face and a colour each, and nothing else does.
    QCOMPARE(fixture.random->taken(), ticks.size() * 6);
    QCOMPARE(die(form, 1)->text(), QStringLiteral("6"));
}

void TestForm1::tick_shows_drawn_digit_and_colour_data()
{
    QTest::addColumn<float>("u");
    QTest::addColumn<QString>("digit");
    // With the default table a draw of 0 is the smallest position, within face 1's range of up to
    // 50.
    QTest::newRow("lowest draw gives the first weighted face") << 0.0f << QStringLiteral("1");
    // The row's r of 151 lies past face 3's cumulative 150 and within face 4's 200, so face 4.
    QTest::newRow("middle draw, r 151, gives face 4") << 0.5f << QStringLiteral("4");
    // Just under 1 falls in face 6's range from 250 to 300; faces 7 to 9 add nothing and can never
    // be hit.
    QTest::newRow("highest draw gives the last weighted face") << 0.99999f << QStringLiteral("6");
}

void TestForm1::tick_shows_drawn_digit_and_colour()
{
    QFETCH(float, u);
    QFETCH(QString, digit);
    auto fixture = form_make({u});
    Form1& form = *fixture.form;
    // Die d may show colour d only: red, yellow, green.
    vexel::dice_state& state = form.state();
    // Weight 100 on colour index d only, so die 1 can only get colour 1, die 2 colour 2 and die 3
    // colour 3.
    for (int d = 1; d <= 3; ++d) {
        state.color_weights[vexel::die_index(d)].fill(0);
        state.color_weights[vexel::die_index(d)][static_cast<std::size_t>(d)] = 100;
    }
    // The cumulative tables are what a roll reads, so they must be rebuilt after editing the
    // weights.
    vexel::color_cumulative_make(state);

    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    form.Command1_Click();
    QVERIFY(ticks.wait());
    // Stopping right after the first tick fixes what the dice show before the checks read them.
    form.Command1_Click();

    const std::array<QColor, 3> colors{QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};
    for (int d = 1; d <= 3; ++d) {
        QLabel* label = die(form, d);
        QCOMPARE(label->text(), digit);
        // The accessible name must follow the rolled digit, not keep the design caption.
        QCOMPARE(accessible_text(label, QAccessible::Name), digit);
        // A rolled die fills its own background, so the palette colour is painted; at start-up it
        // does not.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), colors[vexel::die_index(d)]);
    }
}

void TestForm1::die_on_face_zero_shows_zero()
{
    auto fixture = form_make({0.3f});
    Form1& form = *fixture.form;
    vexel::dice_state& state = form.state();
    // Only die 1's face table is changed: all its weight goes to face 0, so every draw gives 0.
    state.face_weights[0].fill(0);
    state.face_weights[0][0] = 100;
    vexel::face_cumulative_make(state);

    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    form.Command1_Click();
    QVERIFY(ticks.wait());
    form.Command1_Click();

    QCOMPARE(die(form, 1)->text(), QStringLiteral("0"));
    QCOMPARE(accessible_text(die(form, 1), QAccessible::Name), QStringLiteral("0"));
    // Die 2 keeps the default table, where a draw of 0.3 lands in face 2's range above 50 and up
    // to 100.
    QCOMPARE(die(form, 2)->text(), QStringLiteral("2"));
}

void TestForm1::stop_keeps_last_digits_and_colours()
{
    auto fixture = form_make({0.5f});
    Form1& form = *fixture.form;
    vexel::dice_state& state = form.state();
    state.color_weights[1].fill(0);
    // Index 1 is die 2; colour 5 is expected below as pure blue.
    state.color_weights[1][5] = 100; // die 2 on blue
    vexel::color_cumulative_make(state);

    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    form.Command1_Click();
    QVERIFY(ticks.wait());
    form.Command1_Click();
    const int taken = fixture.random->taken();

    // Four intervals without a draw shows that the timer is really stopped, not just the caption
    // changed.
    QTest::qWait(4 * form.Timer1->interval());
    QCOMPARE(fixture.random->taken(), taken);
    // A draw of 0.5 gives face 4 with the default table, as in the tick test.
    QCOMPARE(die(form, 2)->text(), QStringLiteral("4"));
    QCOMPARE(die(form, 2)->palette().color(QPalette::Window), QColor(0, 0, 255));
    // Die 1 kept the default colour table, so it landed on colour 0, the window's colour.
    QCOMPARE(die(form, 1)->palette().color(QPalette::Window).rgb() & 0xFFFFFF, state.palette[0]);
}

void TestForm1::dice_look_the_same_in_a_disabled_window_data()
{
    QTest::addColumn<int>("colour"); // -1: not rolled yet, on the window's background
    QTest::newRow("design look before the first roll") << -1;
    QTest::newRow("rolled onto the window's colour") << 0;
    QTest::newRow("rolled onto blue") << 5;
    QTest::newRow("rolled onto white") << 7;
}

void TestForm1::dice_look_the_same_in_a_disabled_window()
{
    QFETCH(int, colour);
    auto fixture = form_make({0.5f});
    Form1& form = *fixture.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Colour 0 is also rolled on purpose: a die that has painted the window's colour must look the
    // same as the unrolled design look.
    if (colour >= 0) {
        vexel::dice_state& state = form.state();
        state.color_weights[0].fill(0);
        state.color_weights[0][static_cast<std::size_t>(colour)] = 100;
        vexel::color_cumulative_make(state);
        QSignalSpy ticks(form.Timer1, &QTimer::timeout);
        form.Command1_Click();
        QVERIFY(ticks.wait());
        form.Command1_Click();
    }
    QLabel* label = die(form, 1);
    // The picture taken while enabled is the reference for the disabled look.
    const QImage enabled = label->grab().toImage();

    form.setEnabled(false);
    // Disabling the window disables its children, which is what makes Qt switch to the disabled
    // colour group.
    QVERIFY(!label->isEnabled());

    // Both the digit colour and the background must be the same in the disabled group as in the
    // active one.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window})
        QCOMPARE(label->palette().color(QPalette::Disabled, role),
                 label->palette().color(QPalette::Active, role));
    // Pixel-for-pixel equal images also cover anything the palette check misses.
    QCOMPARE(label->grab().toImage(), enabled);
}

void TestForm1::dice_beyond_n_keep_what_they_showed()
{
    auto fixture = form_make({0.99999f});
    Form1& form = *fixture.form;
    // Dice count is set in the state and applied by dice_arrange; dice 2 and 3 become hidden but
    // keep existing.
    form.state().dice_count = 1;
    form.dice_arrange();

    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    form.Command1_Click();
    QVERIFY(ticks.wait());
    form.Command1_Click();

    // Two draws per tick, a face and a colour for die 1 only, so hidden dice draw nothing.
    QCOMPARE(fixture.random->taken(), ticks.size() * 2);
    QCOMPARE(die(form, 1)->text(), QStringLiteral("6"));
    // Hidden dice are never rolled, so they keep their design caption.
    QCOMPARE(die(form, 2)->text(), QStringLiteral("1"));
    QCOMPARE(die(form, 3)->text(), QStringLiteral("1"));
}

void TestForm1::dice_arrange_lays_out_dice_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("lefts");  // pixels, -1 for a hidden die
    QTest::addColumn<QList<int>>("widths"); // pixels
    // Widths follow from the 121-pixel span, with neighbouring dice sharing one border column: n
    // dice of width w cover n times w minus n minus 1, so two dice get 61 (2 × 61 − 1 = 121) and
    // three get 41 (3 × 41 − 2 = 121).
    QTest::newRow("one die spans the button") << 1 << QList<int>{8, -1, -1} << QList<int>{121};
    // The second die starts at 68, one column before the first ends at 8 + 61 = 69.
    QTest::newRow("two dice share the span") << 2 << QList<int>{8, 68, -1} << QList<int>{61, 61};
    // The third die ends at 88 + 41 = 129, the same edge as the button.
    QTest::newRow("three dice at the design positions")
        << 3 << QList<int>{8, 48, 88} << QList<int>{41, 41, 41};
}

void TestForm1::dice_arrange_lays_out_dice()
{
    QFETCH(int, n);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);
    auto fixture = form_make();
    Form1& form = *fixture.form;
    // Start from the one-die layout, so that every row also shows the way back.
    form.state().dice_count = 1;
    form.dice_arrange();
    form.state().dice_count = static_cast<std::int16_t>(n);
    form.dice_arrange();

    for (int d = 1; d <= 3; ++d) {
        QLabel* label = die(form, d);
        const int left = lefts[d - 1];
        QCOMPARE(label->isHidden(), left < 0);
        QCOMPARE(label->y(), 0);
        // Only the horizontal layout depends on the count; top and height stay the same for every
        // count.
        QCOMPARE(label->height(), 33);
        if (left >= 0) {
            QCOMPARE(label->x(), left);
            QCOMPARE(label->width(), widths[d - 1]);
        }
    }
}

void TestForm1::dice_arrange_ignores_count_out_of_range_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("no dice") << 0;
    QTest::newRow("four dice") << 4;
    QTest::newRow("negative") << -1;
}

void TestForm1::dice_arrange_ignores_count_out_of_range()
{
    QFETCH(int, n);
    auto fixture = form_make();
    Form1& form = *fixture.form;
    // A valid two-dice layout comes first, so that an ignored count must leave exactly that
    // layout.
    form.state().dice_count = 2;
    form.dice_arrange();
    form.state().dice_count = static_cast<std::int16_t>(n);
    form.dice_arrange();

    // The two-dice layout from before, unchanged by the out-of-range count.
    QCOMPARE(die(form, 1)->geometry(), QRect(8, 0, 61, 33));
    QCOMPARE(die(form, 2)->geometry(), QRect(68, 0, 61, 33));
    QVERIFY(die(form, 3)->isHidden());
}

void TestForm1::save_then_load_restores_settings_and_relays_dice()
{
    QTemporaryDir folder;
    QTemporaryDir browsed;
    // A name typed without an extension is used as it is.
    const QString path = folder.filePath(QStringLiteral("one die"));

    auto saver = form_make();
    saver.form->state().dice_count = 1;
    // Index 2 is die 3 and index 9 is face 9, a face no default roll uses, so only a file round
    // trip can carry this value over.
    saver.form->state().face_weights[2][9] = 77; // die 3 is not shown and still saved
    saver.form->Timer1->setInterval(300);
    saver.chooser->answer = path;
    // The fake chooser is given a folder to browse to, standing for the user wandering off in the
    // dialog; the window must end up back in the program folder.
    saver.chooser->browsed_to = browsed.path();
    // Declared before both dialogs so that it counts message boxes from the save and from the load
    // alike.
    ModalCloser no_box;
    saver.form->mnusave_Click();
    QCOMPARE(saver.chooser->saves, 1);
    QCOMPARE(current_folder(), program_folder());
    // The file is written under the exact typed name, with no extension added.
    QVERIFY(QFile::exists(path));

    auto loader = form_make();
    loader.chooser->answer = path;
    loader.chooser->browsed_to = browsed.path();
    loader.form->mnuload_Click();
    QCOMPARE(loader.chooser->opens, 1);
    QCOMPARE(current_folder(), program_folder());
    QCOMPARE(no_box.seen, 0);

    Form1& form = *loader.form;
    QCOMPARE(form.state().dice_count, std::int16_t{1});
    QCOMPARE(form.Timer1->interval(), 300);
    QCOMPARE(form.state().face_weights[2][9], std::int16_t{77});
    // Faces 1 to 6 add up to 300 and faces 7 and 8 add nothing, so face 9's cumulative becomes 300
    // + 77 = 377.
    QCOMPARE(form.state().face_cumulative[2][9], std::int16_t{377});
    // The loaded one-die count is applied at once, so die 1 spans the button's full 121 pixels.
    QCOMPARE(die(form, 1)->geometry(), QRect(8, 0, 121, 33));
    QVERIFY(die(form, 2)->isHidden());
    QVERIFY(die(form, 3)->isHidden());
    // Loading rearranges the dice but does not roll them, so the caption is still the design 1.
    QCOMPARE(die(form, 1)->text(), QStringLiteral("1"));
}

void TestForm1::cancelled_dialog_changes_nothing_and_stays_silent_data()
{
    QTest::addColumn<bool>("saving");
    QTest::newRow("load") << false;
    QTest::newRow("save") << true;
}

void TestForm1::cancelled_dialog_changes_nothing_and_stays_silent()
{
    QFETCH(bool, saving);
    QTemporaryDir browsed;
    auto fixture = form_make();
    Form1& form = *fixture.form;
    // No answer stands for the user cancelling the dialog.
    fixture.chooser->answer = std::nullopt;
    fixture.chooser->browsed_to = browsed.path();
    // A copy of the whole state to compare against afterwards; dice_state has an equality
    // operator.
    const vexel::dice_state before = form.state();

    ModalCloser closer;
    saving ? form.mnusave_Click() : form.mnuload_Click();
    // Lets any queued message box show up before the count is read.
    QCoreApplication::processEvents();

    // Exactly one dialog was opened, whichever of the two the row asks for.
    QCOMPARE(fixture.chooser->opens + fixture.chooser->saves, 1);
    QCOMPARE(closer.seen, 0);
    QCOMPARE(current_folder(), program_folder());
    // Cancelling a save must not leave any file behind in the folder browsed to.
    QVERIFY(QDir(browsed.path()).isEmpty());
    QVERIFY(before == form.state());
    QCOMPARE(form.Timer1->interval(), 50);
}

void TestForm1::failed_load_warns_and_changes_nothing_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("ファイルを開けません。");
    QTest::newRow("letters on line 3") << parameter_text("3,50", 3, "x,0,0")
                                       << QStringLiteral("3 行目に数値でないものがあります。");
    QTest::newRow("four dice on line 1")
        << parameter_text("3,50", 1, "4,50") << QStringLiteral("1 行目の値が範囲外です。");
    QTest::newRow("file ends after line 5")
        << parameter_text("3,50", 0, {}, 5)
        << QStringLiteral("ファイルが途中で終わっています（数値は 56 個必要です）。");
}

void TestForm1::failed_load_warns_and_changes_nothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.pmr"));
    // An empty content stands for the missing-file row, so nothing is written and the chooser
    // points at a file that does not exist.
    if (!content.isEmpty())
        QVERIFY(file_write(path, content));

    auto fixture = form_make();
    Form1& form = *fixture.form;
    fixture.chooser->answer = path;
    fixture.chooser->browsed_to = folder.path();
    const vexel::dice_state before = form.state();

    ModalCloser closer;
    form.mnuload_Click();

    // The ModalCloser catches the one warning box and records its icon, title and text.
    QCOMPARE(closer.seen, 1);
    QCOMPARE(closer.icon, QMessageBox::Warning);
    QCOMPARE(closer.title, QStringLiteral("設定呼出"));
    QVERIFY2(closer.text.startsWith(QStringLiteral("設定ファイルを読み込めませんでした。")),
             qPrintable(closer.text));
    // The message must name the chosen file as well as the reason the row expects.
    QVERIFY2(closer.text.contains(path), qPrintable(closer.text));
    QVERIFY2(closer.text.contains(reason), qPrintable(closer.text));
    QCOMPARE(current_folder(), program_folder());
    // A failed load must leave every table as it was, not just part of it.
    QVERIFY(before == form.state());
    QCOMPARE(form.Timer1->interval(), 50);
    // Dice count stayed 3, so the layout was not redone with a half-read count.
    QVERIFY(!die(form, 3)->isHidden());
}

void TestForm1::failed_save_warns_naming_the_file()
{
    QTemporaryDir folder;
    // The parent folder does not exist, so the file cannot be created there.
    const QString path = folder.filePath(QStringLiteral("no such folder/dice.pmr"));
    auto fixture = form_make();
    fixture.chooser->answer = path;

    ModalCloser closer;
    fixture.form->mnusave_Click();

    QCOMPARE(closer.seen, 1);
    QCOMPARE(closer.icon, QMessageBox::Warning);
    QCOMPARE(closer.title, QStringLiteral("設定保存"));
    QVERIFY2(closer.text.startsWith(QStringLiteral("設定ファイルを保存できませんでした。")),
             qPrintable(closer.text));
    QVERIFY(closer.text.contains(path));
    // Only the start of the reason is checked, so any reason text beginning with that word passes.
    QVERIFY(closer.text.contains(QStringLiteral("理由: ファイル")));
    QCOMPARE(current_folder(), program_folder());
    // A failed save must not leave a file behind.
    QVERIFY(!QFile::exists(path));
}

void TestForm1::failure_reasons_are_japanese_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    using vexel::file_problem;
    // The numeric enum value is stored, because the column is an int, and cast back to
    // file_problem in the test.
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
    // A line number is given for this problem too, but the expected text does not include it.
    QTest::newRow("ends early") << int(file_problem::ends_early) << 19
                                << QStringLiteral("ファイルが途中で終わっています（数値は 56 "
                                                  "個必要です）。");
    QTest::newRow("not a number on line 7") << int(file_problem::not_a_number) << 7
                                            << QStringLiteral("7 行目に数値でないものがあります。");
    QTest::newRow("out of range on line 12")
        << int(file_problem::out_of_range) << 12 << QStringLiteral("12 行目の値が範囲外です。");
}

void TestForm1::failure_reasons_are_japanese()
{
    QFETCH(int, problem);
    QFETCH(int, line);
    QFETCH(QString, reason);
    // Line is the only field that shows up in the expected texts; the detail string never appears
    // in them.
    const vexel::file_error error{static_cast<vexel::file_problem>(problem), 1, line, "detail"};
    QCOMPARE(file_error_reason(error), reason);
    // The message is the heading, a blank line, then a file line and a reason line.
    QCOMPARE(file_error_message(QStringLiteral("見出し"), QStringLiteral("/a/b.pmr"), error),
             QStringLiteral("見出し\n\nファイル: /a/b.pmr\n理由: ") + reason);
}

void TestForm1::help_opens_viewer_on_help_file_of_current_folder()
{
    QTemporaryDir folder;
    QVERIFY(file_write(folder.filePath(QStringLiteral("vexel.hlp")),
                       "<html><body><h1>目次</h1><p>テスト用のヘルプ</p></body></html>"));
    auto fixture = form_make();
    Form1& form = *fixture.form;
    form.show();
    // The folder is changed after the window is built, so the help must use the folder current at
    // the time of the click, not at start-up.
    QDir::setCurrent(folder.path());

    form.mnuhfile_Click();

    HelpViewer* viewer = form.help_viewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // Canonical paths on both sides, so symbolic links in the temporary folder do not spoil the
    // comparison.
    QCOMPARE(QFileInfo(viewer->help_file()).canonicalFilePath(),
             QDir(folder.path()).canonicalPath() + QStringLiteral("/vexel.hlp"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("テスト用のヘルプ")));
    // The help is a window of its own: the main window stays usable.
    QVERIFY(viewer->isWindow());
    QVERIFY(!viewer->isModal());
    QVERIFY(form.isEnabled());
    // No modal widget is active, so the help does not block the main window.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestForm1::help_again_brings_the_same_viewer_back()
{
    auto fixture = form_make();
    Form1& form = *fixture.form;
    form.show();
    form.mnuhfile_Click();
    HelpViewer* first = form.help_viewer();
    QVERIFY(first);

    // A second click while the viewer is open returns the same viewer rather than making another.
    form.mnuhfile_Click();
    QCOMPARE(form.help_viewer(), first);
    // Closing only hides the viewer: the next click shows the same object again.
    first->close();
    form.mnuhfile_Click();
    QCOMPARE(form.help_viewer(), first);
    QVERIFY(first->isVisible());

    int viewers = 0;
    // Counts help viewers among all top-level windows, so a second viewer would be caught even if
    // the window no longer pointed to it.
    for (QWidget* window : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer*>(window) != nullptr;
    QCOMPARE(viewers, 1);
}

void TestForm1::help_after_browsing_still_reads_program_folder()
{
    QTemporaryDir browsed;
    auto fixture = form_make();
    Form1& form = *fixture.form;
    fixture.chooser->answer = std::nullopt;
    fixture.chooser->browsed_to = browsed.path();
    // A cancelled load with a browsed folder, so the only thing the dialog could have changed is
    // the current folder.
    form.mnuload_Click();

    form.mnuhfile_Click();

    QCOMPARE(QFileInfo(form.help_viewer()->help_file()).absolutePath(),
             QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

void TestForm1::version_window_leaves_dice_rolling()
{
    auto fixture = form_make();
    Form1& form = *fixture.form;
    form.show();
    // Rolling is started before the version window opens, so the test can see that opening it does
    // not stop the roll.
    form.Command1_Click();

    form.mnuversion_Click();

    // The version window is looked up as a child named Form3 of the main window.
    auto* version = form.findChild<QWidget*>(QStringLiteral("Form3"));
    QVERIFY(version);
    QVERIFY(version->isVisible());
    QVERIFY(form.Timer1->isActive());
    QCOMPARE(form.Command1->text(), QStringLiteral("STOP"));
    // Closed here so that it does not stay open for later tests.
    version->close();
}

void TestForm1::exit_closes_at_once_data()
{
    QTest::addColumn<bool>("rolling");
    QTest::addColumn<bool>("help_open");
    QTest::newRow("stopped") << false << false;
    QTest::newRow("rolling") << true << false;
    QTest::newRow("with the help open") << false << true;
}

void TestForm1::exit_closes_at_once()
{
    QFETCH(bool, rolling);
    QFETCH(bool, help_open);
    auto fixture = form_make();
    Form1& form = *fixture.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Each row adds one thing that might keep the program going: a running timer or an open help
    // window.
    if (rolling)
        form.Command1_Click();
    if (help_open)
        form.mnuhfile_Click();
    // The program ends when its last window closes; an open help must not keep it.
    // Only a running application ends, so run one, with a guard that stops it
    // should the window not close.
    QTimer guard;
    // Single shot, so the guard can stop the loop at most once.
    guard.setSingleShot(true);
    bool guard_fired = false;
    connect(&guard, &QTimer::timeout, [&guard_fired] {
        guard_fired = true;
        QCoreApplication::quit();
    });
    guard.start(20000);
    // Queued with a zero delay so the exit click runs only once exec has started the event loop.
    QTimer::singleShot(0, &form, &Form1::mnuend_Click);
    // exec returns 0 both after a normal end and after the guard's quit, so the guard flag below
    // decides which one happened.
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(!guard_fired);
    // The main window itself is closed, not just hidden behind another window.
    QVERIFY(!form.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Creates the QApplication and runs every test slot; the moc include is needed because TestForm1
// is declared in this source file.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
