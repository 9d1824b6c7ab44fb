// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/dialog_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

namespace
{

QAccessibleInterface* dialog_window_interface(const QString& class_name, QObject* object)
{
    Q_UNUSED(class_name);
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* const widget = static_cast<QWidget*>(object);
    // A real QDialog already has Qt's own dialog interface.
    if (!widget->isWindow() || widget->windowType() != Qt::Dialog || qobject_cast<QDialog*>(widget))
        return nullptr;
    // Qt's accessibility cache owns the interface and deletes it with the widget.
    return new QAccessibleWidget(widget, QAccessible::Dialog);
}

} // namespace

void dialog_role_register()
{
    static const bool registered = [] {
        QAccessible::installFactory(dialog_window_interface);
        return true;
    }();
    Q_UNUSED(registered);
}
