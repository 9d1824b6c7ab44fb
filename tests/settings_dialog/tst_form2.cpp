// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings dialog on its own, opened over a stand-in owner window: its controls,
// the weight rows' behaviour, the dice count and the standard settings.
#include "dialog_controls.h"
#include "form2.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>

namespace
{

// "1" is die 1's face table, "1b" its colour table, and so on.
const QStringList all_stems = {"1", "1b", "2", "2b", "3", "3b"};

// Row row's coarse slider in table stem, named "Slider" + stem + "(row)", for example Slider1b(3).
QSlider* slider(const QObject& dialog, const QString& stem, int row)
{
    return find<QSlider>(dialog, element("Slider" + stem, row));
}
// Row row's fine bar, named "HScroll" + stem + "(row)"; it carries the same weight as the slider
// of its row.
QScrollBar* fine_bar(const QObject& dialog, const QString& stem, int row)
{
    return find<QScrollBar>(dialog, element("HScroll" + stem, row));
}
// Row row's value label ("Label" + stem + "v"), which shows the weight as a plain number, such as
// "50".
QLabel* value_label(const QObject& dialog, const QString& stem, int row)
{
    return find<QLabel>(dialog, element("Label" + stem + 'v', row));
}
// Row row's share label ("Label" + stem + "k"), which shows the row's percentage of its table's
// total to one decimal.
QLabel* rate_label(const QObject& dialog, const QString& stem, int row)
{
    return find<QLabel>(dialog, element("Label" + stem + 'k', row));
}

// Collects cell(r) for rows 0 up to rows_of(stem) - 1, in row order, so each list compares
// position by position with the expected rows.
QStringList column(const QString& stem, const std::function<QString(int)>& cell)
{
    QStringList texts;
    for (int r = 0; r < rows_of(stem); ++r)
        texts << cell(r);
    return texts;
}
// Texts of every value label of table stem, top row first.
QStringList values(const QObject& dialog, const QString& stem)
{
    return column(stem, [&](int r) { return value_label(dialog, stem, r)->text(); });
}
// Texts of every share label of table stem, top row first.
QStringList rates(const QObject& dialog, const QString& stem)
{
    return column(stem, [&](int r) { return rate_label(dialog, stem, r)->text(); });
}
// Every coarse slider's weight in table stem, top row first.
QList<int> slider_values(const QObject& dialog, const QString& stem)
{
    QList<int> out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << slider(dialog, stem, r)->value();
    return out;
}
// Every fine bar's weight in table stem; the tests compare it to the same list as the sliders, so
// the two must stay in step.
QList<int> fine_values(const QObject& dialog, const QString& stem)
{
    QList<int> out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << fine_bar(dialog, stem, r)->value();
    return out;
}

// Brings a table to weights from the program side, the non-zero rows first so the
// table never passes through all zero on the way.
void table_set(const QObject& dialog, const QString& stem, const QList<int>& weights)
{
    // Runs twice over weights, first setting the non-zero entries and then the zero ones. Going
    // from a lone 30 in row 2 to {50, 0, ...}, row 0 reaches 50 before row 2 drops, so row 2
    // really ends at 0 instead of being held at 1. Only as many rows as weights has are touched.
    for (const bool non_zero : {true, false})
        for (int r = 0; r < weights.size(); ++r)
            if ((weights[r] != 0) == non_zero)
                slider(dialog, stem, r)->setValue(weights[r]);
}

// A list of count copies of text, for columns in which every row shows the same thing.
QStringList repeated(const QString& text, int count)
{
    return QStringList(count, text);
}

// The weights of an ordinary die: faces 1 to 6 at 50 and faces 0, 7, 8 and 9 at 0, 300 in all.
const QList<int> six_faces = {0, 50, 50, 50, 50, 50, 50, 0, 0, 0};
// Each used face holds 50 of 300, 16.67%, shown to one decimal as "16.7".
const QStringList six_face_rates = {"0.0",  "16.7", "16.7", "16.7", "16.7",
                                    "16.7", "16.7", "0.0",  "0.0",  "0.0"};
// A colour table whose only weight is row 0, so that row holds the whole share.
const QList<int> colour_zero_only = {50, 0, 0, 0, 0, 0, 0, 0};
const QStringList colour_zero_rates = {"100.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"};

// Looks at the group box and at each row's key label, slider, fine bar, value label and share
// label of both the die's tables; returns true if all are enabled and false if none is.
bool die_enabled(const QObject& dialog, int die)
{
    bool all = true;
    bool none = true;
    // Both tables of the die: its face table "N" and its colour table "Nb".
    for (const QString& stem : {QString::number(die), QString::number(die) + 'b'}) {
        const bool frame = find<QGroupBox>(dialog, "Frame" + stem)->isEnabled();
        all = all && frame;
        none = none && !frame;
        for (int r = 0; r < rows_of(stem); ++r) {
            for (const QWidget* w : std::initializer_list<const QWidget*>{
                     find<QLabel>(dialog, element("Label" + stem, r)), slider(dialog, stem, r),
                     fine_bar(dialog, stem, r), value_label(dialog, stem, r),
                     rate_label(dialog, stem, r)}) {
                all = all && w->isEnabled();
                none = none && !w->isEnabled();
            }
        }
    }
    // The frame feeds both flags, so they can never both be true; they are equal only when some
    // widgets are enabled and others not, and that mix stops the program.
    if (all == none)
        qFatal("die %d is partly enabled", die);
    return all;
}

} // namespace

// Each test opens a new dialog over a new owner window, and cleanup drops the owner and with it
// any dialog still parented to it.
class TestForm2 : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner_;
    // Goes null once the dialog is deleted, which lets a test see whether closing deleted it.
    QPointer<Form2> dialog_;

    // dn is the dice count given to the dialog, 3 unless a test asks for fewer. The previous owner
    // is replaced, and it is shown before the dialog is built as its child.
    Form2& open(std::int16_t dn = 3)
    {
        owner_ = std::make_unique<QWidget>();
        owner_->show();
        dialog_ = new Form2(dn, owner_.get());
        return *dialog_;
    }

  private slots:
    // Destroying the owner also destroys a dialog that is still its child.
    void cleanup() { owner_.reset(); }

    // Freshly loaded, every weight is 50, so a 10-row table shows 50 of 500 = "10.0" per row and
    // an 8-row table 50 of 400 = "12.5". No dice count radio starts checked even though dn is 3,
    // and Label5 shows the interval, 50.
    void loading_disables_the_owner_and_shows_design_shares()
    {
        const Form2& dialog = open();
        QVERIFY(!owner_->isEnabled());
        QVERIFY(dialog.isEnabled());
        for (const QString& stem : all_stems) {
            QCOMPARE(slider_values(dialog, stem), QList<int>(rows_of(stem), 50));
            QCOMPARE(fine_values(dialog, stem), QList<int>(rows_of(stem), 50));
            QCOMPARE(values(dialog, stem), repeated("50", rows_of(stem)));
            QCOMPARE(rates(dialog, stem),
                     repeated(rows_of(stem) == 10 ? "10.0" : "12.5", rows_of(stem)));
        }
        QVERIFY(!find<QRadioButton>(dialog, "Option1(1)")->isChecked());
        QVERIFY(!find<QRadioButton>(dialog, "Option1(2)")->isChecked());
        QVERIFY(!find<QRadioButton>(dialog, "Option1(3)")->isChecked());
        QCOMPARE(find<QLabel>(dialog, "Label5")->text(), "50");
    }

    void the_window_is_a_fixed_dialog_with_a_close_box_only()
    {
        const Form2& dialog = open();
        QCOMPARE(dialog.windowTitle(), "設定");
        // Equal minimum and maximum sizes keep the dialog from being resized.
        QCOMPARE(dialog.size(), QSize(797, 462));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // With WA_DeleteOnClose, closing the dialog deletes it, which the closing test waits to
        // see.
        QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog.parentWidget(), owner_.get());
        // No push button may be default or auto-default, so Enter never clicks one.
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(),
                     qPrintable(button->objectName()));
    }

    // Each row names a widget, the text or title it must show and its geometry within its parent.
    void the_top_band_carries_its_texts_and_places_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addRow("Frame0") << "Frame0"
                                << "ダイスの数" << QRect(8, 8, 73, 65);
        QTest::addRow("Option1(1)") << "Option1(1)"
                                    << "１個" << QRect(8, 16, 49, 12);
        QTest::addRow("Option1(3)") << "Option1(3)"
                                    << "３個" << QRect(8, 48, 49, 12);
        QTest::addRow("Label4") << "Label4"
                                << "ダイスインターバル" << QRect(88, 24, 105, 17);
        QTest::addRow("Label5") << "Label5"
                                << "50" << QRect(104, 48, 57, 25);
        QTest::addRow("Command3") << "Command3"
                                  << "標準の設定" << QRect(200, 16, 73, 57);
        QTest::addRow("Command1") << "Command1"
                                  << "設定する" << QRect(280, 16, 73, 57);
        QTest::addRow("Command2") << "Command2"
                                  << "キャンセル" << QRect(360, 16, 65, 57);
        QTest::addRow("Frame3b") << "Frame3b"
                                 << "DICE3(背景色)" << QRect(536, 288, 257, 169);
        // The place is written as Frame3b's origin plus an offset.
        QTest::addRow("Label34 over die 3's colour fine bars")
            << "Label34"
            << "微調整" << QRect(536 + 120, 288 + 16, 49, 17);
    }
    // Checks one widget's shown text and its geometry against the row.
    void the_top_band_carries_its_texts_and_places()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        const Form2& dialog = open();
        const QWidget* const widget = find<QWidget>(dialog, name);
        // Labels and buttons have a "text" property; a group box has none and shows its "title"
        // instead.
        const QString shown = widget->property("text").isValid()
                                  ? widget->property("text").toString()
                                  : widget->property("title").toString();
        QCOMPARE(shown, text);
        QCOMPARE(widget->geometry(), place);
    }

    // Every row of every table must have the same ranges and steps, and the spinner its own.
    void every_weight_control_has_its_range_and_steps()
    {
        const Form2& dialog = open();
        for (const QString& stem : all_stems) {
            for (int r = 0; r < rows_of(stem); ++r) {
                const QSlider* const s = slider(dialog, stem, r);
                QCOMPARE(s->minimum(), 0);
                QCOMPARE(s->maximum(), 100);
                QCOMPARE(s->singleStep(), 1);
                QCOMPARE(s->pageStep(), 10);
                QCOMPARE(s->tickInterval(), 10);
                QCOMPARE(s->tickPosition(), QSlider::TicksBelow);
                const QScrollBar* const f = fine_bar(dialog, stem, r);
                QCOMPARE(f->minimum(), 0);
                QCOMPARE(f->maximum(), 100);
                QCOMPARE(f->singleStep(), 1);
                // A page step of 1 makes a click in the fine bar's trough move the weight by just
                // one.
                QCOMPARE(f->pageStep(), 1);
                // The fine bars must be reachable with Tab, which the tab order test depends on.
                QVERIFY(f->focusPolicy() & Qt::TabFocus);
            }
        }
        const auto* const spinner = find<QSpinBox>(dialog, "UpDown1");
        // The interval runs from 50 to 1000 in steps of 50.
        QCOMPARE(spinner->minimum(), 50);
        QCOMPARE(spinner->maximum(), 1000);
        QCOMPARE(spinner->singleStep(), 50);
    }

    // Face keys are full-width digits, colour rows 1 to 7 show a fixed swatch colour and no text,
    // and colour row 0 takes the dialog's button colour.
    void row_keys_show_full_width_faces_and_colour_swatches()
    {
        const Form2& dialog = open();
        QCOMPARE(find<QLabel>(dialog, "Label2(0)")->text(), "０");
        QCOMPARE(find<QLabel>(dialog, "Label2(9)")->text(), "９");
        const QList<QColor> fixed = {Qt::red,  Qt::yellow,  Qt::green, Qt::cyan,
                                     Qt::blue, Qt::magenta, Qt::white};
        // Colour row c uses fixed[c - 1]: row 1 is red and row 7 white.
        for (int c = 1; c <= 7; ++c) {
            const QLabel* const swatch = find<QLabel>(dialog, element("Label3b", c));
            QVERIFY(swatch->text().isEmpty());
            QCOMPARE(swatch->palette().color(swatch->backgroundRole()), fixed[c - 1]);
        }
        const QLabel* const standard = find<QLabel>(dialog, "Label1b(0)");
        QCOMPARE(standard->palette().color(standard->backgroundRole()),
                 dialog.palette().color(QPalette::Button));
    }

    // Each row gives a widget name and the accessible name a screen reader must speak for it.
    void screen_readers_name_each_row_by_table_and_key_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        // Slider names join the table's title and the row's key; a fine bar adds "微調整".
        QTest::addRow("face slider") << "Slider1(3)"
                                     << "DICE1(値) ３";
        QTest::addRow("face fine bar") << "HScroll1(3)"
                                       << "DICE1(値) ３ 微調整";
        QTest::addRow("colour slider") << "Slider2b(1)"
                                       << "DICE2(背景色) 赤";
        QTest::addRow("colour fine bar") << "HScroll3b(7)"
                                         << "DICE3(背景色) 白 微調整";
        // Value and share labels are read by their own texts.
        QTest::addRow("value label reads its text") << "Label2v(4)"
                                                    << "50";
        QTest::addRow("percentage label reads its text") << "Label3bk(0)"
                                                         << "12.5";
        // The spinner is named by the text of the label above it.
        QTest::addRow("spinner") << "UpDown1"
                                 << "ダイスインターバル";
    }
    // Compares the accessible Name of the named widget with the row's expected text.
    void screen_readers_name_each_row_by_table_and_key()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        const Form2& dialog = open();
        QAccessibleInterface* const iface =
            QAccessible::queryAccessibleInterface(find<QWidget>(dialog, name));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), spoken);
    }

    // Sets the spinner to 300 and checks it reads as a spin box whose value is 300.
    void the_spinner_reads_as_a_spin_box_with_its_value()
    {
        const Form2& dialog = open();
        auto* const spinner = find<QSpinBox>(dialog, "UpDown1");
        spinner->setValue(300);
        QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(spinner);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), 300);
    }

    // Key presses only reach the spinner once the dialog is shown and exposed.
    void the_spinner_steps_by_keyboard_and_its_label_follows()
    {
        Form2& dialog = open();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* const spinner = find<QSpinBox>(dialog, "UpDown1");
        spinner->setFocus();
        // One Up step moves 50 to 100, and Label5 is expected to follow it.
        QTest::keyClick(spinner, Qt::Key_Up);
        QCOMPARE(spinner->value(), 100);
        QCOMPARE(find<QLabel>(dialog, "Label5")->text(), "100");
        // A typed digit must leave the value at 100.
        QTest::keyClick(spinner, Qt::Key_7);
        QCOMPARE(spinner->value(), 100);
        spinner->setValue(1000);
        // Up at the 1000 maximum leaves the value and Label5 at 1000.
        QTest::keyClick(spinner, Qt::Key_Up);
        QCOMPARE(find<QLabel>(dialog, "Label5")->text(), "1000");
    }

    // The expected order: the three count options, die 1's face rows (slider, then fine bar, row
    // by row), the apply and cancel buttons, the other five tables in the order 1b, 2, 3, 2b, 3b,
    // then the spinner and the standard-settings button.
    void the_tab_order_runs_options_die_1_buttons_then_the_rest()
    {
        const Form2& dialog = open();
        QList<const QWidget*> expected;
        for (int i = 1; i <= 3; ++i)
            expected << find<QWidget>(dialog, element("Option1", i));
        const auto rows = [&](const QString& stem) {
            for (int r = 0; r < rows_of(stem); ++r)
                expected << slider(dialog, stem, r) << fine_bar(dialog, stem, r);
        };
        rows("1");
        expected << find<QWidget>(dialog, "Command1") << find<QWidget>(dialog, "Command2");
        for (const QString& stem : QStringList{"1b", "2", "3", "2b", "3b"})
            rows(stem);
        expected << find<QWidget>(dialog, "UpDown1") << find<QWidget>(dialog, "Command3");

        // Walks the focus chain from the first option round to it again, keeping only widgets that
        // take Tab focus.
        QList<const QWidget*> chain;
        const QWidget* w = expected.first();
        do {
            // A spin box takes its focus through its inner edit field.
            const QWidget* const target =
                qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ? w->parentWidget() : w;
            // The contains check keeps a spin box from being listed twice when both it and its
            // inner edit appear in the chain.
            if ((w->focusPolicy() & Qt::TabFocus) && !chain.contains(target))
                chain << target;
            w = w->nextInFocusChain();
        } while (w != expected.first());
        QCOMPARE(chain, expected);
    }

    // Return, Enter and Escape on a slider, both buttons and an option must neither close the
    // dialog nor ask to apply.
    void enter_and_escape_mean_nothing_to_the_dialog()
    {
        Form2& dialog = open();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy applied(&dialog, &Form2::apply_requested);
        for (const QString& name : QStringList{"Slider1(0)", "Command1", "Command2", "Option1(2)"})
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(find<QWidget>(dialog, name), key);
        // The dialog must still exist and be shown, and apply_requested must never have been sent.
        QVERIFY(dialog_);
        QVERIFY(dialog.isVisible());
        QCOMPARE(applied.count(), 0);
    }

    // Each row: a table, its starting weights, which control moves ("Slider" or "HScroll"), the
    // row moved, the new weight and the expected shares.
    void shares_follow_the_changed_row_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("moved_to");
        QTest::addColumn<QStringList>("shares");

        const QList<int> fifties(10, 50);
        // Nine 50s and an 80 make 530: 50/530 = 9.43% shows "9.4" and 80/530 = 15.09% shows
        // "15.1".
        QStringList moved_to_80 = repeated("9.4", 10);
        moved_to_80[3] = "15.1";
        QTest::addRow("row 3 of fifties slid to 80")
            << "1" << fifties << "Slider" << 3 << 80 << moved_to_80;
        // 51 plus nine 50s make 501: 50/501 = 9.98% rounds to "10.0" and 51/501 = 10.18% to
        // "10.2".
        QStringList fine_51 = repeated("10.0", 10);
        fine_51[3] = "10.2";
        QTest::addRow("row 3 of fifties nudged to 51")
            << "1" << fifties << "HScroll" << 3 << 51 << fine_51;
        // A 1 among nine 100s makes 901: 100/901 = 11.10% shows "11.1" and 1/901 = 0.11% shows
        // "0.1".
        QStringList one_of_901 = repeated("11.1", 10);
        one_of_901[0] = "0.1";
        QTest::addRow("1 among nine 100s")
            << "2" << QList<int>(10, 100) << "Slider" << 0 << 1 << one_of_901;
        // Row 2 of {1, 1, 0, ...} moved to 1 makes three 1s, each 1/3 = "33.3".
        QTest::addRow("three 1s") << "3" << QList<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0} << "HScroll"
                                  << 2 << 1
                                  << (QStringList{"33.3", "33.3", "33.3"} + repeated("0.0", 7));
        // Row 9's 50 brought to 0 leaves the six ordinary faces at 50 of 300.
        QTest::addRow("six faces") << "1" << QList<int>{0, 50, 50, 50, 50, 50, 50, 0, 0, 50}
                                   << "Slider" << 9 << 0 << six_face_rates;
        // Row 7's 70 brought to 0 leaves row 0's 50 alone at 100%, while the other rows show
        // "0.0".
        QTest::addRow("colour 0 only") << "2b" << QList<int>{50, 0, 0, 0, 0, 0, 0, 70} << "HScroll"
                                       << 7 << 0 << colour_zero_rates;
        // Row 5 raised from 20 to 100 leaves all ten rows at 100 of 1000, "10.0" each.
        QList<int> faces_at_100(10, 100);
        faces_at_100[5] = 20;
        QTest::addRow("every face at 100")
            << "3" << faces_at_100 << "Slider" << 5 << 100 << repeated("10.0", 10);
        // Row 0 raised from 60 to 100 leaves all eight rows at 100 of 800, "12.5" each.
        QList<int> colours_at_100(8, 100);
        colours_at_100[0] = 60;
        QTest::addRow("every colour at 100")
            << "1b" << colours_at_100 << "HScroll" << 0 << 100 << repeated("12.5", 8);
        // Row 6 of eight 50s brought to 0 leaves 350: 50/350 = 14.29% shows "14.3".
        const QStringList zero_among_others = {"14.3", "14.3", "14.3", "14.3",
                                               "14.3", "14.3", "0.0",  "14.3"};
        QTest::addRow("a row brought to 0 while others are not")
            << "3b" << QList<int>(8, 50) << "HScroll" << 6 << 0 << zero_among_others;
    }
    // Whichever control moved, the slider, fine bar and value label of every row must show the new
    // weights, and the share labels the expected shares.
    void shares_follow_the_changed_row()
    {
        QFETCH(QString, stem);
        QFETCH(QList<int>, weights);
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(int, moved_to);
        QFETCH(QStringList, shares);
        const Form2& dialog = open();
        // The table starts from the loaded 50s and is brought to the row's weights first.
        table_set(dialog, stem, weights);
        find<QAbstractSlider>(dialog, element(control + stem, row))->setValue(moved_to);

        // Only the moved row differs from the starting weights.
        QList<int> expected = weights;
        expected[row] = moved_to;
        QCOMPARE(slider_values(dialog, stem), expected);
        QCOMPARE(fine_values(dialog, stem), expected);
        QCOMPARE(values(dialog, stem), texts_of(expected));
        QCOMPARE(rates(dialog, stem), shares);
    }

    // Each row names a table, the control that is dragged and the row that holds the table's only
    // weight.
    void the_last_weight_brought_to_zero_stays_at_one_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row");
        QTest::addRow("by the slider") << "2"
                                       << "Slider" << 4;
        QTest::addRow("by the fine bar") << "2"
                                         << "HScroll" << 4;
        QTest::addRow("colour row by the slider") << "1b"
                                                  << "Slider" << 7;
        QTest::addRow("colour row by the fine bar") << "1b"
                                                    << "HScroll" << 0;
    }
    // Draging the only non-zero weight to 0 must leave it at 1, which then holds the whole 100%
    // share.
    void the_last_weight_brought_to_zero_stays_at_one()
    {
        QFETCH(QString, stem);
        QFETCH(QString, control);
        QFETCH(int, row);
        const Form2& dialog = open();
        // Every row but one is 0, and that one starts at 30.
        QList<int> only_row(rows_of(stem), 0);
        only_row[row] = 30;
        table_set(dialog, stem, only_row);

        // As a drag of the thumb would move it, not a plain set.
        auto* const moved = find<QAbstractSlider>(dialog, element(control + stem, row));
        moved->setSliderPosition(0);

        QList<int> expected(rows_of(stem), 0);
        expected[row] = 1;
        QStringList shares = repeated("0.0", rows_of(stem));
        shares[row] = "100.0";
        QCOMPARE(slider_values(dialog, stem), expected);
        QCOMPARE(fine_values(dialog, stem), expected);
        QCOMPARE(values(dialog, stem), texts_of(expected));
        QCOMPARE(rates(dialog, stem), shares);
    }

    void filling_upward_from_row_0_keeps_a_lone_row_0_at_one()
    {
        // The guard acts on every table a row-by-row fill passes through: with row 0
        // the only weight, setting it to 0 first finds the table all zero.
        const Form2& dialog = open();
        // Row 0 holds the table's only weight before the fill starts.
        table_set(dialog, "1", {100, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // Row 0 is set first, to 0, while it is still the only weight, so it stays at 1; rows 1 to
        // 6 then get 50, and rows 7 to 9 are already 0.
        for (int r = 0; r < 10; ++r)
            slider(dialog, "1", r)->setValue(six_faces[r]);
        QCOMPARE(slider_values(dialog, "1"), (QList<int>{1, 50, 50, 50, 50, 50, 50, 0, 0, 0}));
        // The total ends at 1 + 300 = 301: 1/301 = 0.33% shows "0.3" and 50/301 = 16.61% shows
        // "16.6".
        QCOMPARE(rates(dialog, "1"), (QStringList{"0.3", "16.6", "16.6", "16.6", "16.6", "16.6",
                                                  "16.6", "0.0", "0.0", "0.0"}));
    }

    void setting_a_slider_to_its_own_value_writes_nothing()
    {
        // A caller may write a value label itself after a set; an unchanged set
        // must not overwrite it.
        const Form2& dialog = open();
        value_label(dialog, "2b", 3)->setText("marker");
        rate_label(dialog, "2b", 3)->setText("marker");
        // The row has been 50 since loading, so this set changes nothing and no change behaviour
        // may run.
        slider(dialog, "2b", 3)->setValue(50);
        QCOMPARE(value_label(dialog, "2b", 3)->text(), "marker");
        QCOMPARE(rate_label(dialog, "2b", 3)->text(), "marker");
    }

    // Each row gives the count option clicked and whether dice 1, 2 and 3 should then be enabled.
    void choosing_a_dice_count_greys_the_dice_beyond_it_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addRow("one die") << 1 << QList<bool>{true, false, false};
        QTest::addRow("two dice") << 2 << QList<bool>{true, true, false};
        QTest::addRow("three dice") << 3 << QList<bool>{true, true, true};
    }
    void choosing_a_dice_count_greys_the_dice_beyond_it()
    {
        QFETCH(int, option);
        QFETCH(QList<bool>, enabled);
        // The dialog opens with another count than the one clicked (1 for option 3, else 3), so
        // the click always changes it.
        Form2& dialog = open(option == 3 ? 1 : 3);
        // Die 3's weights are set beforehand; greying or enabling it must leave them and their
        // shares untouched.
        table_set(dialog, "3", six_faces);
        find<QRadioButton>(dialog, element("Option1", option))->click();
        // The dialog's dn must take the clicked count.
        QCOMPARE(int(dialog.dn), option);
        for (int die = 1; die <= 3; ++die)
            QCOMPARE(die_enabled(dialog, die), enabled[die - 1]);
        QCOMPARE(slider_values(dialog, "3"), six_faces);
        QCOMPARE(rates(dialog, "3"), six_face_rates);
        // The six header labels of each die stay enabled whatever the count.
        for (int header = 1; header <= 6; ++header)
            for (int die = 1; die <= 3; ++die)
                QVERIFY(find<QLabel>(dialog, QStringLiteral("Label%1%2").arg(die).arg(header))
                            ->isEnabled());
    }

    // Opened with one die, dice 2 and 3 start greyed.
    void loading_with_one_die_greys_dice_2_and_3()
    {
        const Form2& dialog = open(1);
        QVERIFY(die_enabled(dialog, 1));
        QVERIFY(!die_enabled(dialog, 2));
        QVERIFY(!die_enabled(dialog, 3));
    }

    // A greyed die still reacts to program sets: its last weight is kept at 1, and a fine bar set
    // moves its slider.
    void rows_of_a_greyed_die_follow_program_sets()
    {
        const Form2& dialog = open(1);
        // Die 3's colour table gets a lone 40 in row 2, which is then set to 0 and held at 1.
        table_set(dialog, "3b", {0, 0, 40, 0, 0, 0, 0, 0});
        slider(dialog, "3b", 2)->setValue(0);
        QCOMPARE(slider_values(dialog, "3b"), (QList<int>{0, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(fine_values(dialog, "3b"), (QList<int>{0, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(values(dialog, "3b"), (QStringList{"0", "0", "1", "0", "0", "0", "0", "0"}));
        QCOMPARE(rates(dialog, "3b"),
                 (QStringList{"0.0", "0.0", "100.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
        // Die 2's row 9 brought to 0 leaves nine 50s, 450 in all, so row 0 shows 50/450 = "11.1".
        fine_bar(dialog, "2", 9)->setValue(0);
        QCOMPARE(slider(dialog, "2", 9)->value(), 0);
        QCOMPARE(rate_label(dialog, "2", 0)->text(), "11.1");
        // Changing die 2's rows must not bring greyed die 3 back.
        QVERIFY(!die_enabled(dialog, 3));
    }

    // Each row gives the dice count to open with and one table to edit, with the weights it is
    // given.
    void standard_settings_restore_three_ordinary_dice_data()
    {
        QTest::addColumn<int>("dice");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QList<int>>("weights");
        QTest::addRow("from one die with edited tables")
            << 1 << "3" << QList<int>{0, 0, 0, 5, 0, 0, 0, 90, 0, 0};
        // A die whose only weight is the first row set must not keep it at 1: the
        // rows that end above 0 have to be set before the rows that end at 0.
        QTest::addRow("die 2 weighted on face 0 alone")
            << 2 << "2" << QList<int>{100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // A table whose only weight sits in its last row needs row 0 raised before that row drops
        // to 0.
        QTest::addRow("die 1's colour on colour 7 alone")
            << 3 << "1b" << QList<int>{0, 0, 0, 0, 0, 0, 0, 100};
    }
    // Sets the count, an interval of 650, an edited table and odd die 1 faces, then clicks the
    // standard-settings button and expects three enabled dice, an interval of 50, ordinary faces
    // and colour row 0 alone in each table.
    void standard_settings_restore_three_ordinary_dice()
    {
        QFETCH(int, dice);
        QFETCH(QString, stem);
        QFETCH(QList<int>, weights);
        Form2& dialog = open(static_cast<std::int16_t>(dice));
        // The radio is checked directly as well as through the count passed to the dialog.
        find<QRadioButton>(dialog, element("Option1", dice))->setChecked(true);
        find<QSpinBox>(dialog, "UpDown1")->setValue(650);
        table_set(dialog, stem, weights);
        // Die 1's faces are set unlike the standard ones in every case, so they must be changed
        // back too.
        table_set(dialog, "1", {100, 100, 0, 0, 7, 0, 0, 0, 0, 0});

        find<QPushButton>(dialog, "Command3")->click();

        QCOMPARE(int(dialog.dn), 3);
        QVERIFY(find<QRadioButton>(dialog, "Option1(3)")->isChecked());
        for (int die = 1; die <= 3; ++die)
            QVERIFY(die_enabled(dialog, die));
        QCOMPARE(find<QSpinBox>(dialog, "UpDown1")->value(), 50);
        QCOMPARE(find<QLabel>(dialog, "Label5")->text(), "50");
        for (const QString& face_stem : QStringList{"1", "2", "3"}) {
            QCOMPARE(slider_values(dialog, face_stem), six_faces);
            QCOMPARE(fine_values(dialog, face_stem), six_faces);
            QCOMPARE(values(dialog, face_stem), texts_of(six_faces));
            QCOMPARE(rates(dialog, face_stem), six_face_rates);
        }
        // The colour tables' fine bars are not compared here, only their sliders, value labels and
        // shares.
        for (const QString& colour_stem : QStringList{"1b", "2b", "3b"}) {
            QCOMPARE(slider_values(dialog, colour_stem), colour_zero_only);
            QCOMPARE(values(dialog, colour_stem), texts_of(colour_zero_only));
            QCOMPARE(rates(dialog, colour_stem), colour_zero_rates);
        }
    }

    void standard_settings_over_standard_values_run_no_row()
    {
        // Only rows whose slider really changes may run their change behaviour; a
        // label written by hand shows whether one ran.
        Form2& dialog = open();
        // The first click brings everything to the standard values; the second then finds no row
        // to change.
        find<QPushButton>(dialog, "Command3")->click();
        value_label(dialog, "2", 4)->setText("marker");
        rate_label(dialog, "3b", 0)->setText("marker");
        find<QPushButton>(dialog, "Command3")->click();
        QCOMPARE(value_label(dialog, "2", 4)->text(), "marker");
        QCOMPARE(rate_label(dialog, "3b", 0)->text(), "marker");
    }

    // Each row gives the button clicked (an empty name means the window's close box) and how often
    // apply must be asked for.
    void closing_gives_the_owner_back_and_only_apply_asks_to_copy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("applies");
        QTest::addRow("apply") << "Command1" << 1;
        QTest::addRow("cancel") << "Command2" << 0;
        QTest::addRow("close box") << "" << 0;
    }
    // Closes the dialog the given way and counts the apply requests made while it is still alive
    // and shown.
    void closing_gives_the_owner_back_and_only_apply_asks_to_copy()
    {
        QFETCH(QString, how);
        QFETCH(int, applies);
        Form2& dialog = open();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        int seen_open = 0;
        // The lambda captures seen_open by reference and runs only while the test method is still
        // on the stack.
        connect(&dialog, &Form2::apply_requested, this, [&] {
            // The values are read back while the dialog is still there.
            seen_open += dialog_ && dialog_->isVisible() ? 1 : 0;
        });
        if (how.isEmpty())
            dialog.close();
        else
            find<QPushButton>(dialog, how)->click();
        // Only the apply button asks for the values to be copied, and it asks before the dialog
        // goes away.
        QCOMPARE(seen_open, applies);
        // However the dialog closes, the owner it disabled must be enabled again.
        QVERIFY(owner_->isEnabled());
        // Deletion after close happens on a later turn of the event loop, so this waits for the
        // pointer to go null.
        QTRY_VERIFY(!dialog_);
    }
};

// Builds a main that runs each private slot, with its _data rows, as a test.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
