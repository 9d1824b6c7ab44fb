// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "scaled_style.h"

#include "field_colors.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// A stand-in paint device with nothing but a resolution: font metrics made for it
// tell the base style a resolution that many times higher, and the glyphs it sizes
// by resolution (arrows, chiefly) grow with the windows.
class ResolutionOnly : public QPaintDevice
{
  public:
    // Keeps only the resolution; every other measure the device reports is fixed in metric().
    explicit ResolutionOnly(int dpi) : dpi_(dpi) {}
    // Nothing is ever painted on this device: it exists only so that font metrics can be made for
    // its resolution.
    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
    // The four resolution queries all get dpi_, so horizontal and vertical, logical and physical
    // agree; the ratio and size queries report 1, or the matching scaled ratio.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }

  private:
    const int dpi_;
};

// option as the base style should see it at scale: the same, but for the
// resolution its font metrics report.
template <typename Option> Option at_scale(const Option& option, const QWidget* widget, qreal scale)
{
    Option scaled(option);
    // The control's own font resolution times the scale: at 96 dpi and scale 1.5 the base style
    // sees 144 dpi and sizes its arrow glyphs half as large again.
    const int dpi = static_cast<int>(std::lround(option.fontMetrics.fontDpi() * scale));
    const ResolutionOnly device(dpi);
    // The widget's font, or the application's when there is no widget, measured at the device's
    // raised resolution.
    scaled.fontMetrics = QFontMetrics(widget ? widget->font() : QApplication::font(), &device);
    return scaled;
}

// The eight arrow and spin glyphs that drawPrimitive redraws from an option with raised
// resolution.
bool is_arrow(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_IndicatorArrowUp || element == QStyle::PE_IndicatorArrowDown ||
           element == QStyle::PE_IndicatorArrowLeft || element == QStyle::PE_IndicatorArrowRight ||
           element == QStyle::PE_IndicatorSpinUp || element == QStyle::PE_IndicatorSpinDown ||
           element == QStyle::PE_IndicatorSpinPlus || element == QStyle::PE_IndicatorSpinMinus;
}

} // namespace

// base_ is kept beside the proxy so that application_copy can build another style on the same key.
ScaledStyle::ScaledStyle(const QString& base, qreal scale)
    : QProxyStyle(base), base_(base), scale_(scale)
{
}

ScaledStyle* ScaledStyle::application_copy()
{
    const auto* const own = qobject_cast<const ScaledStyle*>(QApplication::style());
    // The caller owns the new style; null when the application style is something else.
    return own ? new ScaledStyle(own->base_, own->scale_) : nullptr;
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    // Asked of the base style as is; only the answer is scaled.
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    // Some metrics use -1 for "none" or "no limit", which must stay what it is.
    if (size <= 0)
        return size;
    // Rounded to the nearest pixel: a 16-pixel indicator at scale 1.5 becomes 24.
    return static_cast<int>(std::lround(size * scale_));
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    // At scale 1 the option would come out unchanged, so the copy is skipped.
    if (option && scale_ != 1.0 && is_arrow(element)) {
        const QStyleOption scaled = at_scale(*option, widget, scale_);
        QProxyStyle::drawPrimitive(element, &scaled, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ScaledStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // Drawn first, so the focus mark lands on top of the base style's picture.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!option || !painter || !(option->state & State_HasFocus))
        return;
    switch (element) {
    case CE_PushButton:
        // Each mark goes round the focus rectangle the style gives for that kind of control.
        focus_mark(*option, subElementRect(SE_PushButtonFocusRect, option, widget), *painter);
        break;
    case CE_RadioButton:
        focus_mark(*option, subElementRect(SE_RadioButtonFocusRect, option, widget), *painter);
        break;
    case CE_CheckBox:
        focus_mark(*option, subElementRect(SE_CheckBoxFocusRect, option, widget), *painter);
        break;
    default:
        break;
    }
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    // The same three controls get their arrows scaled and, when focused, a mark round their whole
    // rectangle.
    const bool arrows = control == CC_ScrollBar || control == CC_SpinBox || control == CC_Slider;
    if (option && scale_ != 1.0 && arrows) {
        // Cast to the concrete option type first: at_scale copies by type, and a copy as
        // QStyleOptionComplex would lose the slider's or spin box's own fields.
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const QStyleOptionSlider scaled = at_scale(*slider, widget, scale_);
            QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
        } else if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
            const QStyleOptionSpinBox scaled = at_scale(*spin, widget, scale_);
            QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
        } else {
            // An option of another type is drawn at the unscaled resolution.
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    if (option && painter && arrows && (option->state & State_HasFocus))
        focus_mark(*option, option->rect, *painter);
}

void ScaledStyle::focus_mark(const QStyleOption& option, const QRect& around,
                             QPainter& painter) const
{
    // The selection colour where it shows on the window, else the window's text.
    const QColor window = option.palette.color(QPalette::Window);
    const QColor highlight = option.palette.color(QPalette::Highlight);
    // 3:1 is the contrast field_colors uses for what must be seen.
    const QColor color = contrast_ratio(highlight, window) >= 3.0
                             ? highlight
                             : option.palette.color(QPalette::WindowText);
    // The scale rounded, never below one pixel: scale 1.5 gives 2, scale 0.4 gives 1.
    const int width = std::max(1, static_cast<int>(std::lround(scale_)));
    // Clipped to the control so the bars never paint outside it.
    const QRect inside = around.intersected(option.rect);
    // The painter's state is saved and restored so the hints and pen set here do not reach later
    // drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::NoPen);
    // Four bars of the full width, inside the control's own rectangle.
    painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), width), color);
    // QRect's bottom() is its last row, so with top 0, height 20 and width 2 this bar covers rows
    // 18 and 19.
    painter.fillRect(QRect(inside.left(), inside.bottom() - width + 1, inside.width(), width),
                     color);
    painter.fillRect(QRect(inside.left(), inside.top(), width, inside.height()), color);
    // Likewise right() is the last column, so this bar ends on the rectangle's right edge.
    painter.fillRect(QRect(inside.right() - width + 1, inside.top(), width, inside.height()),
                     color);
    painter.restore();
}
