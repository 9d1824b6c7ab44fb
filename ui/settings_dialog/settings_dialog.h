// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_settings.h"
#include "ui/settings_dialog/weight_kind.h"
#include "ui/toolkit/windows/owned_window.h"

#include <QPointer>
#include <array>
#include <cstdint>

class Announcer;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ArrowSpinner;
class WeightTable;

// The settings dialog: the dice count, the roll interval and the face and colour
// weights of all three dice, each weight with its live share of its table.
//
// It is given the settings when it opens and edits its own copy; only the apply button
// hands the edited values back, through applied(). It knows nothing of the window that
// opened it. The window is destroyed when it closes.
class SettingsDialog : public OwnedWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDialog)

  public:
    // Builds the window, shows settings in it, and disables owner (the main window)
    // until this window closes. A moved row's weight and share are spoken through
    // row_announcer, which should live outside the dialog: Orca 43 introduces a
    // notification in a dialog with the dialog's title and role, every time, and one in
    // a frame with nothing.
    SettingsDialog(const vexel::dice_settings& settings, Announcer& row_announcer, QWidget* owner);
    ~SettingsDialog() override;

    // The client area, in twips.
    static constexpr QSize client_size{11955, 6930};

  signals:
    // The apply button was pressed: settings are those the dialog was opened with, as
    // edited. The dialog closes as soon as this returns.
    void applied(const vexel::dice_settings& settings);

  private:
    WeightTable& table(int die, WeightKind kind) const;
    void settings_show();
    void tab_order_set();

    void dice_count_choose(int count);
    void dice_enable() const;
    void die_enable(int die, bool enabled) const;

    void apply();
    void standard_settings_set();
    void standard_weights_set(WeightKind kind) const;

    vexel::dice_settings settings_;
    QGroupBox* const dice_count_group_;
    QLabel* const interval_display_;
    ArrowSpinner* const interval_spinner_;
    QPushButton* const standard_button_;
    QPushButton* const apply_button_;
    QPushButton* const cancel_button_;
    std::array<QRadioButton*, vexel::dice_max> dice_count_options_{};
    std::array<WeightTable*, vexel::dice_max> face_tables_{};
    std::array<WeightTable*, vexel::dice_max> color_tables_{};
};
