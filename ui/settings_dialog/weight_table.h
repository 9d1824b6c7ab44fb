// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/settings_dialog/weight_kind.h"
#include "ui/settings_dialog/weight_row.h"
#include "ui/toolkit/accessibility/table_frame.h"

#include <cstdint>
#include <vector>

// One of the dialog's six weight tables (a die's faces or its colours), in its
// own captioned frame: the frame is this widget, named "die_1_faces", "die_2_colors", ...
// A screen reader meets it as a table, a row a weight and a column for each of the
// row's controls, headed by the column headers above the frame.
//
// A row's slider and fine bar follow each other purely through Qt's synchronous
// valueChanged: the change handler sets both controls, and each notifies only if
// its value really changes, so the nesting ends by itself. No signal is ever
// blocked and no flag guards against re-entry; the all-zero guard raising the
// changed row to 1 is just one more such change.
//
// By ear: a row's slider and fine bar are described by the row's share, so the
// screen reader says the weight and the share when either takes the keyboard; when
// the user moves one, the table asks for the new weight and share to be announced, and Qt
// does not pass the bare new value on (spoken_value.h).
class WeightTable : public TableFrame
{
    Q_OBJECT

  public:
    // A child of dialog at the table's place in the dialog's grid, every row at
    // the starting weight of 50.
    WeightTable(int die, WeightKind kind, QWidget* dialog);

    int row_count() const { return static_cast<int>(rows_.size()); }

    std::int16_t weight(int row) const;
    // Moves the row's slider, with everything a user's move sets off.
    void weight_set(int row, std::int16_t weight) const;
    // The same, then the value read-out shows weight as given.
    void weight_show(int row, std::int16_t weight) const;

    // Writes every row's share of the table's total.
    void shares_show() const;

    // Every control of every row; the frame itself is enabled as any widget is,
    // and the column headers stay as they are.
    void set_rows_enabled(bool enabled) const;

    // The rows' sliders and fine bars, in the order the keyboard visits them.
    void focus_chain_append(std::vector<QWidget*>& chain) const;

  signals:
    // The user moved a row (one of its controls has the keyboard): text is what the
    // screen reader is to say, the row's new weight and share. The other rows' shares
    // change too and are not spoken.
    void announcement_requested(const QString& text) const;

  private:
    const WeightRow& at(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    void headers_create(QWidget* dialog, int die, WeightKind kind);
    bool all_zero() const;

    void row_changed(int row, int weight) const;

    std::vector<WeightRow> rows_;
};
