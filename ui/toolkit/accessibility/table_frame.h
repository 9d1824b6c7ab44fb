// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QGroupBox>
#include <QPointer>
#include <optional>
#include <vector>

// A captioned frame whose controls stand in rows and columns, one control to a cell,
// and which a screen reader meets as what it is, a table: its rows and columns can be
// counted and walked, each control tells its row and column, the first column heads
// its row and the headers given head their columns. The controls keep their own roles,
// names, values and descriptions.
//
// It also spares a screen reader the walk through every control when the window opens:
// Orca looks for loose labels in a new dialog, with a few calls for each object it
// passes, but does not go inside a table.
class TableFrame : public QGroupBox
{
    Q_OBJECT

  public:
    TableFrame(const QString& title, QWidget* parent);

    // The next row's controls, left to right; they are children of this frame.
    void table_row_append(std::vector<QWidget*> cells);
    // A label outside the frame (it may be drawn over it) that heads column.
    void column_header_set(int column, QWidget* header);

    int table_row_count() const { return static_cast<int>(rows_.size()); }
    int table_column_count() const { return rows_.empty() ? 0 : static_cast<int>(rows_[0].size()); }
    // Nothing outside the table.
    QWidget* cell(int row, int column) const;
    QWidget* column_header(int column) const;

    struct position {
        int row;
        int column;
    };
    std::optional<position> cell_position(const QWidget* widget) const;

  private:
    std::vector<std::vector<QWidget*>> rows_;
    std::vector<QPointer<QWidget>> headers_;
};
