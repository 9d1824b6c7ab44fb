// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Form1's side of the settings dialog: filling it from the dice state and taking
// its values back on apply.
#include "form1.h"
#include "form2.h"
#include "up_down.h"
#include "weight_table.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>

namespace
{

// One row of a table from the dice state: the slider set runs the row's whole
// change behaviour, then the value label shows the stored weight as given.
void row_fill(const WeightTable& table, int row, std::int16_t weight)
{
    table.Slider(row)->setValue(weight);
    table.Labelv(row)->setNum(weight);
}

} // namespace

void Form1::mnuparameter_Click()
{
    parameter_show();
}

void Form1::parameter_show()
{
    // Loaded files are validated, so this only guards the option lookup below.
    const auto dn = std::clamp<std::int16_t>(state_.dice_count, 1, vexel::dice_max);
    auto* const dialog = new Form2(dn, this);
    settings_dialog_ = dialog;
    connect(dialog, &Form2::apply_requested, this, &Form1::parameter_set);

    dialog->Option1(dn)->setChecked(true);
    dialog->UpDown1->setValue(Timer1->interval());
    for (int r = 0; r < vexel::face_count; ++r) {
        for (int die = 1; die <= vexel::dice_max; ++die)
            row_fill(dialog->table(die, WeightKind::face), r,
                     state_.face_weights.at(vexel::die_index(die)).at(r));
    }
    for (int r = 0; r < vexel::color_count; ++r) {
        for (int die = 1; die <= vexel::dice_max; ++die)
            row_fill(dialog->table(die, WeightKind::color), r,
                     state_.color_weights.at(vexel::die_index(die)).at(r));
    }
    dialog->show();
}

void Form1::parameter_set()
{
    const Form2* const dialog = settings_dialog_;
    if (!dialog)
        return;
    state_.dice_count = dialog->dn;
    dice_arrange();
    Timer1->setInterval(dialog->UpDown1->value());
    for (int r = 0; r < vexel::face_count; ++r) {
        for (int die = 1; die <= vexel::dice_max; ++die)
            state_.face_weights.at(vexel::die_index(die)).at(r) =
                static_cast<std::int16_t>(dialog->table(die, WeightKind::face).Slider(r)->value());
    }
    for (int r = 0; r < vexel::color_count; ++r) {
        for (int die = 1; die <= vexel::dice_max; ++die)
            state_.color_weights.at(vexel::die_index(die)).at(r) =
                static_cast<std::int16_t>(dialog->table(die, WeightKind::color).Slider(r)->value());
    }
    vexel::face_cumulative_make(state_);
    vexel::color_cumulative_make(state_);
}
