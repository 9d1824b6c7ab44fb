// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings dialog as the main window's settings command opens it: filled from
// the dice state and the roll interval, and applied, cancelled or closed back.
#include "dialog_controls.h"
#include "dice_settings.h"
#include "main_window.h"
#include "settings_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <memory>

namespace
{

QStringList texts(const QObject& dialog, const QString& stem, const QString& column)
{
    QStringList out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << find<QLabel>(dialog, element(stem + column, r))->text();
    return out;
}

QList<int> positions(const QObject& dialog, const QString& stem, const QString& control)
{
    QList<int> out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << find<QAbstractSlider>(dialog, element(stem + control, r))->value();
    return out;
}

template <std::size_t N> QList<int> listed(const std::array<std::int16_t, N>& weights)
{
    return QList<int>(weights.begin(), weights.end());
}

bool die_enabled(const QObject& dialog, int die)
{
    const QString faces = QStringLiteral("die_%1_faces").arg(die);
    const QString colors = QStringLiteral("die_%1_colors").arg(die);
    return find<QWidget>(dialog, faces)->isEnabled() &&
           find<QWidget>(dialog, colors)->isEnabled() &&
           find<QWidget>(dialog, element(faces + "_slider", 9))->isEnabled() &&
           find<QWidget>(dialog, element(colors + "_share", 7))->isEnabled();
}

const QList<int> six_faces = {0, 50, 50, 50, 50, 50, 50, 0, 0, 0};
const QStringList six_face_rates = {"0.0",  "16.7", "16.7", "16.7", "16.7",
                                    "16.7", "16.7", "0.0",  "0.0",  "0.0"};
const QList<int> colour_zero_only = {50, 0, 0, 0, 0, 0, 0, 0};
const QStringList colour_zero_rates = {"100.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"};

} // namespace

class TestSettingsOverMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> main_;

    SettingsDialog& open()
    {
        find<QAction>(*main_, "settings_action")->trigger();
        return *find<SettingsDialog>(*main_, "settings_dialog");
    }

    // Closes the open dialog and lets its deferred deletion happen.
    void settle() { QTRY_VERIFY(!main_->findChild<SettingsDialog*>()); }

  private slots:
    void init()
    {
        main_ = std::make_unique<MainWindow>();
        main_->show();
    }
    void cleanup() { main_.reset(); }

    void opening_from_start_up_shows_three_ordinary_dice()
    {
        const SettingsDialog& dialog = open();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.parentWidget(), main_.get());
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
            QCOMPARE(texts(dialog, stem, "_share"), six_face_rates);
        }
        for (const QString& stem : QStringList{"die_1_colors", "die_2_colors", "die_3_colors"}) {
            QCOMPARE(positions(dialog, stem, "_slider"), colour_zero_only);
            QCOMPARE(positions(dialog, stem, "_fine"), colour_zero_only);
            QCOMPARE(texts(dialog, stem, "_value"), texts_of(colour_zero_only));
            QCOMPARE(texts(dialog, stem, "_share"), colour_zero_rates);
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
        vexel::dice_state state = main_->state();
        state.dice_count = static_cast<std::int16_t>(count);
        main_->settings_apply(state, 50);
        SettingsDialog& dialog = open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(),
                 find<QWidget>(dialog, QStringLiteral("dice_count_%1").arg(count)));
        // Arrow keys move between the options; the interval stays as it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(find<QSpinBox>(dialog, "interval_spinner")->value(), 50);
    }

    void opening_with_one_die_greys_dice_2_and_3_showing_their_weights()
    {
        vexel::dice_state state = main_->state();
        state.dice_count = 1;
        state.face_weights[2] = {5, 0, 0, 0, 0, 0, 0, 0, 0, 95};
        state.color_weights[1] = {0, 0, 0, 30, 0, 0, 0, 10};
        main_->settings_apply(state, 300);

        const SettingsDialog& dialog = open();
        QVERIFY(find<QRadioButton>(dialog, "dice_count_1")->isChecked());
        QVERIFY(die_enabled(dialog, 1));
        QVERIFY(!die_enabled(dialog, 2));
        QVERIFY(!die_enabled(dialog, 3));
        QCOMPARE(find<QSpinBox>(dialog, "interval_spinner")->value(), 300);
        QCOMPARE(find<QLabel>(dialog, "interval_display")->text(), "300");
        QCOMPARE(positions(dialog, "die_3_faces", "_slider"), listed(state.face_weights[2]));
        QCOMPARE(
            texts(dialog, "die_3_faces", "_share"),
            (QStringList{"5.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "95.0"}));
        QCOMPARE(positions(dialog, "die_2_colors", "_fine"), listed(state.color_weights[1]));
        QCOMPARE(texts(dialog, "die_2_colors", "_share"),
                 (QStringList{"0.0", "0.0", "0.0", "75.0", "0.0", "0.0", "0.0", "25.0"}));
    }

    void closing_copies_back_only_on_apply_data()
    {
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
        const vexel::dice_state before = main_->state();
        SettingsDialog& dialog = open();
        // Edits to dice 2 and 3 made before they are switched off are kept too.
        find<QSlider>(dialog, "die_2_colors_slider(3)")->setValue(70);
        find<QScrollBar>(dialog, "die_3_faces_fine(0)")->setValue(9);
        find<QRadioButton>(dialog, "dice_count_1")->click();
        find<QSpinBox>(dialog, "interval_spinner")->setValue(1000);

        if (how.isEmpty())
            dialog.close();
        else
            find<QPushButton>(dialog, how)->click();
        settle();

        QVERIFY(main_->isEnabled());
        const vexel::dice_state& after = main_->state();
        if (!copies) {
            QCOMPARE(after.dice_count, before.dice_count);
            QCOMPARE(main_->roll_interval(), 50);
            QCOMPARE(after.face_weights, before.face_weights);
            QCOMPARE(after.color_weights, before.color_weights);
            QVERIFY(find<QLabel>(*main_, "die_2")->isVisibleTo(main_.get()));
            return;
        }
        QCOMPARE(after.dice_count, 1);
        QCOMPARE(main_->roll_interval(), 1000);
        QVERIFY(!find<QLabel>(*main_, "die_2")->isVisibleTo(main_.get()));
        QCOMPARE(after.color_weights[1][3], 70);
        QCOMPARE(after.color_cumulative[1][7], 120);
        QCOMPARE(after.face_weights[2][0], 9);
        QCOMPARE(after.face_cumulative[2][9], 309);
        QCOMPARE(after.face_weights[0], before.face_weights[0]);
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
        QCOMPARE(find<QLabel>(second, "die_1_faces_share(4)")->text(), "16.7");
        QCOMPARE(find<QLabel>(second, "interval_display")->text(), "50");
    }

    void applying_unchanged_keeps_the_state()
    {
        const vexel::dice_state before = main_->state();
        find<QPushButton>(open(), "apply_button")->click();
        settle();
        const vexel::dice_state& after = main_->state();
        QCOMPARE(after.dice_count, before.dice_count);
        QCOMPARE(after.face_weights, before.face_weights);
        QCOMPARE(after.color_weights, before.color_weights);
        QCOMPARE(after.face_cumulative, before.face_cumulative);
        QCOMPARE(after.color_cumulative, before.color_cumulative);
        QCOMPARE(main_->roll_interval(), 50);
    }

    void standard_settings_then_apply_restore_the_start_up_state_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::addRow("then apply") << true;
        QTest::addRow("then cancel") << false;
    }
    void standard_settings_then_apply_restore_the_start_up_state()
    {
        QFETCH(bool, apply);
        vexel::dice_state edited = main_->state();
        edited.dice_count = 2;
        edited.face_weights[1] = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        edited.color_weights[2] = {0, 0, 0, 0, 0, 0, 0, 100};
        main_->settings_apply(edited, 250);
        const vexel::dice_state before = main_->state();
        const vexel::dice_state& state = main_->state();

        SettingsDialog& dialog = open();
        find<QPushButton>(dialog, "standard_button")->click();
        find<QPushButton>(dialog, apply ? "apply_button" : "cancel_button")->click();
        settle();

        const vexel::dice_state standard = vexel::startup_state(before.palette[0]);
        const vexel::dice_state& expected = apply ? standard : before;
        QCOMPARE(state.dice_count, expected.dice_count);
        QCOMPARE(state.face_weights, expected.face_weights);
        QCOMPARE(state.color_weights, expected.color_weights);
        QCOMPARE(state.face_cumulative, expected.face_cumulative);
        QCOMPARE(state.color_cumulative, expected.color_cumulative);
        QCOMPARE(main_->roll_interval(), apply ? 50 : 250);
    }
};

QTEST_MAIN(TestSettingsOverMainWindow)
#include "tst_settings_over_main_window.moc"
