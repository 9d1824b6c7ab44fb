// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/table_cell.h"

#include <QAccessible>

const TableFrame* TableCell::table_frame_of(const QWidget* widget)
{
    // Only the direct parent counts. A widget inside a plain container within the frame is not a
    // cell, and a null widget gives null.
    return widget ? qobject_cast<const TableFrame*>(widget->parentWidget()) : nullptr;
}

std::optional<TableFrame::position> TableCell::place() const
{
    // The place is looked up in the frame on every call and never stored, so a widget appended to
    // a row later is reported where it now stands.
    const TableFrame* const frame = table_frame_of(widget_);
    return frame ? frame->cell_position(widget_) : std::nullopt;
}

int TableCell::rowIndex() const
{
    const auto at = place();
    // -1 means the widget is in no row, and is_cell tests for exactly that.
    return at ? at->row : -1;
}

int TableCell::columnIndex() const
{
    const auto at = place();
    return at ? at->column : -1;
}

QAccessibleInterface* TableCell::table() const
{
    const TableFrame* const frame = table_frame_of(widget_);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): Qt's lookup takes no const object
    return frame ? QAccessible::queryAccessibleInterface(const_cast<TableFrame*>(frame)) : nullptr;
}

QList<QAccessibleInterface*> TableCell::columnHeaderCells() const
{
    const TableFrame* const frame = table_frame_of(widget_);
    // Outside a row the column is -1. column_header rejects it, so the list comes back empty.
    QWidget* const header = frame ? frame->column_header(columnIndex()) : nullptr;
    if (!header)
        return {};
    return {QAccessible::queryAccessibleInterface(header)};
}

// The first column names the row.
QList<QAccessibleInterface*> TableCell::rowHeaderCells() const
{
    const auto at = place();
    // A cell in column 0 names its own row, so it has no row header. Row 2, column 3 gets cell(2,
    // 0).
    if (!at || at->column == 0)
        return {};
    // The frame here is not null, because place found a position in it.
    QWidget* const key = table_frame_of(widget_)->cell(at->row, 0);
    if (!key)
        return {};
    return {QAccessible::queryAccessibleInterface(key)};
}
