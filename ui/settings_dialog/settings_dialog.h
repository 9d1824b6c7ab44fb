// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_state.h"
#include "owned_window.h"
#include "weight_kind.h"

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
// It is given the dice state and the roll interval when it opens and edits its own
// copy; only the apply button hands the edited values back, through applied(). It
// knows nothing of the window that opened it. The window is destroyed when it closes.
class SettingsDialog : public OwnedWindow
{
    Q_OBJECT

  public:
    // Builds the window, shows state and interval_ms in it, and disables owner
    // (the main window) until this window closes.
    SettingsDialog(const vexel::dice_state& state, int interval_ms, QWidget* owner);
    ~SettingsDialog() override;

    // The client area, in twips.
    static constexpr QSize client_size{11955, 6930};

  signals:
    // The apply button was pressed: state is the state the dialog was opened with,
    // its dice count and weights edited and its cumulative tables rebuilt. The dialog
    // closes as soon as this returns.
    void applied(const vexel::dice_state& state, int interval_ms);

  private:
    WeightTable& table(int die, WeightKind kind) const;
    void state_show(int interval_ms);
    void tab_order_set();

    void dice_count_choose(int count);
    void dice_enable() const;
    void die_enable(int die, bool enabled) const;

    void apply();
    void standard_settings_set();
    void standard_weights_set(WeightKind kind) const;

    vexel::dice_state state_;
    QGroupBox* const dice_count_group_;
    QLabel* const interval_display_;
    ArrowSpinner* const interval_spinner_;
    QPushButton* const standard_button_;
    QPushButton* const apply_button_;
    QPushButton* const cancel_button_;
    std::array<QRadioButton*, vexel::dice_max> dice_count_options_{};
    std::array<WeightTable*, vexel::dice_max> face_tables_{};
    std::array<WeightTable*, vexel::dice_max> color_tables_{};
    // Speaks a moved row's weight and share. It lives in the owner window, for as long
    // as this dialog does: Orca 43 introduces a notification in a dialog with the
    // dialog's title and role, every time, and one in a frame with nothing.
    const QPointer<Announcer> row_announcer_;
};
