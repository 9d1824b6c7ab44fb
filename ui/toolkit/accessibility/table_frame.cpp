// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/table_frame.h"

#include "ui/toolkit/accessibility/table_cell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <algorithm>

namespace
{

class TableFrameInterface : public QAccessibleWidget, public QAccessibleTableInterface
{
  public:
    // The frame reports rows and columns from what table_row_append and column_header_set
    // recorded, not from its layout.
    explicit TableFrameInterface(TableFrame* frame) : QAccessibleWidget(frame, QAccessible::Table)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Called by its caption, as Qt's own group box is.
    QString text(QAccessible::Text type) const override
    {
        // With no accessible name set, the frame is named by its group box title.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return frame()->title();
        return QAccessibleWidget::text(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // frame()->cell checks both bounds. A row or column out of range, or past the end of a
        // short row, gives null.
        return interface_of(frame()->cell(row, column));
    }
    int rowCount() const override { return frame()->table_row_count(); }
    int columnCount() const override { return frame()->table_column_count(); }
    QString columnDescription(int column) const override
    {
        // The header widget's name describes the column. A column given no header gets an empty
        // string.
        const QAccessibleInterface* const header = interface_of(frame()->column_header(column));
        return header ? header->text(QAccessible::Name) : QString();
    }
    QString rowDescription(int row) const override
    {
        // The row is described by its first cell's name, the same cell that rowHeaderCells hands
        // out as the row header.
        const QAccessibleInterface* const key = cellAt(row, 0);
        return key ? key->text(QAccessible::Name) : QString();
    }

    // The cells are controls, picked by the keyboard rather than selected.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    // There is nothing to update, because every query reads the frame's rows afresh.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

  private:
    static QAccessibleInterface* interface_of(QWidget* widget)
    {
        // A null widget returns null, because the frame's lookups give null for gaps and
        // out-of-range places.
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    TableFrame* frame() const { return static_cast<TableFrame*>(widget()); }
};

// A label standing in a table: what Qt's own label interface says of plain text, and
// its place in the table.
class TableLabelInterface : public QAccessibleWidget, public TableCell
{
  public:
    explicit TableLabelInterface(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText), TableCell(label)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A label that is the frame's child but in no appended row gives out no cell interface. A
        // label given only to column_header_set is one example.
        if (type == QAccessible::TableCellInterface && is_cell())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        // With no accessible name set, the label's own text names it.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* table_frame_interface(const QString& class_name, QObject* object)
{
    // Qt's accessibility cache owns the interface and deletes it with the widget.
    if (class_name == QLatin1String(TableFrame::staticMetaObject.className()))
        return new TableFrameInterface(static_cast<TableFrame*>(object));
    // Only a label whose direct parent is a TableFrame gets this interface. Every other label gets
    // null from this factory.
    if (class_name == QLatin1String(QLabel::staticMetaObject.className())) {
        auto* const label = static_cast<QLabel*>(object);
        if (TableCell::table_frame_of(label))
            return new TableLabelInterface(label);
    }
    return nullptr;
}

// Before the frame's first interface can be asked for, so none is made without us.
const QString& registered(const QString& title)
{
    // The static runs the install only once, however many frames are built.
    static const bool done = [] {
        QAccessible::installFactory(table_frame_interface);
        return true;
    }();
    Q_UNUSED(done);
    // The title passes through unchanged. That lets registration run inside the initializer list,
    // before QGroupBox is built with it.
    return title;
}

} // namespace

TableFrame::TableFrame(const QString& title, QWidget* parent) : QGroupBox(registered(title), parent)
{
}

void TableFrame::table_row_append(std::vector<QWidget*> cells)
{
    // Rows are numbered in the order they are appended. Rows may differ in length, and a missing
    // cell reads as null.
    rows_.push_back(std::move(cells));
}

void TableFrame::column_header_set(int column, QWidget* header)
{
    // A negative column is ignored. Setting column 3 on an empty list grows it to four entries,
    // and columns 0 to 2 stay null.
    if (column < 0)
        return;
    if (headers_.size() <= static_cast<std::size_t>(column))
        headers_.resize(static_cast<std::size_t>(column) + 1);
    headers_[static_cast<std::size_t>(column)] = header;
}

QWidget* TableFrame::cell(int row, int column) const
{
    // A negative or too large row, or a negative column, gives null. The column's upper bound is
    // checked per row below.
    if (row < 0 || row >= table_row_count() || column < 0)
        return nullptr;
    const std::vector<QWidget*>& cells = rows_[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)]
                                                           : nullptr;
}

QWidget* TableFrame::column_header(int column) const
{
    if (column < 0 || static_cast<std::size_t>(column) >= headers_.size())
        return nullptr;
    return headers_[static_cast<std::size_t>(column)];
}

std::optional<TableFrame::position> TableFrame::cell_position(const QWidget* widget) const
{
    // The search is linear over every row and the first match wins. A widget at rows_[1][2] gives
    // {1, 2}, and a widget in no row gives nullopt.
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const auto found = std::find(rows_[r].begin(), rows_[r].end(), widget);
        if (found != rows_[r].end())
            return position{static_cast<int>(r), static_cast<int>(found - rows_[r].begin())};
    }
    return std::nullopt;
}
