// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_state.h"
#include "owned_window.h"
#include "weight_kind.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class UpDown;
class WeightTable;

// The settings dialog: the dice count, the roll interval and the face and colour
// weights of all three dice, each weight with its live share of its table.
//
// It works on its own controls only and knows nothing of the main window's class:
// whoever opens it fills it through the controls below, and on apply_requested
// reads dn, UpDown1 and the sliders back. The window is destroyed when it closes.
class Form2 : public OwnedWindow
{
    Q_OBJECT

  public:
    // Builds the window with every control at its design value, then loads it:
    // owner (the main window) is disabled until this window closes, the
    // percentages are worked out and the dice up to dice_count are made editable.
    Form2(std::int16_t dice_count, QWidget* owner);

    // The dice count chosen here, not yet applied.
    std::int16_t dn;

    // Index is the dice count the option stands for, 1 to 3.
    QRadioButton* Option1(int Index) const;
    WeightTable& table(int die, WeightKind kind) const;

    QGroupBox* const Frame0;
    QLabel* const Label4;
    QLabel* const Label5;
    UpDown* const UpDown1;
    QPushButton* const Command3;
    QPushButton* const Command1;
    QPushButton* const Command2;

  signals:
    // The apply button was pressed: the owner copies the dialog's values back now;
    // the dialog closes as soon as this returns.
    void apply_requested();

  private:
    void Form_Load();

    void Option1_Click(int Index);
    void dice_enable();
    void dice_enable1(bool enabled) { dice_enable_die(1, enabled); }
    void dice_enable2(bool enabled) { dice_enable_die(2, enabled); }
    void dice_enable3(bool enabled) { dice_enable_die(3, enabled); }
    void dice_enable_die(int die, bool enabled);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void standard_weights_set(WeightKind kind);

    void tab_order_set();

    std::array<QRadioButton*, vexel::dice_max> options_{};
    std::array<WeightTable*, vexel::dice_max> face_tables_{};
    std::array<WeightTable*, vexel::dice_max> color_tables_{};
};
