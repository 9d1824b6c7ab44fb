// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "form2.h"

#include "dice_state.h"
#include "label_style.h"
#include "twips.h"
#include "up_down.h"
#include "weight_table.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <initializer_list>
#include <vector>

namespace
{

// Font size of the interval read-out, handed to style_readout below.
constexpr qreal interval_point_size = 14.25;

// Sets the name and geometry and returns the same pointer, so a control can be made and placed
// inside a member initializer.
template <typename Widget> Widget* placed(Widget* widget, const QString& name, QRect rect)
{
    widget->setObjectName(name);
    widget->setGeometry(rect);
    return widget;
}

QPushButton* push_button(QWidget* dialog, const QString& name, const QString& text, QRect rect)
{
    auto* const button = placed(new QPushButton(text, dialog), name, rect);
    // A button of a plain widget is never a default button, so Enter, like
    // Escape, means nothing to the dialog as a whole.
    button->setAutoDefault(false);
    return button;
}

// The read-out that UpDown1 is bound to in the constructor; it is made here and given its text by
// that binding.
QLabel* interval_display(QWidget* dialog)
{
    auto* const label =
        placed(new QLabel(dialog), QStringLiteral("Label5"), twips_rect(1560, 720, 855, 375));
    style_readout(*label, interval_point_size);
    // Read as the number it shows, like the weight read-outs; the description says
    // what the number is.
    label->setAccessibleDescription(QStringLiteral("ダイスインターバル"));
    return label;
}

// Starts at the standard interval; whoever opens the dialog overwrites it through UpDown1 if
// another interval is in force.
UpDown* interval_spinner(QWidget* dialog)
{
    auto* const spinner =
        placed(new UpDown(dialog), QStringLiteral("UpDown1"), twips_rect(2400, 720, 240, 375));
    spinner->setRange(vexel::interval_min_ms, vexel::interval_max_ms);
    spinner->setSingleStep(vexel::interval_step_ms);
    spinner->setValue(vexel::standard_interval_ms);
    spinner->setAccessibleName(QStringLiteral("ダイスインターバル"));
    return spinner;
}

// Picks the standard table for the kind; row is passed on unchecked, so it must lie within that
// kind's rows.
std::int16_t standard_weight(WeightKind kind, int row)
{
    return kind == WeightKind::face ? vexel::standard_face_weight(row)
                                    : vexel::standard_color_weight(row);
}

} // namespace

// The members are initialized in the order the header declares them, which this list follows.
// options_ and the tables stay null until the body fills them.
Form2::Form2(std::int16_t dice_count, QWidget* owner)
    : OwnedWindow(owner, QStringLiteral("Form2"), QStringLiteral("設定"), 11955, 6930),
      dn(dice_count), Frame0(placed(new QGroupBox(QStringLiteral("ダイスの数"), this),
                                    QStringLiteral("Frame0"), twips_rect(120, 120, 1095, 975))),
      Label4(placed(new QLabel(QStringLiteral("ダイスインターバル"), this),
                    QStringLiteral("Label4"), twips_rect(1320, 360, 1575, 255))),
      Label5(interval_display(this)), UpDown1(interval_spinner(this)),
      Command3(push_button(this, QStringLiteral("Command3"), QStringLiteral("標準の設定"),
                           twips_rect(3000, 240, 1095, 855))),
      Command1(push_button(this, QStringLiteral("Command1"), QStringLiteral("設定する"),
                           twips_rect(4200, 240, 1095, 855))),
      Command2(push_button(this, QStringLiteral("Command2"), QStringLiteral("キャンセル"),
                           twips_rect(5400, 240, 975, 855)))
{
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UpDown1->bind(Label5);

    const std::array<QString, vexel::dice_max> option_texts = {
        QStringLiteral("１個"), QStringLiteral("２個"), QStringLiteral("３個")};
    // Option i sits 240 twips below the previous one: with i = 1, 2 and 3 the tops are 240, 480
    // and 720 inside Frame0.
    for (int i = 1; i <= vexel::dice_max; ++i) {
        auto* const option =
            placed(new QRadioButton(option_texts.at(i - 1), Frame0),
                   element_name(QStringLiteral("Option1"), i), twips_rect(120, 240 * i, 735, 180));
        options_.at(i - 1) = option;
        // toggled fires for the option being unchecked as well as the one being checked, so only
        // the checked one passes its count on. i is captured by value, so each handler keeps its
        // own count.
        connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                Option1_Click(i);
        });
    }

    for (int die = 1; die <= vexel::dice_max; ++die) {
        // Each table is stored at die_index(die), the slot that table() reads back.
        face_tables_.at(vexel::die_index(die)) = new WeightTable(die, WeightKind::face, this);
        color_tables_.at(vexel::die_index(die)) = new WeightTable(die, WeightKind::color, this);
    }

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    // Runs after every option and table exists, since it walks their widgets.
    tab_order_set();

    // Runs last, once the tables exist for rate_show and dice_enable.
    Form_Load();
}

QRadioButton* Form2::Option1(int Index) const
{
    // at() throws for an Index outside 1 to dice_max rather than reading past the array.
    return options_.at(Index - 1);
}

WeightTable& Form2::table(int die, WeightKind kind) const
{
    const auto& tables = kind == WeightKind::face ? face_tables_ : color_tables_;
    return *tables.at(vexel::die_index(die));
}

void Form2::tab_order_set()
{
    // The chain runs through the options, then die 1's faces, apply and cancel, then die 1's
    // colours, then the faces of dice 2 and 3, then their colours, and ends at the spinner and the
    // standard button. Each row adds its slider and then its scroll bar.
    std::vector<QWidget*> order(options_.begin(), options_.end());
    const auto rows_of = [&order](const WeightTable& table) {
        for (int r = 0; r < table.row_count(); ++r) {
            order.push_back(table.Slider(r));
            order.push_back(table.HScroll(r));
        }
    };
    rows_of(table(1, WeightKind::face));
    order.push_back(Command1);
    order.push_back(Command2);
    rows_of(table(1, WeightKind::color));
    rows_of(table(2, WeightKind::face));
    rows_of(table(3, WeightKind::face));
    rows_of(table(2, WeightKind::color));
    rows_of(table(3, WeightKind::color));
    order.push_back(UpDown1);
    order.push_back(Command3);
    // Each widget is linked to the one after it, so order decides Tab movement completely.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form2::Form_Load()
{
    owner_disable();
    for (int die = 1; die <= vexel::dice_max; ++die) {
        table(die, WeightKind::face).rate_show();
        table(die, WeightKind::color).rate_show();
    }
    dice_enable();
}

void Form2::Option1_Click(int Index)
{
    dn = static_cast<std::int16_t>(Index);
    dice_enable();
}

void Form2::dice_enable()
{
    // Out of range, the enabled state is left as it was.
    if (dn < 1 || dn > vexel::dice_max)
        return;
    // Die 1 is always editable. With dn = 2, dice 1 and 2 are enabled and die 3 is disabled.
    dice_enable1(true);
    dice_enable2(dn >= 2);
    dice_enable3(dn >= 3);
}

void Form2::dice_enable_die(int die, bool enabled)
{
    WeightTable& faces = table(die, WeightKind::face);
    WeightTable& colors = table(die, WeightKind::color);
    faces.setEnabled(enabled);
    colors.setEnabled(enabled);
    // The table and each of its rows are switched separately.
    faces.set_rows_enabled(enabled);
    colors.set_rows_enabled(enabled);
}

void Form2::Command1_Click()
{
    // Emitted before close(), so the owner reads the controls while they still exist.
    emit apply_requested();
    close();
}

void Form2::Command2_Click()
{
    close();
}

void Form2::Command3_Click()
{
    // If this option was not already checked, setChecked also fires its toggled handler, which
    // runs dice_enable again.
    dn = vexel::standard_dice_count;
    Option1(vexel::standard_dice_count)->setChecked(true);
    UpDown1->setValue(vexel::standard_interval_ms);
    standard_weights_set(WeightKind::face);
    standard_weights_set(WeightKind::color);
}

void Form2::standard_weights_set(WeightKind kind)
{
    // Rows that end above 0 are set before rows that end at 0, so no table passes
    // through all zero on the way: otherwise the guard would raise a row that was a
    // die's only weight (face 0, say) to 1 and leave it there.
    for (const bool ends_above_zero : {true, false}) {
        for (int r = 0; r < weight_row_count(kind); ++r) {
            const std::int16_t weight = standard_weight(kind, r);
            // On the first pass, rows whose standard weight is 0 are skipped. For example, weight
            // 0 gives (false != true) and is skipped, then it is set on the second pass.
            if ((weight != 0) != ends_above_zero)
                continue;
            // Every die's slider is set, including the sliders of disabled dice.
            for (int die = 1; die <= vexel::dice_max; ++die)
                table(die, kind).Slider(r)->setValue(weight);
        }
    }
}
