// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/spoken_value.h"

#include "ui/toolkit/accessibility/event_filter.h"
#include "ui/toolkit/accessibility/table_cell.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <memory>

namespace
{

// Asked as the interface reads it: a control being destroyed is no longer one of ours.
const Describe* describe_of(QObject* object)
{
    if (const auto* const slider = qobject_cast<SpokenSlider*>(object))
        return &slider->describe;
    if (const auto* const bar = qobject_cast<SpokenScrollBar*>(object))
        return &bar->describe;
    return nullptr;
}

// What Qt's own slider and scroll bar interfaces say, but the description; and the
// control's place when it stands in a table.
class SpokenValueInterface : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public TableCell
{
  public:
    SpokenValueInterface(QAbstractSlider* control, QAccessible::Role role)
        : QAccessibleWidget(control, role), TableCell(control)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TableCellInterface && is_cell())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QString::number(control()->value());
        if (type == QAccessible::Description) {
            const Describe* const describe = describe_of(object());
            if (describe && *describe)
                return (*describe)();
        }
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return control()->value(); }
    void setCurrentValue(const QVariant& value) override { control()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return control()->maximum(); }
    QVariant minimumValue() const override { return control()->minimum(); }
    QVariant minimumStepSize() const override { return control()->singleStep(); }

  private:
    QAbstractSlider* control() const { return static_cast<QAbstractSlider*>(widget()); }
};

QAccessibleInterface* spoken_value_interface(const QString& class_name, QObject* object)
{
    // Qt's accessibility cache owns the interface and deletes it with the widget.
    if (class_name == QLatin1String(SpokenSlider::staticMetaObject.className()))
        return new SpokenValueInterface(static_cast<SpokenSlider*>(object), QAccessible::Slider);
    if (class_name == QLatin1String(SpokenScrollBar::staticMetaObject.className()))
        return new SpokenValueInterface(static_cast<SpokenScrollBar*>(object),
                                        QAccessible::ScrollBar);
    return nullptr;
}

bool speaks_own_value(const QObject* object)
{
    return qobject_cast<const SpokenSlider*>(object) ||
           qobject_cast<const SpokenScrollBar*>(object);
}

bool own_value_change(const QAccessibleEvent& event)
{
    return event.type() == QAccessible::ValueChanged && speaks_own_value(event.object());
}

// The filter stands only while a control of ours has the keyboard, when only the
// window around it can change, so no table changes under it.
void filter_set(bool on)
{
    static std::unique_ptr<AccessibilityEventFilter> filter;
    if (!on)
        filter.reset();
    else if (!filter)
        filter = std::make_unique<AccessibilityEventFilter>(own_value_change);
}

void spoken_value_register()
{
    static const bool registered = [] {
        QAccessible::installFactory(spoken_value_interface);
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [](QWidget*, QWidget* now) { filter_set(speaks_own_value(now)); });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

SpokenSlider::SpokenSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    spoken_value_register();
}

SpokenScrollBar::SpokenScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    spoken_value_register();
}
