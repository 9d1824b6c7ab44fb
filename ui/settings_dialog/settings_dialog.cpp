// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/settings_dialog/settings_dialog.h"

#include "engine/dice_settings.h"
#include "ui/settings_dialog/label_style.h"
#include "ui/settings_dialog/weight_table.h"
#include "ui/toolkit/accessibility/announcer.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/arrow_spinner.h"
#include "ui/toolkit/look/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{

constexpr qreal interval_point_size = 14.25;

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
    // A caption that a translation breaks over two lines is read as one.
    button->setAccessibleName(QString(text).replace(u'\n', u' '));
    return button;
}

QLabel* interval_display(QWidget* dialog)
{
    auto* const label = placed(new QLabel(dialog), QStringLiteral("interval_display"),
                               twips_rect(1560, 720, 855, 375));
    style_readout(*label, interval_point_size);
    // Read as the number it shows, like the weight read-outs; the description says
    // what the number is.
    label->setAccessibleDescription(SettingsDialog::tr("ダイスインターバル"));
    return label;
}

ArrowSpinner* interval_spinner(QWidget* dialog)
{
    auto* const spinner = placed(new ArrowSpinner(dialog), QStringLiteral("interval_spinner"),
                                 twips_rect(2400, 720, 240, 375));
    spinner->setRange(vexel::interval_min_ms, vexel::interval_max_ms);
    spinner->setSingleStep(vexel::interval_step_ms);
    spinner->setValue(vexel::standard_interval_ms);
    spinner->setAccessibleName(SettingsDialog::tr("ダイスインターバル"));
    return spinner;
}

std::int16_t standard_weight(WeightKind kind, int row)
{
    return kind == WeightKind::face ? vexel::standard_face_weight(row)
                                    : vexel::standard_color_weight(row);
}

} // namespace

SettingsDialog::SettingsDialog(const vexel::dice_settings& settings, Announcer& row_announcer,
                               QWidget* owner)
    : OwnedWindow(owner, QStringLiteral("settings_dialog"), tr("設定"), client_size.width(),
                  client_size.height()),
      settings_(settings), dice_count_group_(placed(new QGroupBox(tr("ダイスの数"), this),
                                                    QStringLiteral("dice_count_group"),
                                                    twips_rect(120, 120, 1095, 975))),
      interval_display_(interval_display(this)), interval_spinner_(interval_spinner(this)),
      standard_button_(push_button(this, QStringLiteral("standard_button"), tr("標準の設定"),
                                   twips_rect(3000, 240, 1095, 855))),
      apply_button_(push_button(this, QStringLiteral("apply_button"), tr("設定する"),
                                twips_rect(4200, 240, 1095, 855))),
      cancel_button_(push_button(this, QStringLiteral("cancel_button"), tr("キャンセル"),
                                 twips_rect(5400, 240, 975, 855)))
{
    // Frames, options, buttons and column headers keep their own font, whatever
    // font the desktop sets: their captions are sized for it.
    setFont(dialog_font());
    // 1620 twips wide: the Gothic face sets the caption 108 pixels wide at 9 points,
    // and 1620 twips are those 108 pixels, the last letter's right stroke included.
    // Left-aligned, nothing moves.
    auto* const interval_caption =
        placed(new QLabel(tr("ダイスインターバル"), this), QStringLiteral("interval_caption"),
               twips_rect(1320, 360, 1620, 255));
    interval_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    interval_spinner_->bind(interval_display_);

    const std::array<QString, vexel::dice_max> option_texts = {tr("１個"), tr("２個"), tr("３個")};
    // The frame's line runs below its title, 270 twips down, so the first option
    // starts below it, at 315. Evenly spaced, the options keep two pixels (at 1)
    // from the lines and from each other.
    constexpr std::array<int, vexel::dice_max> option_tops = {315, 525, 735};
    for (int count = 1; count <= vexel::dice_max; ++count) {
        auto* const option = placed(new QRadioButton(option_texts.at(count - 1), dice_count_group_),
                                    QStringLiteral("dice_count_%1").arg(count),
                                    twips_rect(120, option_tops.at(count - 1), 735, 180));
        dice_count_options_.at(count - 1) = option;
        connect(option, &QRadioButton::toggled, this, [this, count](bool checked) {
            if (checked)
                dice_count_choose(count);
        });
    }

    for (int die = 1; die <= vexel::dice_max; ++die) {
        face_tables_.at(vexel::die_index(die)) = new WeightTable(die, WeightKind::face, this);
        color_tables_.at(vexel::die_index(die)) = new WeightTable(die, WeightKind::color, this);
        for (const WeightKind kind : {WeightKind::face, WeightKind::color})
            connect(&table(die, kind), &WeightTable::announcement_requested, &row_announcer,
                    &Announcer::announce);
    }

    connect(apply_button_, &QPushButton::clicked, this, &SettingsDialog::apply);
    connect(cancel_button_, &QPushButton::clicked, this, &SettingsDialog::close);
    connect(standard_button_, &QPushButton::clicked, this, &SettingsDialog::standard_settings_set);
    tab_order_set();

    settings_show();
    // The keyboard starts on the chosen dice count, the first control in tab order,
    // not on the spinner, where an arrow key would change the interval unnoticed.
    dice_count_options_.at(vexel::die_index(settings_.dice_count()))->setFocus();
}

SettingsDialog::~SettingsDialog() = default;

WeightTable& SettingsDialog::table(int die, WeightKind kind) const
{
    const auto& tables = kind == WeightKind::face ? face_tables_ : color_tables_;
    return *tables.at(vexel::die_index(die));
}

void SettingsDialog::tab_order_set()
{
    std::vector<QWidget*> order(dice_count_options_.begin(), dice_count_options_.end());
    table(1, WeightKind::face).focus_chain_append(order);
    order.push_back(apply_button_);
    order.push_back(cancel_button_);
    table(1, WeightKind::color).focus_chain_append(order);
    table(2, WeightKind::face).focus_chain_append(order);
    table(3, WeightKind::face).focus_chain_append(order);
    table(2, WeightKind::color).focus_chain_append(order);
    table(3, WeightKind::color).focus_chain_append(order);
    order.push_back(interval_spinner_);
    order.push_back(standard_button_);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SettingsDialog::settings_show()
{
    for (int die = 1; die <= vexel::dice_max; ++die) {
        table(die, WeightKind::face).shares_show();
        table(die, WeightKind::color).shares_show();
    }
    dice_enable();
    dice_count_options_.at(vexel::die_index(settings_.dice_count()))->setChecked(true);
    interval_spinner_->setValue(settings_.interval_ms());
    for (int die = 1; die <= vexel::dice_max; ++die) {
        const auto& faces = settings_.face_weights(die);
        const auto& colors = settings_.color_weights(die);
        for (int r = 0; r < vexel::face_count; ++r)
            table(die, WeightKind::face).weight_show(r, faces.at(static_cast<std::size_t>(r)));
        for (int r = 0; r < vexel::color_count; ++r)
            table(die, WeightKind::color).weight_show(r, colors.at(static_cast<std::size_t>(r)));
    }
}

void SettingsDialog::dice_count_choose(int count)
{
    settings_.dice_count_set(count);
    dice_enable();
}

void SettingsDialog::dice_enable() const
{
    for (int die = 1; die <= vexel::dice_max; ++die)
        die_enable(die, die <= settings_.dice_count());
}

void SettingsDialog::die_enable(int die, bool enabled) const
{
    for (const WeightKind kind : {WeightKind::face, WeightKind::color}) {
        table(die, kind).setEnabled(enabled);
        table(die, kind).set_rows_enabled(enabled);
    }
}

void SettingsDialog::apply()
{
    // Each table's guard keeps a weight above 0, so every table is one the settings take.
    for (int die = 1; die <= vexel::dice_max; ++die) {
        vexel::face_table faces{};
        vexel::color_table colors{};
        for (int r = 0; r < vexel::face_count; ++r)
            faces.at(static_cast<std::size_t>(r)) = table(die, WeightKind::face).weight(r);
        for (int r = 0; r < vexel::color_count; ++r)
            colors.at(static_cast<std::size_t>(r)) = table(die, WeightKind::color).weight(r);
        settings_.face_weights_set(die, faces);
        settings_.color_weights_set(die, colors);
    }
    settings_.interval_set(interval_spinner_->value());
    emit applied(settings_);
    close();
}

void SettingsDialog::standard_settings_set()
{
    dice_count_options_.at(vexel::standard_dice_count - 1)->setChecked(true);
    interval_spinner_->setValue(vexel::standard_interval_ms);
    standard_weights_set(WeightKind::face);
    standard_weights_set(WeightKind::color);
}

void SettingsDialog::standard_weights_set(WeightKind kind) const
{
    // Rows that end above 0 are set before rows that end at 0, so no table passes
    // through all zero on the way: otherwise the guard would raise a row that was a
    // die's only weight (face 0, say) to 1 and leave it there.
    for (const bool ends_above_zero : {true, false}) {
        for (int r = 0; r < weight_row_count(kind); ++r) {
            const std::int16_t weight = standard_weight(kind, r);
            if ((weight != 0) != ends_above_zero)
                continue;
            for (int die = 1; die <= vexel::dice_max; ++die)
                table(die, kind).weight_set(r, weight);
        }
    }
}
