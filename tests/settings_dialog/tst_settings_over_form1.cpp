// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings dialog as the main window's settings command opens it: filled from
// the dice state and the roll interval, and applied, cancelled or closed back.
#include "dialog_controls.h"
#include "dice_state.h"
#include "form1.h"
#include "form2.h"

#include <QAction>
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

// Reads one label per row of the stem, with rows_of(stem) giving the row count. The label name is
// prefix + stem + suffix. For example, prefix "Label", stem "1" and suffix "k" read
// element("Label1k", r) for each row r.
QStringList texts(const QObject& dialog, const QString& prefix, const QString& stem,
                  const QString& suffix)
{
    QStringList out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << find<QLabel>(dialog, element(prefix + stem + suffix, r))->text();
    return out;
}

// Reads each row through QAbstractSlider, so both the coarse QSlider column and the fine
// QScrollBar column can be collected by this one helper.
QList<int> positions(const QObject& dialog, const QString& control, const QString& stem)
{
    QList<int> out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << find<QAbstractSlider>(dialog, element(control + stem, r))->value();
    return out;
}

// Widens the stored int16 weights to int, so QCOMPARE sees the same list type as the one
// positions() returns.
template <std::size_t N> QList<int> listed(const std::array<std::int16_t, N>& weights)
{
    return QList<int>(weights.begin(), weights.end());
}

// True only when the die's face frame, its colour frame, the slider in face row 9 and the label in
// colour row 7 are all enabled. These are the last rows: faces have 10 rows and colours have 8,
// going by the list sizes below.
bool die_enabled(const QObject& dialog, int die)
{
    const QString stem = QString::number(die);
    return find<QWidget>(dialog, "Frame" + stem)->isEnabled() &&
           find<QWidget>(dialog, "Frame" + stem + 'b')->isEnabled() &&
           find<QWidget>(dialog, element("Slider" + stem, 9))->isEnabled() &&
           find<QWidget>(dialog, element("Label" + stem + "bk", 7))->isEnabled();
}

// Faces 1 to 6 weigh 50 each and the rest weigh 0. Each share is 50 / 300, which the dialog prints
// as 16.7 with one decimal.
const QList<int> six_faces = {0, 50, 50, 50, 50, 50, 50, 0, 0, 0};
const QStringList six_face_rates = {"0.0",  "16.7", "16.7", "16.7", "16.7",
                                    "16.7", "16.7", "0.0",  "0.0",  "0.0"};
// Only colour 0 has weight. 50 / 50 gives a share of 100.0, and every other colour shows 0.0.
const QList<int> colour_zero_only = {50, 0, 0, 0, 0, 0, 0, 0};
const QStringList colour_zero_rates = {"100.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"};

} // namespace

// Each test gets a fresh, shown Form1 from init() and loses it in cleanup(), so state edits and
// open dialogs never carry over between tests.
class TestSettingsOverForm1 : public QObject
{
    Q_OBJECT

    std::unique_ptr<Form1> main_;

    // The dialog is looked up right after the trigger, so this relies on the menu action creating
    // the dialog as a child named "Form2" before it returns.
    Form2& open()
    {
        main_->mnuparameter->trigger();
        return *find<Form2>(*main_, "Form2");
    }

    // Closes the open dialog and lets its deferred deletion happen.
    void settle() { QTRY_VERIFY(!main_->findChild<Form2*>()); }

  private slots:
    void init()
    {
        // A new window starts from the start-up dice state and the 50 ms interval that several
        // tests compare against.
        main_ = std::make_unique<Form1>();
        main_->show();
    }
    void cleanup() { main_.reset(); }

    void opening_from_start_up_shows_three_ordinary_dice()
    {
        const Form2& dialog = open();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.parentWidget(), main_.get());
        // While the dialog is open the main window is disabled, but the dialog itself stays
        // enabled.
        QVERIFY(!main_->isEnabled());
        QVERIFY(dialog.isEnabled());
        QVERIFY(find<QRadioButton>(dialog, "Option1(3)")->isChecked());
        QCOMPARE(int(dialog.dn), 3);
        for (int die = 1; die <= 3; ++die)
            QVERIFY(die_enabled(dialog, die));
        // The spin box and the Label5 readout both mirror the roll interval.
        QCOMPARE(find<QSpinBox>(dialog, "UpDown1")->value(), 50);
        QCOMPARE(find<QLabel>(dialog, "Label5")->text(), "50");
        for (const QString& stem : QStringList{"1", "2", "3"}) {
            QCOMPARE(positions(dialog, "Slider", stem), six_faces);
            QCOMPARE(positions(dialog, "HScroll", stem), six_faces);
            QCOMPARE(texts(dialog, "Label", stem, "v"), texts_of(six_faces));
            QCOMPARE(texts(dialog, "Label", stem, "k"), six_face_rates);
        }
        for (const QString& stem : QStringList{"1b", "2b", "3b"}) {
            QCOMPARE(positions(dialog, "Slider", stem), colour_zero_only);
            QCOMPARE(positions(dialog, "HScroll", stem), colour_zero_only);
            QCOMPARE(texts(dialog, "Label", stem, "v"), texts_of(colour_zero_only));
            QCOMPARE(texts(dialog, "Label", stem, "k"), colour_zero_rates);
        }
    }

    void opening_with_one_die_greys_dice_2_and_3_showing_their_weights()
    {
        // The state is edited directly. dice_arrange() is called after the count changes so the
        // main window lays out one die.
        vexel::dice_state& state = main_->state();
        state.dice_count = 1;
        main_->dice_arrange();
        // Die 3 (index 2) gets weights that sum to 100, so the shares read straight off as 5.0 and
        // 95.0.
        state.face_weights[2] = {5, 0, 0, 0, 0, 0, 0, 0, 0, 95};
        // Die 2 (index 1) gets colour weights 30 + 10 = 40. That gives shares of 30 / 40 = 75.0
        // and 10 / 40 = 25.0.
        state.color_weights[1] = {0, 0, 0, 30, 0, 0, 0, 10};
        main_->Timer1->setInterval(300);

        const Form2& dialog = open();
        QVERIFY(find<QRadioButton>(dialog, "Option1(1)")->isChecked());
        QCOMPARE(int(dialog.dn), 1);
        QVERIFY(die_enabled(dialog, 1));
        QVERIFY(!die_enabled(dialog, 2));
        QVERIFY(!die_enabled(dialog, 3));
        QCOMPARE(find<QSpinBox>(dialog, "UpDown1")->value(), 300);
        QCOMPARE(find<QLabel>(dialog, "Label5")->text(), "300");
        // The controls of a greyed-out die still show that die's stored weights.
        QCOMPARE(positions(dialog, "Slider", "3"), listed(state.face_weights[2]));
        QCOMPARE(
            texts(dialog, "Label", "3", "k"),
            (QStringList{"5.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "95.0"}));
        QCOMPARE(positions(dialog, "HScroll", "2b"), listed(state.color_weights[1]));
        QCOMPARE(texts(dialog, "Label", "2b", "k"),
                 (QStringList{"0.0", "0.0", "0.0", "75.0", "0.0", "0.0", "0.0", "25.0"}));
    }

    void closing_copies_back_only_on_apply_data()
    {
        // how is the object name of the button to click. An empty name means closing the window
        // itself instead.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("copies");
        QTest::addRow("apply") << "Command1" << true;
        QTest::addRow("cancel") << "Command2" << false;
        QTest::addRow("close box") << "" << false;
    }
    void closing_copies_back_only_on_apply()
    {
        QFETCH(QString, how);
        QFETCH(bool, copies);
        // A copy of the state is taken before opening, so each closing path can be checked against
        // it.
        const vexel::dice_state before = main_->state();
        Form2& dialog = open();
        // Edits to dice 2 and 3 made before they are switched off are kept too.
        find<QSlider>(dialog, "Slider2b(3)")->setValue(70);
        find<QScrollBar>(dialog, "HScroll3(0)")->setValue(9);
        find<QRadioButton>(dialog, "Option1(1)")->click();
        find<QSpinBox>(dialog, "UpDown1")->setValue(1000);

        if (how.isEmpty())
            dialog.close();
        else
            find<QPushButton>(dialog, how)->click();
        // settle() waits until no Form2 child is left. Only then has the close path finished
        // writing back, or not.
        settle();

        QVERIFY(main_->isEnabled());
        const vexel::dice_state& after = main_->state();
        if (!copies) {
            QCOMPARE(after.dice_count, before.dice_count);
            QCOMPARE(main_->Timer1->interval(), 50);
            QCOMPARE(after.face_weights, before.face_weights);
            QCOMPARE(after.color_weights, before.color_weights);
            // The count stayed at 3, so the second die's label is still shown.
            QVERIFY(main_->Label1[1]->isVisibleTo(main_.get()));
            return;
        }
        QCOMPARE(after.dice_count, 1);
        QCOMPARE(main_->Timer1->interval(), 1000);
        QVERIFY(!main_->Label1[1]->isVisibleTo(main_.get()));
        QCOMPARE(after.color_weights[1][3], 70);
        // Die 2 started with colour weights {50, 0, ...}. Setting row 3 to 70 makes the last
        // cumulative entry 50 + 70 = 120.
        QCOMPARE(after.color_cumulative[1][7], 120);
        QCOMPARE(after.face_weights[2][0], 9);
        // Die 3's faces started summing to 300. Row 0 going from 0 to 9 makes the last cumulative
        // entry 309.
        QCOMPARE(after.face_cumulative[2][9], 309);
        // Die 1 was never touched, so its faces come back unchanged.
        QCOMPARE(after.face_weights[0], before.face_weights[0]);
    }

    void reopening_after_cancel_shows_the_stored_values()
    {
        Form2& first = open();
        find<QSlider>(first, "Slider1(4)")->setValue(100);
        find<QSpinBox>(first, "UpDown1")->setValue(700);
        find<QPushButton>(first, "Command2")->click();
        settle();

        const Form2& second = open();
        // The cancelled edit of 100 is gone: the new dialog refills from the stored weight of 50
        // and its 16.7 share.
        QCOMPARE(find<QSlider>(second, "Slider1(4)")->value(), 50);
        QCOMPARE(find<QLabel>(second, "Label1k(4)")->text(), "16.7");
        QCOMPARE(find<QLabel>(second, "Label5")->text(), "50");
    }

    // Applying with nothing changed must leave the weights, the rebuilt cumulative tables and the
    // interval equal to before.
    void applying_unchanged_keeps_the_state()
    {
        const vexel::dice_state before = main_->state();
        find<QPushButton>(open(), "Command1")->click();
        settle();
        const vexel::dice_state& after = main_->state();
        QCOMPARE(after.dice_count, before.dice_count);
        QCOMPARE(after.face_weights, before.face_weights);
        QCOMPARE(after.color_weights, before.color_weights);
        QCOMPARE(after.face_cumulative, before.face_cumulative);
        QCOMPARE(after.color_cumulative, before.color_cumulative);
        QCOMPARE(main_->Timer1->interval(), 50);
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
        vexel::dice_state& state = main_->state();
        state.dice_count = 2;
        main_->dice_arrange();
        state.face_weights[1] = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        state.color_weights[2] = {0, 0, 0, 0, 0, 0, 0, 100};
        // The cumulative tables are rebuilt after the direct weight edits, so that `before` is
        // consistent. The cancel case compares these tables too.
        vexel::face_cumulative_make(state);
        vexel::color_cumulative_make(state);
        main_->Timer1->setInterval(250);
        const vexel::dice_state before = state;

        Form2& dialog = open();
        // Command3 only resets the dialog's controls. The button clicked next decides whether the
        // reset reaches the state.
        find<QPushButton>(dialog, "Command3")->click();
        find<QPushButton>(dialog, apply ? "Command1" : "Command2")->click();
        settle();

        // The expected standard state is built from the same first palette entry, so only the
        // count, the weights and the tables can differ.
        const vexel::dice_state standard = vexel::startup_state(before.palette[0]);
        const vexel::dice_state& expected = apply ? standard : before;
        QCOMPARE(state.dice_count, expected.dice_count);
        QCOMPARE(state.face_weights, expected.face_weights);
        QCOMPARE(state.color_weights, expected.color_weights);
        QCOMPARE(state.face_cumulative, expected.face_cumulative);
        QCOMPARE(state.color_cumulative, expected.color_cumulative);
        QCOMPARE(main_->Timer1->interval(), apply ? 50 : 250);
    }
};

// QTEST_MAIN builds the application and runs every private slot as a test. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSettingsOverForm1)
#include "tst_settings_over_form1.moc"
