// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings dialog on its own, opened over a stand-in owner window: its controls,
// the weight rows' behaviour, the dice count and the standard settings.
#include "engine/dice_settings.h"
#include "tests/settings_dialog/dialog_controls.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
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
#include <optional>

namespace
{

// "die_1_faces" is die 1's face table, "die_1_colors" its colour table, and so on.
const QStringList all_stems = {"die_1_faces",  "die_1_colors", "die_2_faces",
                               "die_2_colors", "die_3_faces",  "die_3_colors"};

// Each of the four finders looks up one control of one table row by the stem, the control's suffix
// and the row index. The tests below expect a row's slider and fine bar to hold the same weight,
// its value label to show that weight, and its share label to show the weight as a percentage of
// the table's total, with one decimal.
QSlider* slider(const QObject& dialog, const QString& stem, int row)
{
    return find<QSlider>(dialog, element(stem + "_slider", row));
}
QScrollBar* fine_bar(const QObject& dialog, const QString& stem, int row)
{
    return find<QScrollBar>(dialog, element(stem + "_fine", row));
}
QLabel* value_label(const QObject& dialog, const QString& stem, int row)
{
    return find<QLabel>(dialog, element(stem + "_value", row));
}
QLabel* share_label(const QObject& dialog, const QString& stem, int row)
{
    return find<QLabel>(dialog, element(stem + "_share", row));
}

// Builds one text per row of stem, in row order, by calling cell with each row index from 0 up to
// rows_of(stem). The data below give a face table ten rows and a colour table eight.
QStringList column(const QString& stem, const std::function<QString(int)>& cell)
{
    QStringList texts;
    for (int r = 0; r < rows_of(stem); ++r)
        texts << cell(r);
    return texts;
}
QStringList values(const QObject& dialog, const QString& stem)
{
    return column(stem, [&](int r) { return value_label(dialog, stem, r)->text(); });
}
// The share labels as they read, for example "12.5" for each of eight colour rows at 50, since 50
// / 400 is 12.5 percent.
QStringList shares_shown(const QObject& dialog, const QString& stem)
{
    return column(stem, [&](int r) { return share_label(dialog, stem, r)->text(); });
}
// slider_values and fine_values read the controls' numbers rather than the label texts. Comparing
// both lists with the same expected list checks that the two controls of every row moved together.
QList<int> slider_values(const QObject& dialog, const QString& stem)
{
    QList<int> out;
    for (int r = 0; r < rows_of(stem); ++r)
        out << slider(dialog, stem, r)->value();
    return out;
}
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
    // The outer loop runs twice. The first pass sets every row whose target is above 0, and the
    // second sets the rows whose target is 0. Going from {100, 0, ...} to six_faces in plain row
    // order would set row 0 to 0 first. The table would be all zero at that moment, and the guard
    // would hold row 0 at 1, as filling_upward_from_row_0_keeps_a_lone_row_0_at_one shows.
    for (const bool non_zero : {true, false})
        for (int r = 0; r < weights.size(); ++r)
            if ((weights[r] != 0) == non_zero)
                slider(dialog, stem, r)->setValue(weights[r]);
}

QStringList repeated(const QString& text, int count)
{
    return QStringList(count, text);
}

const QList<int> six_faces = {0, 50, 50, 50, 50, 50, 50, 0, 0, 0};
const QStringList six_face_shares = {"0.0",  "16.7", "16.7", "16.7", "16.7",
                                     "16.7", "16.7", "0.0",  "0.0",  "0.0"};
// Colour 0 alone at 50, so its share is 100.0 and every other row's is 0.0. This is the colour
// table the standard button is expected to give.
const QList<int> colour_zero_only = {50, 0, 0, 0, 0, 0, 0, 0};
const QStringList colour_zero_shares = {"100.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"};

// Walks both of the die's tables: each frame, and each row's key, slider, fine bar, value label
// and share label. It tracks whether all of them are enabled and whether none is. A mix leaves
// both flags false and stops the run with qFatal. The bool returned therefore speaks for the whole
// die.
bool die_enabled(const QObject& dialog, int die)
{
    bool all = true;
    bool none = true;
    for (const QString& stem :
         {QStringLiteral("die_%1_faces").arg(die), QStringLiteral("die_%1_colors").arg(die)}) {
        const bool frame = find<QGroupBox>(dialog, stem)->isEnabled();
        all = all && frame;
        none = none && !frame;
        for (int r = 0; r < rows_of(stem); ++r) {
            for (const QWidget* w : std::initializer_list<const QWidget*>{
                     find<QLabel>(dialog, element(stem + "_key", r)), slider(dialog, stem, r),
                     fine_bar(dialog, stem, r), value_label(dialog, stem, r),
                     share_label(dialog, stem, r)}) {
                all = all && w->isEnabled();
                none = none && !w->isEnabled();
            }
        }
    }
    // all == none can only hold with both false, because each table contributes at least its
    // frame.
    if (all == none)
        qFatal("die %d is partly enabled", die);
    return all;
}

// What the row announcer has handed to the screen reader so far, each text once the
// event loop has turned.
struct Heard {
    // Records every announced signal from the moment the Heard is made. texts() therefore returns
    // everything spoken since then, not only the newest text.
    QSignalSpy spy;
    explicit Heard(const Announcer* announcer) : spy(announcer, &Announcer::announced) {}
    QStringList texts()
    {
        // The announcer speaks once control is back in the event loop.
        QTest::qWait(20);
        QStringList out;
        // The announced signal's first argument is the spoken text.
        for (const QList<QVariant>& call : spy)
            out << call.at(0).toString();
        return out;
    }
};

} // namespace

// Each test builds its own owner window and dialog through open(). cleanup() drops the owner, and
// with it, as Qt parents, the dialog and the announcer.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner_;
    // A QPointer, so it turns null once the dialog has deleted itself after closing. The tests
    // wait on that to know the dialog is gone.
    QPointer<SettingsDialog> dialog_;
    // Also a QPointer, so a test can see whether the announcer outlived the dialog it was handed
    // to.
    QPointer<Announcer> row_announcer_;

    // Opens the dialog on dice_count dice, every weight at 50 and an interval of 50 ms,
    // its rows speaking through a status line of the owner, as the main window has it.
    SettingsDialog& open(int dice_count = 3)
    {
        vexel::dice_settings settings;
        // A count the settings refuse stops the run here, rather than letting the dialog open on
        // some other count.
        if (!settings.dice_count_set(dice_count))
            qFatal("the settings refuse %d dice", dice_count);
        vexel::face_table faces{};
        faces.fill(50);
        vexel::color_table colors{};
        colors.fill(50);
        // Every die up to vexel::dice_max gets the same 50s, whatever dice_count is, so a greyed
        // die also starts with every weight at 50.
        for (int die = 1; die <= vexel::dice_max; ++die) {
            settings.face_weights_set(die, faces);
            settings.color_weights_set(die, colors);
        }
        // Assigning a new owner drops the previous one, if any. The announcer and the dialog made
        // next are both its children, so the announcer does not depend on the dialog's lifetime.
        owner_ = std::make_unique<QWidget>();
        owner_->show();
        row_announcer_ = new Announcer(owner_.get(), Announcer::Voice::status_line);
        // The dialog is constructed but not shown. Tests that need it on screen call show()
        // themselves.
        dialog_ = new SettingsDialog(settings, *row_announcer_, owner_.get());
        return *dialog_;
    }

    // The announcer the dialog was handed to speak the rows through.
    Announcer* row_announcer() const { return row_announcer_; }

    // Shows the dialog with the keyboard on the named weight control.
    QAbstractSlider* keyboard_on(SettingsDialog& dialog, const QString& name)
    {
        // hasFocus is true only for a widget in the active window. The dialog is therefore made
        // active before setFocus, and the check after it catches a window that never activated.
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("the dialog did not become the active window");
        auto* const control = find<QAbstractSlider>(dialog, name);
        control->setFocus();
        if (!control->hasFocus())
            qFatal("%s did not take the keyboard", qPrintable(name));
        return control;
    }

    // Presses the apply button and returns what the dialog handed back.
    // Nothing when the dialog handed nothing back.
    std::optional<vexel::dice_settings> applied(SettingsDialog& dialog)
    {
        // result is read right after click() returns, so only an applied signal emitted during the
        // click itself is seen.
        std::optional<vexel::dice_settings> result;
        connect(&dialog, &SettingsDialog::applied, this,
                [&result](const vexel::dice_settings& settings) { result = settings; });
        find<QPushButton>(dialog, "apply_button")->click();
        return result;
    }

  private slots:
    // Runs after every test function and every data row, so each row starts from a fresh owner and
    // dialog.
    void cleanup() { owner_.reset(); }

    void opening_disables_the_owner_and_shows_the_weights_with_their_shares()
    {
        const SettingsDialog& dialog = open();
        // The owner is already disabled although the dialog has only been constructed, not shown.
        QVERIFY(!owner_->isEnabled());
        QVERIFY(dialog.isEnabled());
        for (const QString& stem : all_stems) {
            QCOMPARE(slider_values(dialog, stem), QList<int>(rows_of(stem), 50));
            QCOMPARE(fine_values(dialog, stem), QList<int>(rows_of(stem), 50));
            QCOMPARE(values(dialog, stem), repeated("50", rows_of(stem)));
            // Ten face rows at 50 total 500, so each is 10.0 percent. Eight colour rows total 400,
            // so each is 12.5 percent.
            QCOMPARE(shares_shown(dialog, stem),
                     repeated(rows_of(stem) == 10 ? "10.0" : "12.5", rows_of(stem)));
        }
        QVERIFY(!find<QRadioButton>(dialog, "dice_count_1")->isChecked());
        QVERIFY(!find<QRadioButton>(dialog, "dice_count_2")->isChecked());
        QVERIFY(find<QRadioButton>(dialog, "dice_count_3")->isChecked());
        QCOMPARE(find<QLabel>(dialog, "interval_display")->text(), "50");
    }

    void the_window_is_a_fixed_dialog_with_a_close_box_only()
    {
        const SettingsDialog& dialog = open();
        QCOMPARE(dialog.windowTitle(), "設定");
        QCOMPARE(dialog.size(), QSize(797, 462));
        // Equal minimum and maximum sizes keep the dialog at the fixed 797 by 462.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(dialog.windowType(), Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog.parentWidget(), owner_.get());
        // No push button is default or autoDefault. Return therefore presses none of them, which
        // enter_and_escape_mean_nothing_to_the_dialog relies on.
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(),
                     qPrintable(button->objectName()));
    }

    void the_top_band_carries_its_texts_and_places_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addRow("dice_count_group") << "dice_count_group"
                                          << "ダイスの数" << QRect(8, 8, 73, 65);
        QTest::addRow("dice_count_1") << "dice_count_1"
                                      << "１個" << QRect(8, 21, 49, 12);
        QTest::addRow("dice_count_3") << "dice_count_3"
                                      << "３個" << QRect(8, 49, 49, 12);
        QTest::addRow("interval_caption") << "interval_caption"
                                          << "ダイスインターバル" << QRect(88, 24, 108, 17);
        QTest::addRow("interval_display") << "interval_display"
                                          << "50" << QRect(104, 48, 57, 25);
        QTest::addRow("standard_button") << "standard_button"
                                         << "標準の設定" << QRect(200, 16, 73, 57);
        QTest::addRow("apply_button") << "apply_button"
                                      << "設定する" << QRect(280, 16, 73, 57);
        QTest::addRow("cancel_button") << "cancel_button"
                                       << "キャンセル" << QRect(360, 16, 65, 57);
        QTest::addRow("die_3_colors") << "die_3_colors"
                                      << "DICE3(背景色)" << QRect(536, 288, 257, 169);
        // The header's place is given from the die_3_colors frame's top left at 536, 288: 108
        // pixels right and 16 down.
        QTest::addRow("fine-bar header over die 3's colours")
            << "die_3_colors_fine_header"
            << "微調整" << QRect(536 + 108, 288 + 16, 60, 17);
    }
    void the_top_band_carries_its_texts_and_places()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        const SettingsDialog& dialog = open();
        const QWidget* const widget = find<QWidget>(dialog, name);
        // Labels and buttons carry a text property, while a group box carries a title instead.
        // Whichever property the widget has is compared.
        const QString shown = widget->property("text").isValid()
                                  ? widget->property("text").toString()
                                  : widget->property("title").toString();
        QCOMPARE(shown, text);
        QCOMPARE(widget->geometry(), place);
    }

    void every_weight_control_has_its_range_and_steps()
    {
        const SettingsDialog& dialog = open();
        for (const QString& stem : all_stems) {
            for (int r = 0; r < rows_of(stem); ++r) {
                const QSlider* const s = slider(dialog, stem, r);
                QCOMPARE(s->minimum(), 0);
                QCOMPARE(s->maximum(), 100);
                QCOMPARE(s->singleStep(), 1);
                QCOMPARE(s->pageStep(), 10);
                QCOMPARE(s->tickInterval(), 10);
                QCOMPARE(s->tickPosition(), QSlider::TicksBelow);
                // The fine bar shares the slider's range, but its page step is 1, so even Page Up
                // or Page Down moves the weight by only one.
                const QScrollBar* const f = fine_bar(dialog, stem, r);
                QCOMPARE(f->minimum(), 0);
                QCOMPARE(f->maximum(), 100);
                QCOMPARE(f->singleStep(), 1);
                QCOMPARE(f->pageStep(), 1);
                QVERIFY(f->focusPolicy() & Qt::TabFocus);
            }
        }
        const auto* const spinner = find<QSpinBox>(dialog, "interval_spinner");
        // The interval runs from 50 to 1000 ms in steps of 50.
        QCOMPARE(spinner->minimum(), 50);
        QCOMPARE(spinner->maximum(), 1000);
        QCOMPARE(spinner->singleStep(), 50);
    }

    void row_keys_show_full_width_faces_and_colour_swatches()
    {
        const SettingsDialog& dialog = open();
        QCOMPARE(find<QLabel>(dialog, "die_2_faces_key(0)")->text(), "０");
        QCOMPARE(find<QLabel>(dialog, "die_2_faces_key(9)")->text(), "９");
        // Colour keys 1 to 7 are empty labels filled with these fixed colours in order. Colour key
        // 0 takes the dialog's button colour instead.
        const QList<QColor> fixed = {Qt::red,  Qt::yellow,  Qt::green, Qt::cyan,
                                     Qt::blue, Qt::magenta, Qt::white};
        for (int c = 1; c <= 7; ++c) {
            const QLabel* const swatch = find<QLabel>(dialog, element("die_3_colors_key", c));
            QVERIFY(swatch->text().isEmpty());
            QCOMPARE(swatch->palette().color(swatch->backgroundRole()), fixed[c - 1]);
        }
        const QLabel* const standard = find<QLabel>(dialog, "die_1_colors_key(0)");
        QCOMPARE(standard->palette().color(standard->backgroundRole()),
                 dialog.palette().color(QPalette::Button));
    }

    void screen_readers_name_each_row_by_table_and_key_data()
    {
        // A weight control's accessible name is the table's name and the row key, with 微調整 added
        // for a fine bar. Value and share labels are read by their own text.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("face slider") << "die_1_faces_slider(3)"
                                     << "ダイス1の目 3";
        QTest::addRow("face fine bar") << "die_1_faces_fine(3)"
                                       << "ダイス1の目 3 微調整";
        QTest::addRow("colour slider") << "die_2_colors_slider(1)"
                                       << "ダイス2の色 赤";
        QTest::addRow("colour fine bar") << "die_3_colors_fine(7)"
                                         << "ダイス3の色 白 微調整";
        QTest::addRow("value label reads its text") << "die_2_faces_value(4)"
                                                    << "50";
        QTest::addRow("percentage label reads its text") << "die_3_colors_share(0)"
                                                         << "12.5";
        QTest::addRow("spinner") << "interval_spinner"
                                 << "ダイスインターバル";
    }
    void screen_readers_name_each_row_by_table_and_key()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        const SettingsDialog& dialog = open();
        QAccessibleInterface* const iface =
            QAccessible::queryAccessibleInterface(find<QWidget>(dialog, name));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), spoken);
    }

    void weight_controls_are_described_by_their_share_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addRow("slider") << "_slider" << QAccessible::Slider;
        QTest::addRow("fine bar") << "_fine" << QAccessible::ScrollBar;
    }
    void weight_controls_are_described_by_their_share()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        const SettingsDialog& dialog = open();
        // Reads the accessible description of die 1's face control of the given kind in the given
        // row, so any row can be checked after a move.
        const auto description = [&](int row) {
            QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(
                find<QWidget>(dialog, element("die_1_faces" + control, row)));
            return iface->text(QAccessible::Description);
        };
        QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(
            find<QWidget>(dialog, element("die_1_faces" + control, 3)));
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), control == "_slider"
                                                     ? QStringLiteral("ダイス1の目 3")
                                                     : QStringLiteral("ダイス1の目 3 微調整"));
        QCOMPARE(description(3), QStringLiteral("10.0パーセント"));

        // Every row's description follows the shares, the moved row's and the others'.
        slider(dialog, "die_1_faces", 3)->setValue(80);
        // Row 3 at 80 with nine rows at 50 totals 530. Row 3 is 80 / 530 = 15.1 percent, and each
        // other row is 50 / 530 = 9.4. The unmoved rows 0 and 9 are described anew as well.
        QCOMPARE(description(3), QStringLiteral("15.1パーセント"));
        QCOMPARE(description(0), QStringLiteral("9.4パーセント"));
        QCOMPARE(description(9), QStringLiteral("9.4パーセント"));
    }

    void screen_readers_walk_each_weight_table_by_row_and_column_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("third_key");
        QTest::addRow("faces") << "die_1_faces"
                               << "DICE1(値)" << 10 << "３";
        QTest::addRow("colours") << "die_3_colors"
                                 << "DICE3(背景色)" << 8 << "緑";
    }
    void screen_readers_walk_each_weight_table_by_row_and_column()
    {
        QFETCH(QString, stem);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        QFETCH(QString, third_key);
        const SettingsDialog& dialog = open();
        QAccessibleInterface* const table =
            QAccessible::queryAccessibleInterface(find<QWidget>(dialog, stem));
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), caption);
        // The grid has one row per table row and five columns: key, slider, fine bar, value and
        // share.
        QAccessibleTableInterface* const grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), rows);
        QCOMPARE(grid->columnCount(), 5);

        // A row's cells are its controls, left to right, each knowing its place.
        const std::array<QString, 5> columns = {"_key", "_slider", "_fine", "_value", "_share"};
        for (int c = 0; c < 5; ++c) {
            QAccessibleInterface* const cell = grid->cellAt(3, c);
            QCOMPARE(cell->object(), find<QWidget>(dialog, element(stem + columns[c], 3)));
            QAccessibleTableCellInterface* const place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), 3);
            QCOMPARE(place->columnIndex(), c);
            QCOMPARE(place->table(), table);
        }
        // The key heads its row; the headers above the frame head their columns.
        QCOMPARE(grid->rowDescription(3), third_key);
        // Row 3's slider cell has the key cell of the same row as its only row header.
        QCOMPARE(grid->cellAt(3, 1)->tableCellInterface()->rowHeaderCells(),
                 QList{grid->cellAt(3, 0)});
        QCOMPARE(grid->columnDescription(4), QStringLiteral("確率"));
        // The value column's first header is the label named for the stem with _value_header. The
        // slider column has no header at all.
        QCOMPARE(grid->cellAt(0, 3)->tableCellInterface()->columnHeaderCells().at(0)->object(),
                 find<QWidget>(dialog, stem + "_value_header"));
        QVERIFY(grid->cellAt(0, 1)->tableCellInterface()->columnHeaderCells().isEmpty());
        // An index one past the last row or the last column gives no cell.
        QCOMPARE(grid->cellAt(rows, 0), nullptr);
        QCOMPARE(grid->cellAt(0, 5), nullptr);

        // AT-SPI asks a cell's row and column by its index among the table's children.
        QCOMPARE(table->childCount(), rows * 5);
        // Every child, found by its index alone, maps back to the same cell through its row and
        // column, so walking children and walking the grid agree.
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleTableCellInterface* const place = table->child(i)->tableCellInterface();
            QVERIFY2(place, qPrintable(QString::number(i)));
            QCOMPARE(grid->cellAt(place->rowIndex(), place->columnIndex()), table->child(i));
        }
        // A control elsewhere in the dialog is no cell.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(find<QWidget>(dialog, stem + "_share_header"))
                ->tableCellInterface(),
            nullptr);
    }

    void weight_controls_read_and_take_values_as_qt_controls_do()
    {
        const SettingsDialog& dialog = open();
        for (const QString& control : {QStringLiteral("_slider"), QStringLiteral("_fine")}) {
            QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(
                find<QWidget>(dialog, element("die_2_colors" + control, 5)));
            QAccessibleValueInterface* const value = iface->valueInterface();
            QVERIFY(value);
            // The slider and the fine bar report the same range, step and value through the value
            // interface.
            QCOMPARE(value->minimumValue().toInt(), 0);
            QCOMPARE(value->maximumValue().toInt(), 100);
            QCOMPARE(value->minimumStepSize().toInt(), 1);
            QCOMPARE(value->currentValue().toInt(), 50);
            QCOMPARE(iface->text(QAccessible::Value), "50");
        }
        // Set by a screen reader, the row moves as by a user.
        QAccessible::queryAccessibleInterface(slider(dialog, "die_2_colors", 5))
            ->valueInterface()
            ->setCurrentValue(90);
        // Die 2's colour row 5 at 90 among seven rows at 50 totals 440. Its share is 90 / 440 =
        // 20.5 percent, and both the fine bar and the labels follow the slider.
        QCOMPARE(fine_bar(dialog, "die_2_colors", 5)->value(), 90);
        QCOMPARE(value_label(dialog, "die_2_colors", 5)->text(), "90");
        QCOMPARE(share_label(dialog, "die_2_colors", 5)->text(), "20.5");
    }

    void the_fine_bar_keys_move_the_weight_as_the_slider_keys_do_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("weight");
        // Up counts as a step up and Down as a step down on the fine bar. End goes to the maximum,
        // 100.
        QTest::addRow("Right on the slider") << "_slider" << Qt::Key_Right << 51;
        QTest::addRow("Right on the fine bar") << "_fine" << Qt::Key_Right << 51;
        QTest::addRow("Up on the fine bar") << "_fine" << Qt::Key_Up << 51;
        QTest::addRow("Left on the fine bar") << "_fine" << Qt::Key_Left << 49;
        QTest::addRow("Down on the fine bar") << "_fine" << Qt::Key_Down << 49;
        QTest::addRow("End on the fine bar") << "_fine" << Qt::Key_End << 100;
    }
    void the_fine_bar_keys_move_the_weight_as_the_slider_keys_do()
    {
        QFETCH(QString, control);
        QFETCH(Qt::Key, key);
        QFETCH(int, weight);
        SettingsDialog& dialog = open();
        // Every row opens at 50, so one step gives 51 or 49. The slider is read even when the fine
        // bar took the key.
        QTest::keyClick(keyboard_on(dialog, element("die_1_faces" + control, 2)), key);
        QCOMPARE(slider(dialog, "die_1_faces", 2)->value(), weight);
    }

    void a_moved_row_speaks_its_weight_and_share_once_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("spoken");
        // In die 2's face table, 51 among nine 50s is 51 / 501 = 10.2 percent. Page Up on the
        // slider moves by its page step of 10, and 60 / 510 = 11.8.
        const QList<int> fifties(10, 50);
        QTest::addRow("Right on a slider")
            << "_slider" << fifties << Qt::Key_Right << "51、10.2パーセント";
        QTest::addRow("Page Up on a slider")
            << "_slider" << fifties << Qt::Key_PageUp << "60、11.8パーセント";
        QTest::addRow("Right on a fine bar")
            << "_fine" << fifties << Qt::Key_Right << "51、10.2パーセント";
        // Row 2 at 1 goes to 0 while row 3 still holds 50, so the guard leaves it at 0.
        QTest::addRow("to 0 beside others") << "_fine" << QList<int>{0, 0, 1, 50, 0, 0, 0, 0, 0, 0}
                                            << Qt::Key_Left << "0、0.0パーセント";
        // The all-zero guard raises the row again: what is said is where it ends.
        QTest::addRow("the last weight to 0")
            << "_slider" << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0} << Qt::Key_Left
            << "1、100.0パーセント";
    }
    void a_moved_row_speaks_its_weight_and_share_once()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, weights);
        QFETCH(Qt::Key, key);
        QFETCH(QString, spoken);
        SettingsDialog& dialog = open();
        // The table is set and the keyboard placed before the listener exists. None of those
        // program moves can be counted.
        table_set(dialog, "die_2_faces", weights);
        QAbstractSlider* const moved = keyboard_on(dialog, element("die_2_faces" + control, 2));
        Heard heard(row_announcer());
        // Showing the dialog and focusing the control have said nothing.
        QVERIFY(heard.texts().isEmpty());

        QTest::keyClick(moved, key);
        // Exactly one text for the key press, and none for the other rows whose shares changed
        // with it.
        QCOMPARE(heard.texts(), QStringList{spoken});
    }

    void rows_moved_by_the_program_say_nothing()
    {
        // The other rows' shares change with every move and are not spoken; nor is a
        // row that the opening, the standard settings or a screen reader's set moves.
        SettingsDialog& dialog = open();
        Heard heard(row_announcer());
        // The keyboard sits on a row first, so the silence that follows does not come from no
        // control having focus.
        keyboard_on(dialog, "die_3_faces_slider(4)");
        find<QPushButton>(dialog, "standard_button")->click();
        slider(dialog, "die_1_colors", 2)->setValue(9);
        fine_bar(dialog, "die_2_faces", 7)->setValue(3);
        QAccessible::queryAccessibleInterface(slider(dialog, "die_3_faces", 5))
            ->valueInterface()
            ->setCurrentValue(70);
        QCOMPARE(heard.texts(), QStringList{});
        QTest::keyClick(slider(dialog, "die_3_faces", 4), Qt::Key_Right);
        // Die 3's faces are standard, with row 5 at 70 from the screen reader's set. Row 4 at 51
        // gives a total of 4 × 50 + 70 + 51 = 321, and 51 / 321 = 15.9 percent.
        QCOMPARE(heard.texts(), QStringList{"51、15.9パーセント"});
    }

    void the_rows_speak_only_through_the_announcer_handed_in()
    {
        // Whoever hands the announcer in keeps it: the dialog makes none of its own,
        // and closing it leaves the one it was given alone.
        SettingsDialog& dialog = open();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.findChild<Announcer*>());
        dialog.close();
        // QTRY_VERIFY turns the event loop until the deferred deletion clears the QPointer.
        QTRY_VERIFY(!dialog_);
        QVERIFY(row_announcer_);
    }

    void the_spinner_reads_as_a_spin_box_with_its_value()
    {
        const SettingsDialog& dialog = open();
        auto* const spinner = find<QSpinBox>(dialog, "interval_spinner");
        // Set from the program before the interface is queried, so the value read back is the new
        // one.
        spinner->setValue(300);
        QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(spinner);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), 300);
    }

    void the_spinner_steps_by_keyboard_and_its_label_follows()
    {
        SettingsDialog& dialog = open();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* const spinner = find<QSpinBox>(dialog, "interval_spinner");
        spinner->setFocus();
        QTest::keyClick(spinner, Qt::Key_Up);
        // The spinner opens at 50 and steps by 50, so Up gives 100. The display label follows at
        // once.
        QCOMPARE(spinner->value(), 100);
        QCOMPARE(find<QLabel>(dialog, "interval_display")->text(), "100");
        QTest::keyClick(spinner, Qt::Key_7);
        QCOMPARE(spinner->value(), 100);
        spinner->setValue(1000);
        // At the maximum of 1000, Up goes no further, and the label still reads 1000.
        QTest::keyClick(spinner, Qt::Key_Up);
        QCOMPARE(find<QLabel>(dialog, "interval_display")->text(), "1000");
    }

    void the_tab_order_runs_options_die_1_buttons_then_the_rest()
    {
        const SettingsDialog& dialog = open();
        QList<const QWidget*> expected;
        for (int i = 1; i <= 3; ++i)
            expected << find<QWidget>(dialog, QStringLiteral("dice_count_%1").arg(i));
        const auto rows = [&](const QString& stem) {
            for (int r = 0; r < rows_of(stem); ++r)
                expected << slider(dialog, stem, r) << fine_bar(dialog, stem, r);
        };
        rows("die_1_faces");
        // Apply and cancel come right after die 1's face rows, before the other tables. Dice 2 and
        // 3's face tables then come ahead of their colour tables.
        expected << find<QWidget>(dialog, "apply_button") << find<QWidget>(dialog, "cancel_button");
        for (const QString& stem : QStringList{"die_1_colors", "die_2_faces", "die_3_faces",
                                               "die_2_colors", "die_3_colors"})
            rows(stem);
        expected << find<QWidget>(dialog, "interval_spinner")
                 << find<QWidget>(dialog, "standard_button");

        QList<const QWidget*> chain;
        // Walks the focus chain once round from the first option. Each widget that takes Tab is
        // recorded once, so chain is the Tab order with every other widget left out.
        const QWidget* w = expected.first();
        do {
            // A spin box takes its focus through its inner edit field.
            const QWidget* const target =
                qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ? w->parentWidget() : w;
            // The contains check keeps a spin box, reached through its edit field and perhaps
            // itself as well, from being listed twice.
            if ((w->focusPolicy() & Qt::TabFocus) && !chain.contains(target))
                chain << target;
            w = w->nextInFocusChain();
        } while (w != expected.first());
        QCOMPARE(chain, expected);
    }

    void enter_and_escape_mean_nothing_to_the_dialog()
    {
        SettingsDialog& dialog = open();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy applied(&dialog, &SettingsDialog::applied);
        // Return, Enter and Escape are sent to a slider, both push buttons and an option. None of
        // them may apply, close or delete the dialog.
        for (const QString& name :
             QStringList{"die_1_faces_slider(0)", "apply_button", "cancel_button", "dice_count_2"})
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(find<QWidget>(dialog, name), key);
        QVERIFY(dialog_);
        QVERIFY(dialog.isVisible());
        QCOMPARE(applied.count(), 0);
    }

    void shares_follow_the_changed_row_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QList<int>>("weights");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("moved_to");
        QTest::addColumn<QStringList>("shares");

        const QList<int> fifties(10, 50);
        // Row 3 at 80 among nine 50s totals 530: 80 / 530 = 15.1 and 50 / 530 = 9.4.
        QStringList moved_to_80 = repeated("9.4", 10);
        moved_to_80[3] = "15.1";
        QTest::addRow("row 3 of fifties slid to 80")
            << "die_1_faces" << fifties << "_slider" << 3 << 80 << moved_to_80;
        // Row 3 at 51 among nine 50s totals 501: 51 / 501 = 10.2 and 50 / 501 = 10.0.
        QStringList fine_51 = repeated("10.0", 10);
        fine_51[3] = "10.2";
        QTest::addRow("row 3 of fifties nudged to 51")
            << "die_1_faces" << fifties << "_fine" << 3 << 51 << fine_51;
        // A 1 among nine 100s totals 901: 1 / 901 = 0.1 and 100 / 901 = 11.1.
        QStringList one_of_901 = repeated("11.1", 10);
        one_of_901[0] = "0.1";
        QTest::addRow("1 among nine 100s")
            << "die_2_faces" << QList<int>(10, 100) << "_slider" << 0 << 1 << one_of_901;
        // Row 2 goes from 0 to 1 beside two rows at 1, so three rows of 1 share a total of 3 at
        // 33.3 each.
        QTest::addRow("three 1s") << "die_3_faces" << QList<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}
                                  << "_fine" << 2 << 1
                                  << (QStringList{"33.3", "33.3", "33.3"} + repeated("0.0", 7));
        // Row 9 going from 50 to 0 leaves six rows at 50, which is 16.7 percent each.
        QTest::addRow("six faces")
            << "die_1_faces" << QList<int>{0, 50, 50, 50, 50, 50, 50, 0, 0, 50} << "_slider" << 9
            << 0 << six_face_shares;
        // Row 7 going from 70 to 0 leaves colour 0 alone at 100.0 percent. The guard does not act,
        // because colour 0 still holds weight.
        QTest::addRow("colour 0 only") << "die_2_colors" << QList<int>{50, 0, 0, 0, 0, 0, 0, 70}
                                       << "_fine" << 7 << 0 << colour_zero_shares;
        // Nine 100s and a 20, then row 5 raised to 100, give 1000 in all and 10.0 each.
        QList<int> faces_at_100(10, 100);
        faces_at_100[5] = 20;
        QTest::addRow("every face at 100")
            << "die_3_faces" << faces_at_100 << "_slider" << 5 << 100 << repeated("10.0", 10);
        QList<int> colours_at_100(8, 100);
        colours_at_100[0] = 60;
        // Row 0 at 60 raised to 100 makes eight 100s: 800 in all, 12.5 each.
        QTest::addRow("every colour at 100")
            << "die_1_colors" << colours_at_100 << "_fine" << 0 << 100 << repeated("12.5", 8);
        // Seven rows at 50 total 350, and 50 / 350 = 14.3. The zeroed row stays at 0 because other
        // weights remain.
        const QStringList zero_among_others = {"14.3", "14.3", "14.3", "14.3",
                                               "14.3", "14.3", "0.0",  "14.3"};
        QTest::addRow("a row brought to 0 while others are not")
            << "die_3_colors" << QList<int>(8, 50) << "_fine" << 6 << 0 << zero_among_others;
    }
    void shares_follow_the_changed_row()
    {
        QFETCH(QString, stem);
        QFETCH(QList<int>, weights);
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(int, moved_to);
        QFETCH(QStringList, shares);
        const SettingsDialog& dialog = open();
        table_set(dialog, stem, weights);
        // The row is moved through the named control only. The checks after this expect the row's
        // other control and both of its labels to follow.
        find<QAbstractSlider>(dialog, element(stem + control, row))->setValue(moved_to);

        QList<int> expected = weights;
        expected[row] = moved_to;
        QCOMPARE(slider_values(dialog, stem), expected);
        QCOMPARE(fine_values(dialog, stem), expected);
        QCOMPARE(values(dialog, stem), texts_of(expected));
        QCOMPARE(shares_shown(dialog, stem), shares);
    }

    void the_last_weight_brought_to_zero_stays_at_one_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row");
        QTest::addRow("by the slider") << "die_2_faces"
                                       << "_slider" << 4;
        QTest::addRow("by the fine bar") << "die_2_faces"
                                         << "_fine" << 4;
        QTest::addRow("colour row by the slider") << "die_1_colors"
                                                  << "_slider" << 7;
        QTest::addRow("colour row by the fine bar") << "die_1_colors"
                                                    << "_fine" << 0;
    }
    void the_last_weight_brought_to_zero_stays_at_one()
    {
        QFETCH(QString, stem);
        QFETCH(QString, control);
        QFETCH(int, row);
        const SettingsDialog& dialog = open();
        // Only the moved row carries weight, 30. Taking it to 0 would leave the table all zero, so
        // it is expected to stay at 1, which is then the whole 100.0 percent.
        QList<int> only_row(rows_of(stem), 0);
        only_row[row] = 30;
        table_set(dialog, stem, only_row);

        // As a drag of the thumb would move it, not a plain set.
        auto* const moved = find<QAbstractSlider>(dialog, element(stem + control, row));
        moved->setSliderPosition(0);

        QList<int> expected(rows_of(stem), 0);
        expected[row] = 1;
        QStringList shares = repeated("0.0", rows_of(stem));
        shares[row] = "100.0";
        QCOMPARE(slider_values(dialog, stem), expected);
        QCOMPARE(fine_values(dialog, stem), expected);
        QCOMPARE(values(dialog, stem), texts_of(expected));
        QCOMPARE(shares_shown(dialog, stem), shares);
    }

    void filling_upward_from_row_0_keeps_a_lone_row_0_at_one()
    {
        // The guard acts on every table a row-by-row fill passes through: with row 0
        // the only weight, setting it to 0 first finds the table all zero.
        const SettingsDialog& dialog = open();
        table_set(dialog, "die_1_faces", {100, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int r = 0; r < 10; ++r)
            slider(dialog, "die_1_faces", r)->setValue(six_faces[r]);
        // The table ends at a total of 1 + 6 × 50 = 301: 1 / 301 = 0.3 percent and 50 / 301 =
        // 16.6.
        QCOMPARE(slider_values(dialog, "die_1_faces"),
                 (QList<int>{1, 50, 50, 50, 50, 50, 50, 0, 0, 0}));
        QCOMPARE(shares_shown(dialog, "die_1_faces"),
                 (QStringList{"0.3", "16.6", "16.6", "16.6", "16.6", "16.6", "16.6", "0.0", "0.0",
                              "0.0"}));
    }

    void setting_a_slider_to_its_own_value_writes_nothing()
    {
        // A caller may write a value label itself after a set; an unchanged set
        // must not overwrite it.
        const SettingsDialog& dialog = open();
        value_label(dialog, "die_2_colors", 3)->setText("marker");
        share_label(dialog, "die_2_colors", 3)->setText("marker");
        // Row 3 already holds 50 from open(), so this set changes no value.
        slider(dialog, "die_2_colors", 3)->setValue(50);
        QCOMPARE(value_label(dialog, "die_2_colors", 3)->text(), "marker");
        QCOMPARE(share_label(dialog, "die_2_colors", 3)->text(), "marker");
    }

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
        // The dialog opens on one die when three are chosen and on three otherwise, so clicking
        // the option is always a real change of count.
        SettingsDialog& dialog = open(option == 3 ? 1 : 3);
        // Die 3's faces are set even in the rows where die 3 ends up greyed. The applied settings
        // below then show whether greying kept them.
        table_set(dialog, "die_3_faces", six_faces);
        find<QRadioButton>(dialog, QStringLiteral("dice_count_%1").arg(option))->click();
        for (int die = 1; die <= 3; ++die)
            QCOMPARE(die_enabled(dialog, die), enabled[die - 1]);
        QCOMPARE(slider_values(dialog, "die_3_faces"), six_faces);
        QCOMPARE(shares_shown(dialog, "die_3_faces"), six_face_shares);
        // The column headers stay enabled in every table, whether or not their die is greyed.
        for (const QString& stem : all_stems)
            for (const char* header : {"_fine_header", "_value_header", "_share_header"})
                QVERIFY(find<QLabel>(dialog, stem + header)->isEnabled());
        const std::optional<vexel::dice_settings> settings = applied(dialog);
        QVERIFY(settings);
        QCOMPARE(settings->dice_count(), option);
        // A greyed die keeps what was set for it.
        const vexel::face_table& greyed = settings->face_weights(3);
        QCOMPARE(QList<int>(greyed.begin(), greyed.end()), six_faces);
    }

    void loading_with_one_die_greys_dice_2_and_3()
    {
        const SettingsDialog& dialog = open(1);
        QVERIFY(die_enabled(dialog, 1));
        QVERIFY(!die_enabled(dialog, 2));
        QVERIFY(!die_enabled(dialog, 3));
    }

    void rows_of_a_greyed_die_follow_program_sets()
    {
        const SettingsDialog& dialog = open(1);
        // Program sets reach a greyed die's rows as they reach any other. Row 2, taken to 0 as the
        // table's last weight, is held at 1.
        table_set(dialog, "die_3_colors", {0, 0, 40, 0, 0, 0, 0, 0});
        slider(dialog, "die_3_colors", 2)->setValue(0);
        QCOMPARE(slider_values(dialog, "die_3_colors"), (QList<int>{0, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(fine_values(dialog, "die_3_colors"), (QList<int>{0, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(values(dialog, "die_3_colors"),
                 (QStringList{"0", "0", "1", "0", "0", "0", "0", "0"}));
        QCOMPARE(shares_shown(dialog, "die_3_colors"),
                 (QStringList{"0.0", "0.0", "100.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
        // Die 2, also greyed on one die, follows its fine bar as well. Row 9 at 0 leaves nine rows
        // at 50, so the total is 450 and each is 50 / 450 = 11.1 percent.
        fine_bar(dialog, "die_2_faces", 9)->setValue(0);
        QCOMPARE(slider(dialog, "die_2_faces", 9)->value(), 0);
        QCOMPARE(share_label(dialog, "die_2_faces", 0)->text(), "11.1");
        // Setting values on a greyed die does not enable it.
        QVERIFY(!die_enabled(dialog, 3));
    }

    void standard_settings_restore_three_ordinary_dice_data()
    {
        QTest::addColumn<int>("dice");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QList<int>>("weights");
        QTest::addRow("from one die with edited tables")
            << 1 << "die_3_faces" << QList<int>{0, 0, 0, 5, 0, 0, 0, 90, 0, 0};
        // A die whose only weight is the first row set must not keep it at 1: the
        // rows that end above 0 have to be set before the rows that end at 0.
        QTest::addRow("die 2 weighted on face 0 alone")
            << 2 << "die_2_faces" << QList<int>{100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("die 1's colour on colour 7 alone")
            << 3 << "die_1_colors" << QList<int>{0, 0, 0, 0, 0, 0, 0, 100};
    }
    void standard_settings_restore_three_ordinary_dice()
    {
        QFETCH(int, dice);
        QFETCH(QString, stem);
        QFETCH(QList<int>, weights);
        SettingsDialog& dialog = open(static_cast<std::int16_t>(dice));
        // The count, the interval and the tables are all moved off their standard values before
        // the button is pressed.
        find<QRadioButton>(dialog, QStringLiteral("dice_count_%1").arg(dice))->setChecked(true);
        find<QSpinBox>(dialog, "interval_spinner")->setValue(650);
        table_set(dialog, stem, weights);
        // Die 1's faces are edited in every row of data, so the button must restore a table other
        // than stem's as well.
        table_set(dialog, "die_1_faces", {100, 100, 0, 0, 7, 0, 0, 0, 0, 0});

        find<QPushButton>(dialog, "standard_button")->click();

        QVERIFY(find<QRadioButton>(dialog, "dice_count_3")->isChecked());
        for (int die = 1; die <= 3; ++die)
            QVERIFY(die_enabled(dialog, die));
        QCOMPARE(find<QSpinBox>(dialog, "interval_spinner")->value(), 50);
        QCOMPARE(find<QLabel>(dialog, "interval_display")->text(), "50");
        for (const QString& face_stem : QStringList{"die_1_faces", "die_2_faces", "die_3_faces"}) {
            QCOMPARE(slider_values(dialog, face_stem), six_faces);
            QCOMPARE(fine_values(dialog, face_stem), six_faces);
            QCOMPARE(values(dialog, face_stem), texts_of(six_faces));
            QCOMPARE(shares_shown(dialog, face_stem), six_face_shares);
        }
        for (const QString& colour_stem :
             QStringList{"die_1_colors", "die_2_colors", "die_3_colors"}) {
            // The fine bars of the colour tables are not compared here. Shares of 100.0 and 0.0
            // already follow from colour_zero_only.
            QCOMPARE(slider_values(dialog, colour_stem), colour_zero_only);
            QCOMPARE(values(dialog, colour_stem), texts_of(colour_zero_only));
            QCOMPARE(shares_shown(dialog, colour_stem), colour_zero_shares);
        }
        const std::optional<vexel::dice_settings> settings = applied(dialog);
        QVERIFY(settings);
        // What apply hands back equals a default vexel::dice_settings, with an interval of 50 ms.
        QVERIFY(*settings == vexel::dice_settings());
        QCOMPARE(settings->interval_ms(), 50);
    }

    void standard_settings_over_standard_values_run_no_row()
    {
        // Only rows whose slider really changes may run their change behaviour; a
        // label written by hand shows whether one ran.
        SettingsDialog& dialog = open();
        // The first press brings every table to standard values, so the second press finds every
        // slider already where it is sent.
        find<QPushButton>(dialog, "standard_button")->click();
        value_label(dialog, "die_2_faces", 4)->setText("marker");
        share_label(dialog, "die_3_colors", 0)->setText("marker");
        find<QPushButton>(dialog, "standard_button")->click();
        QCOMPARE(value_label(dialog, "die_2_faces", 4)->text(), "marker");
        QCOMPARE(share_label(dialog, "die_3_colors", 0)->text(), "marker");
    }

    void closing_gives_the_owner_back_and_only_apply_asks_to_copy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("applies");
        QTest::addRow("apply") << "apply_button" << 1;
        QTest::addRow("cancel") << "cancel_button" << 0;
        // An empty name stands for the close box, reached by calling close().
        QTest::addRow("close box") << "" << 0;
    }
    void closing_gives_the_owner_back_and_only_apply_asks_to_copy()
    {
        QFETCH(QString, how);
        QFETCH(int, applies);
        SettingsDialog& dialog = open();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        int seen_open = 0;
        connect(&dialog, &SettingsDialog::applied, this, [&] {
            // The values are read back while the dialog is still there.
            seen_open += dialog_ && dialog_->isVisible() ? 1 : 0;
        });
        if (how.isEmpty())
            dialog.close();
        else
            find<QPushButton>(dialog, how)->click();
        // Apply emits once while the dialog is still shown; cancel and the close box never emit.
        QCOMPARE(seen_open, applies);
        // Every way of closing enables the owner again at once. The dialog's deletion may come
        // later, and QTRY_VERIFY waits for it.
        QVERIFY(owner_->isEnabled());
        QTRY_VERIFY(!dialog_);
    }
};

// QTEST_MAIN makes the application object and runs each private slot of TestSettingsDialog in
// order. Each _data slot feeds the rows of its namesake, and cleanup runs after each row.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
