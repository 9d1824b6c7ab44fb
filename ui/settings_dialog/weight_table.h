// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "weight_kind.h"
#include "weight_row.h"

#include <QGroupBox>
#include <cstdint>
#include <vector>

class QLabel;

// One of the dialog's six weight tables (a die's faces or its colours), in its
// own captioned frame: the frame is this widget, named "Frame1", "Frame2b", ...
//
// A row's slider and fine bar follow each other purely through Qt's synchronous
// valueChanged: each change handler sets the other control, which notifies only
// if its value really changes, so the nesting ends by itself. No signal is ever
// blocked and no flag guards against re-entry; the all-zero guard raising the
// changed row to 1 is just one more such change.
class WeightTable : public QGroupBox
{
    Q_OBJECT

  public:
    // A child of dialog at the table's place in the dialog's grid, every row at
    // the design weight of 50.
    WeightTable(int die, WeightKind kind, QWidget* dialog);

    int die() const { return die_; }
    WeightKind kind() const { return kind_; }
    int row_count() const { return static_cast<int>(rows_.size()); }

    QLabel* Label(int row) const { return at(row).Label(); }
    QSlider* Slider(int row) const { return at(row).Slider(); }
    QScrollBar* HScroll(int row) const { return at(row).HScroll(); }
    QLabel* Labelv(int row) const { return at(row).Labelv(); }
    QLabel* Labelk(int row) const { return at(row).Labelk(); }

    // True when every slider of the table reads 0.
    bool zero_check() const;
    // Recomputes the total and writes every row's share of it.
    void rate_show();
    // The sum of the sliders as of the last rate_show.
    std::int16_t total() const { return total_; }

    // Every control of every row; the frame itself is enabled as any widget is,
    // and the column headers stay as they are.
    void set_rows_enabled(bool enabled) const;

  private:
    const WeightRow& at(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    void headers_make(QWidget* dialog);

    void Slider_Change(int Index);
    void HScroll_Change(int Index);

    int die_;
    WeightKind kind_;
    std::vector<WeightRow> rows_;
    std::int16_t total_ = 0;
};
