// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings dialog as the main window's settings command opens it: filled from
// the main window's settings, and applied, cancelled or closed back.
#include "engine/dice_settings.h"
#include "tests/settings_dialog/dialog_controls.h"
#include "tests/support/look_checks.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/accessibility/announcer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <memory>

namespace
{

// Reads one label per row, named stem + column. For example, "die_3_faces" + "_share" gives
// element("die_3_faces_share", r).
QStringList texts(const QObject& dialog, const QString& stem, const QString& column)
{
    QStringList out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << find<QLabel>(dialog, element(stem + column, r))->text();
    return out;
}

// The control column is "_slider" for the coarse QSlider or "_fine" for the QScrollBar. Both are
// read as QAbstractSlider.
QList<int> positions(const QObject& dialog, const QString& stem, const QString& control)
{
    QList<int> out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << find<QAbstractSlider>(dialog, element(stem + control, r))->value();
    return out;
}

// Converts the int16 weights to int so they compare equal to the lists from positions().
template <std::size_t N> QList<int> listed(const std::array<std::int16_t, N>& weights)
{
    return QList<int>(weights.begin(), weights.end());
}

// Checks both group frames plus a control in the last face row (9) and in the last colour row (7).
// A die only counts as enabled when all four are enabled.
bool die_enabled(const QObject& dialog, int die)
{
    const QString faces = QStringLiteral("die_%1_faces").arg(die);
    const QString colors = QStringLiteral("die_%1_colors").arg(die);
    return find<QWidget>(dialog, faces)->isEnabled() &&
           find<QWidget>(dialog, colors)->isEnabled() &&
           find<QWidget>(dialog, element(faces + "_slider", 9))->isEnabled() &&
           find<QWidget>(dialog, element(colors + "_share", 7))->isEnabled();
}

// Six faces of weight 50 give 50 / 300, which prints as 16.7.
const QList<int> six_faces = {0, 50, 50, 50, 50, 50, 50, 0, 0, 0};
const QStringList six_face_shares = {"0.0",  "16.7", "16.7", "16.7", "16.7",
                                     "16.7", "16.7", "0.0",  "0.0",  "0.0"};
// Only colour 0 carries weight, so its share is 100.0.
const QList<int> colour_zero_only = {50, 0, 0, 0, 0, 0, 0, 0};
const QStringList colour_zero_shares = {"100.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"};

// The application's palette before any test changed it.
QPalette start_palette;

// A palette whose windows and buttons differ, so that a swatch filled with the
// button colour cannot pass for one filled with the window's.
QPalette window_unlike_buttons()
{
    // Starts from the saved palette so that only the window and button roles differ from it.
    QPalette colors = start_palette;
    colors.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    colors.setColor(QPalette::Button, QColor(0xF8, 0xF8, 0xF8));
    return colors;
}

// The colour a label fills its inside with, on screen.
QColor shown_field(QWidget& label)
{
    // The label is grabbed as it is drawn. Only its contents rect is sampled, so the frame's
    // pixels cannot outnumber the fill.
    const QRect inside = label.contentsRect();
    return commonest_color(label.grab().toImage(), inside);
}

} // namespace

// Every test gets its own shown MainWindow. cleanup() also puts back the application palette that
// the swatch test changes.
class TestSettingsOverMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> main_;

    // The dialog is looked up right after the action fires, so this relies on the trigger creating
    // the child "settings_dialog" before it returns.
    SettingsDialog& open()
    {
        find<QAction>(*main_, "settings_action")->trigger();
        return *find<SettingsDialog>(*main_, "settings_dialog");
    }

    // Closes the open dialog and lets its deferred deletion happen.
    void settle() { QTRY_VERIFY(!main_->findChild<SettingsDialog*>()); }

  private slots:
    // The palette is saved once before any test runs. It feeds window_unlike_buttons() and the
    // restore in cleanup().
    void initTestCase() { start_palette = QApplication::palette(); }
    void init()
    {
        main_ = std::make_unique<MainWindow>();
        main_->show();
    }
    void cleanup()
    {
        main_.reset();
        QApplication::setPalette(start_palette);
    }

    void opening_from_start_up_shows_three_ordinary_dice()
    {
        const SettingsDialog& dialog = open();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.parentWidget(), main_.get());
        // The main window stays disabled for as long as the dialog is open.
        QVERIFY(!main_->isEnabled());
        QVERIFY(dialog.isEnabled());
        QVERIFY(find<QRadioButton>(dialog, "dice_count_3")->isChecked());
        for (int die = 1; die <= 3; ++die)
            QVERIFY(die_enabled(dialog, die));
        QCOMPARE(find<QSpinBox>(dialog, "interval_spinner")->value(), 50);
        QCOMPARE(find<QLabel>(dialog, "interval_display")->text(), "50");
        for (const QString& stem : QStringList{"die_1_faces", "die_2_faces", "die_3_faces"}) {
            QCOMPARE(positions(dialog, stem, "_slider"), six_faces);
            QCOMPARE(positions(dialog, stem, "_fine"), six_faces);
            QCOMPARE(texts(dialog, stem, "_value"), texts_of(six_faces));
            QCOMPARE(texts(dialog, stem, "_share"), six_face_shares);
        }
        for (const QString& stem : QStringList{"die_1_colors", "die_2_colors", "die_3_colors"}) {
            QCOMPARE(positions(dialog, stem, "_slider"), colour_zero_only);
            QCOMPARE(positions(dialog, stem, "_fine"), colour_zero_only);
            QCOMPARE(texts(dialog, stem, "_value"), texts_of(colour_zero_only));
            QCOMPARE(texts(dialog, stem, "_share"), colour_zero_shares);
        }
    }

    void the_keyboard_starts_on_the_chosen_dice_count_data()
    {
        QTest::addColumn<int>("count");
        QTest::addRow("one die") << 1;
        QTest::addRow("two dice") << 2;
        QTest::addRow("three dice") << 3;
    }
    void the_keyboard_starts_on_the_chosen_dice_count()
    {
        QFETCH(int, count);
        vexel::dice_settings settings = main_->settings();
        // dice_count_set reports whether it accepted the count. settings_apply then hands the
        // edited copy to the window.
        QVERIFY(settings.dice_count_set(count));
        main_->settings_apply(settings);
        SettingsDialog& dialog = open();
        // Waits until the dialog is the active window, since before that focusWidget() need not
        // point into it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(),
                 find<QWidget>(dialog, QStringLiteral("dice_count_%1").arg(count)));
        // Arrow keys move between the options; the interval stays as it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // If the arrow key had reached the spin box, the interval would have moved away from 50.
        QCOMPARE(find<QSpinBox>(dialog, "interval_spinner")->value(), 50);
    }

    void opening_with_one_die_greys_dice_2_and_3_showing_their_weights()
    {
        vexel::dice_settings settings = main_->settings();
        QVERIFY(settings.dice_count_set(1));
        QVERIFY(settings.interval_set(300));
        // Dice are numbered from 1 here. Die 3's weights sum to 100, so the shares read 5.0 and
        // 95.0.
        QVERIFY(settings.face_weights_set(3, {5, 0, 0, 0, 0, 0, 0, 0, 0, 95}));
        // Die 2's colours sum to 40, giving shares of 30 / 40 = 75.0 and 10 / 40 = 25.0.
        QVERIFY(settings.color_weights_set(2, {0, 0, 0, 30, 0, 0, 0, 10}));
        main_->settings_apply(settings);

        const SettingsDialog& dialog = open();
        QVERIFY(find<QRadioButton>(dialog, "dice_count_1")->isChecked());
        QVERIFY(die_enabled(dialog, 1));
        QVERIFY(!die_enabled(dialog, 2));
        QVERIFY(!die_enabled(dialog, 3));
        QCOMPARE(find<QSpinBox>(dialog, "interval_spinner")->value(), 300);
        QCOMPARE(find<QLabel>(dialog, "interval_display")->text(), "300");
        // A disabled die still shows its stored weights in its controls.
        QCOMPARE(positions(dialog, "die_3_faces", "_slider"), listed(settings.face_weights(3)));
        QCOMPARE(
            texts(dialog, "die_3_faces", "_share"),
            (QStringList{"5.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "95.0"}));
        QCOMPARE(positions(dialog, "die_2_colors", "_fine"), listed(settings.color_weights(2)));
        QCOMPARE(texts(dialog, "die_2_colors", "_share"),
                 (QStringList{"0.0", "0.0", "0.0", "75.0", "0.0", "0.0", "0.0", "25.0"}));
    }

    void the_row_announcer_lives_in_the_main_window_as_a_status_line_while_the_dialog_is_open()
    {
        // Orca introduces a notification inside a dialog with the dialog's title every
        // time, so the rows speak through a status line of the main window.
        const auto row_announcers = [this] {
            // Collects every Announcer under the central widget except the window's own, so only
            // announcers that appear with the dialog are counted.
            QList<Announcer*> found;
            for (Announcer* const announcer : main_->centralWidget()->findChildren<Announcer*>())
                if (announcer != main_->announcer())
                    found << announcer;
            return found;
        };
        QVERIFY(row_announcers().isEmpty());
        SettingsDialog& dialog = open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Opening the dialog adds exactly one row announcer, and none of it lives inside the
        // dialog.
        QCOMPARE(row_announcers().size(), 1);
        Announcer* const announcer = row_announcers().front();
        QVERIFY(!dialog.findChild<Announcer*>());
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer->parentWidget())->role(),
                 QAccessible::StatusBar);
        // Moving a slider row by one key step must lead to exactly one announcement.
        QSignalSpy heard(announcer, &Announcer::announced);
        QSlider* const moved = find<QSlider>(dialog, "die_2_faces_slider(2)");
        moved->setFocus();
        QTest::keyClick(moved, Qt::Key_Right);
        QTRY_COMPARE(heard.size(), 1);

        // A QPointer clears itself when the status line is deleted. That lets the wait below see
        // the line go away after the dialog closes.
        const QPointer<QWidget> line = announcer->parentWidget();
        dialog.close();
        settle();
        QTRY_VERIFY(!line);
        QVERIFY(row_announcers().isEmpty());
        // The window's own announcer outlives the dialog's status line.
        QVERIFY(main_->announcer());
    }

    void closing_copies_back_only_on_apply_data()
    {
        // how is the object name of the button to click. An empty name means closing the window
        // itself.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("copies");
        QTest::addRow("apply") << "apply_button" << true;
        QTest::addRow("cancel") << "cancel_button" << false;
        QTest::addRow("close box") << "" << false;
    }
    void closing_copies_back_only_on_apply()
    {
        QFETCH(QString, how);
        QFETCH(bool, copies);
        const vexel::dice_settings before = main_->settings();
        // The snapshot is taken before the dialog opens, so each path can be checked against it.
        SettingsDialog& dialog = open();
        // Edits to dice 2 and 3 made before they are switched off are kept too.
        find<QSlider>(dialog, "die_2_colors_slider(3)")->setValue(70);
        find<QScrollBar>(dialog, "die_3_faces_fine(0)")->setValue(9);
        // Dice 2 and 3 are edited first and then disabled by choosing one die. The apply case
        // checks that their edits survive.
        find<QRadioButton>(dialog, "dice_count_1")->click();
        find<QSpinBox>(dialog, "interval_spinner")->setValue(1000);

        if (how.isEmpty())
            dialog.close();
        else
            find<QPushButton>(dialog, how)->click();
        // Waits until the dialog has been deleted, after whatever write-back its close path does.
        settle();

        QVERIFY(main_->isEnabled());
        const vexel::dice_settings& after = main_->settings();
        if (!copies) {
            // The whole settings value must compare equal, and the second die stays shown because
            // the count is still 3.
            QVERIFY(after == before);
            QCOMPARE(after.interval_ms(), 50);
            QVERIFY(find<QLabel>(*main_, "die_2")->isVisibleTo(main_.get()));
            return;
        }
        QCOMPARE(after.dice_count(), 1);
        QCOMPARE(after.interval_ms(), 1000);
        QVERIFY(!find<QLabel>(*main_, "die_2")->isVisibleTo(main_.get()));
        QCOMPARE(after.color_weights(2)[3], 70);
        // Die 2's colours were {50, 0, ...}. Row 3 set to 70 makes the total 50 + 70 = 120.
        QCOMPARE(after.colors(2).total(), 120u);
        QCOMPARE(after.face_weights(3)[0], 9);
        // Die 3's faces summed to 300. Row 0 raised from 0 to 9 makes the total 309.
        QCOMPARE(after.faces(3).total(), 309u);
        QCOMPARE(after.face_weights(1), before.face_weights(1));
        QCOMPARE(after.color_weights(3), before.color_weights(3));
    }

    void reopening_after_cancel_shows_the_stored_values()
    {
        SettingsDialog& first = open();
        find<QSlider>(first, "die_1_faces_slider(4)")->setValue(100);
        find<QSpinBox>(first, "interval_spinner")->setValue(700);
        find<QPushButton>(first, "cancel_button")->click();
        settle();

        const SettingsDialog& second = open();
        QCOMPARE(find<QSlider>(second, "die_1_faces_slider(4)")->value(), 50);
        // The reopened dialog refills from the stored weight of 50, not from the cancelled 100.
        QCOMPARE(find<QLabel>(second, "die_1_faces_share(4)")->text(), "16.7");
        QCOMPARE(find<QLabel>(second, "interval_display")->text(), "50");
    }

    void applying_unchanged_keeps_the_settings()
    {
        const vexel::dice_settings before = main_->settings();
        find<QPushButton>(open(), "apply_button")->click();
        settle();
        // Applying with nothing changed must produce settings equal to the ones before.
        QVERIFY(main_->settings() == before);
        QCOMPARE(main_->settings().interval_ms(), 50);
    }

    void standard_settings_then_apply_restore_the_start_up_settings_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::addRow("then apply") << true;
        QTest::addRow("then cancel") << false;
    }
    void standard_settings_then_apply_restore_the_start_up_settings()
    {
        QFETCH(bool, apply);
        vexel::dice_settings edited = main_->settings();
        QVERIFY(edited.dice_count_set(2));
        QVERIFY(edited.interval_set(250));
        QVERIFY(edited.face_weights_set(2, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QVERIFY(edited.color_weights_set(3, {0, 0, 0, 0, 0, 0, 0, 100}));
        main_->settings_apply(edited);

        SettingsDialog& dialog = open();
        // The standard button only resets the dialog's controls. The next click decides whether
        // that reset is stored.
        find<QPushButton>(dialog, "standard_button")->click();
        find<QPushButton>(dialog, apply ? "apply_button" : "cancel_button")->click();
        settle();

        const vexel::dice_settings& settings = main_->settings();
        // A default-constructed dice_settings is the standard. It is checked as three dice with a
        // 50 ms interval.
        QVERIFY(settings == (apply ? vexel::dice_settings() : edited));
        QCOMPARE(settings.dice_count(), apply ? 3 : 2);
        QCOMPARE(settings.interval_ms(), apply ? 50 : 250);
    }

    void standard_colour_swatch_matches_a_die_on_the_standard_colour_data()
    {
        QTest::addColumn<QPalette>("colors");
        // The third palette makes Window and Button differ, so a swatch painted with the button
        // colour would fail the comparison.
        QTest::addRow("light palette") << start_palette;
        QTest::addRow("dark scheme") << darker_scheme();
        QTest::addRow("window colour unlike the buttons'") << window_unlike_buttons();
    }
    void standard_colour_swatch_matches_a_die_on_the_standard_colour()
    {
        QFETCH(QPalette, colors);
        QApplication::setPalette(colors);
        // The window made in init() already exists under the old palette, so a new one is built
        // after setPalette.
        main_ = std::make_unique<MainWindow>();
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        // The standard settings give every die the standard colour only.
        QSignalSpy ticks(find<QTimer>(*main_, "roll_timer"), &QTimer::timeout);
        find<QPushButton>(*main_, "start_stop_button")->click();
        QVERIFY(ticks.wait());
        find<QPushButton>(*main_, "start_stop_button")->click();
        QCOMPARE(int{main_->shown_roll().die(1).color}, 0);
        QLabel& die = *find<QLabel>(*main_, "die_1");
        // The die label fills its own background, and that fill is what shown_field samples.
        QVERIFY(die.autoFillBackground());

        SettingsDialog& dialog = open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QColor die_field = shown_field(die);
        // A die on colour 0 is filled with the palette's Window colour.
        QCOMPARE(die_field, colors.color(QPalette::Window));
        // Each die's colour-0 swatch in the dialog must look the same as that die fill.
        for (int d = 1; d <= vexel::dice_max; ++d) {
            QLabel& swatch = *find<QLabel>(dialog, QStringLiteral("die_%1_colors_key(0)").arg(d));
            QCOMPARE(shown_field(swatch), die_field);
        }
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSettingsOverMainWindow)
#include "tst_settings_over_main_window.moc"
