// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/accessibility/table_frame.h"

#include <QAccessibleTableCellInterface>
#include <optional>

// What a control standing in a TableFrame tells a screen reader of its place there.
// Each accessible interface of such a control carries one, for its own widget, and
// hands it out only while the widget is a cell (is_cell).
class TableCell : public QAccessibleTableCellInterface
{
  public:
    explicit TableCell(const QWidget* widget) : widget_(widget) {}
    ~TableCell() override = default;
    TableCell(const TableCell&) = delete;
    TableCell& operator=(const TableCell&) = delete;

    // The frame whose child widget is, if it is a TableFrame's.
    static const TableFrame* table_frame_of(const QWidget* widget);
    bool is_cell() const { return rowIndex() >= 0; }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    std::optional<TableFrame::position> place() const;

    const QWidget* widget_;
};
