// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/look/arrow_spinner.h"

#include "ui/toolkit/look/scaled_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionComplex>

namespace
{

// Gives the arrows the whole control: the upper half steps up, the lower half
// steps down, and the spin box's own edit field has no room left at all.
class ArrowsOnlyStyle : public QProxyStyle
{
  public:
    // base: the style to draw with, null for the application's kind of style.
    explicit ArrowsOnlyStyle(QStyle* base) : QProxyStyle(base) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        if (control != CC_SpinBox)
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect whole = option->rect;
        const int upper = whole.height() / 2;
        switch (sub) {
        case SC_SpinBoxUp:
            return QRect(whole.left(), whole.top(), whole.width(), upper);
        case SC_SpinBoxDown:
            return QRect(whole.left(), whole.top() + upper, whole.width(), whole.height() - upper);
        case SC_SpinBoxEditField:
            return QRect(whole.topLeft(), QSize(0, 0));
        default:
            return whole;
        }
    }
};

} // namespace

ArrowSpinner::ArrowSpinner(QWidget* parent) : QSpinBox(parent)
{
    // Over a copy of the application's style, so the arrows grow with the windows.
    auto* const style = new ArrowsOnlyStyle(ScaledStyle::application_copy());
    style->setParent(this);
    setStyle(style);
    setButtonSymbols(UpDownArrows);
    setFrame(false);
    // The hidden field still carries the value as text for screen readers, but
    // typing into it is not a way to change the value.
    lineEdit()->setReadOnly(true);
}

void ArrowSpinner::bind(QLabel* label)
{
    label->setNum(value());
    connect(this, &QSpinBox::valueChanged, label, [label](int v) { label->setNum(v); });
}
