// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/look/scaled_style.h"

#include "ui/toolkit/look/field_colors.h"

#include <QApplication>
#include <QGroupBox>
#include <QPaintDevice>
#include <QPainter>
#include <QSlider>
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
    explicit ResolutionOnly(int dpi) : dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

  protected:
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

// The resolution the control's font metrics report when nothing scales them: the
// screen's, as the widget's font knows it.
int natural_dpi(const QWidget* widget)
{
    const QFontMetricsF metrics =
        widget ? QFontMetricsF(widget->fontMetrics()) : QFontMetricsF(QApplication::font());
    return static_cast<int>(std::lround(metrics.fontDpi()));
}

int arrow_dpi(const QWidget* widget, qreal scale)
{
    return static_cast<int>(std::lround(natural_dpi(widget) * scale));
}

// Whether option is one made by at_scale, to draw a control's arrows at the scale.
bool for_arrows(const QStyleOption* option, const QWidget* widget, qreal scale)
{
    return scale != 1.0 && option &&
           std::lround(option->fontMetrics.fontDpi()) == arrow_dpi(widget, scale);
}

// option as the base style should see it to draw arrows at scale: the same, but
// for the resolution its font metrics report.
template <typename Option> Option at_scale(const Option& option, const QWidget* widget, qreal scale)
{
    Option scaled(option);
    if (for_arrows(&option, widget, scale))
        return scaled;
    const ResolutionOnly device(arrow_dpi(widget, scale));
    scaled.fontMetrics = QFontMetrics(widget ? widget->font() : QApplication::font(), &device);
    return scaled;
}

// option with the resolution the control really has, for the sizes and places the
// base style works out from it: those are sized by the scale already.
template <typename Option> Option natural(const Option& option, const QWidget* widget)
{
    Option plain(option);
    plain.fontMetrics = widget ? widget->fontMetrics() : QFontMetrics(QApplication::font());
    return plain;
}

// use(plain), where plain is option as natural() gives it, of option's own type
// where that is one at_scale makes.
template <typename Option, typename Use>
auto with_natural(const Option& option, const QWidget* widget, Use use)
{
    if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(&option))
        return use(natural(*slider, widget));
    if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(&option))
        return use(natural(*spin, widget));
    return use(natural(option, widget));
}

bool is_arrow(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_IndicatorArrowUp || element == QStyle::PE_IndicatorArrowDown ||
           element == QStyle::PE_IndicatorArrowLeft || element == QStyle::PE_IndicatorArrowRight ||
           element == QStyle::PE_IndicatorSpinUp || element == QStyle::PE_IndicatorSpinDown ||
           element == QStyle::PE_IndicatorSpinPlus || element == QStyle::PE_IndicatorSpinMinus;
}

} // namespace

ScaledStyle::ScaledStyle(const QString& base, qreal scale)
    : QProxyStyle(base), base_(base), scale_(scale)
{
}

ScaledStyle* ScaledStyle::application_copy()
{
    const auto* const own = qobject_cast<const ScaledStyle*>(QApplication::style());
    return own ? new ScaledStyle(own->base_, own->scale_) : nullptr;
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    int size = 0;
    if (for_arrows(option, widget, scale_)) {
        // Asked while drawing arrows at the scale: the base style would size by the
        // option's resolution as well, and the scale would count twice.
        size = with_natural(*option, widget, [&](const QStyleOption& plain) {
            return QProxyStyle::pixelMetric(metric, &plain, widget);
        });
    } else {
        size = QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Some metrics use -1 for "none" or "no limit", which must stay what it is.
    if (size <= 0)
        return size;
    return static_cast<int>(std::lround(size * scale_));
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    if (option && painter && scale_ != 1.0 && is_arrow(element)) {
        const QStyleOption scaled = at_scale(*option, widget, scale_);
        QProxyStyle::drawPrimitive(element, &scaled, painter, widget);
        return;
    }
    if (option && painter && fusion_based() && element == PE_FrameGroupBox) {
        group_frame_draw(*option, *painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (option && painter && fusion_based() && element == PE_IndicatorRadioButton)
        radio_ring_draw(*option, *painter);
}

void ScaledStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!option || !painter || !(option->state & State_HasFocus))
        return;
    switch (element) {
    case CE_PushButton:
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
    if (!option || !painter) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* const slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const auto* const spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (scale_ != 1.0 && control == CC_ScrollBar && slider) {
        const QStyleOptionSlider scaled = at_scale(*slider, widget, scale_);
        QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
    } else if (scale_ != 1.0 && control == CC_SpinBox && spin) {
        const QStyleOptionSpinBox scaled = at_scale(*spin, widget, scale_);
        QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
    } else if (control == CC_Slider && slider && fusion_based()) {
        slider_draw(scale_ != 1.0 ? at_scale(*slider, widget, scale_) : *slider, *painter, widget);
    } else if (scale_ != 1.0 && control == CC_Slider && slider) {
        const QStyleOptionSlider scaled = at_scale(*slider, widget, scale_);
        QProxyStyle::drawComplexControl(control, &scaled, painter, widget);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    const bool marked = control == CC_ScrollBar || control == CC_SpinBox || control == CC_Slider;
    if (marked && (option->state & State_HasFocus))
        focus_mark(*option, option->rect, *painter);
}

int ScaledStyle::line_width() const
{
    return std::max(1, static_cast<int>(std::lround(scale_)));
}

bool ScaledStyle::fusion_based() const
{
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): the parts in drawing order
void ScaledStyle::slider_draw(const QStyleOptionSlider& slider, QPainter& painter,
                              const QWidget* widget) const
{
    QStyleOptionSlider bare(slider);
    bare.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(CC_Slider, &bare, &painter, widget);
    const bool before = slider.tickPosition & QSlider::TicksAbove;
    const bool after = slider.tickPosition & QSlider::TicksBelow;
    if (!(slider.subControls & SC_SliderTickmarks) || (!before && !after))
        return;
    // Where Fusion puts its ticks, but as wide as a line at the scale and in a colour
    // that shows on the window.
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const int length = proxy()->pixelMetric(PM_SliderLength, &slider, widget);
    const int reach = proxy()->pixelMetric(PM_SliderTickmarkOffset, &slider, widget);
    const int span = (horizontal ? slider.rect.width() : slider.rect.height()) - length;
    int interval = slider.tickInterval;
    if (interval <= 0) {
        interval = slider.singleStep;
        if (sliderPositionFromValue(slider.minimum, slider.maximum, interval, span) -
                sliderPositionFromValue(slider.minimum, slider.maximum, 0, span) <
            3)
            interval = slider.pageStep;
    }
    interval = std::max(interval, 1);
    const int width = line_width();
    const QColor color = outline_color(slider.palette);
    const QRect whole = slider.rect;
    for (qint64 v = slider.minimum; v <= slider.maximum; v += interval) {
        const int value = static_cast<int>(v);
        const int at = sliderPositionFromValue(slider.minimum, slider.maximum, value, span,
                                               slider.upsideDown) +
                       length / 2 - (width - 1) / 2;
        // The ends' ticks reach a pixel further, as Fusion draws them.
        const int gap = (value == slider.minimum || value == slider.maximum) ? 1 : 2;
        const int tick = std::max(reach - gap + 1, width);
        if (horizontal) {
            if (before)
                painter.fillRect(QRect(whole.left() + at, whole.top() + gap, width, tick), color);
            if (after)
                painter.fillRect(
                    QRect(whole.left() + at, whole.bottom() - gap - tick + 1, width, tick), color);
        } else {
            if (before)
                painter.fillRect(QRect(whole.left() + gap, whole.top() + at, tick, width), color);
            if (after)
                painter.fillRect(
                    QRect(whole.right() - gap - tick + 1, whole.top() + at, tick, width), color);
        }
    }
}

void ScaledStyle::group_frame_draw(const QStyleOption& option, QPainter& painter,
                                   const QWidget* widget) const
{
    // Where Fusion puts the line, every length times the scale: below the title. The
    // line is as thick as the scale and in a colour that shows on the window.
    const auto* const group = qobject_cast<const QGroupBox*>(widget);
    int top = static_cast<int>(std::lround(3 * scale_));
    if (!group || group->isCheckable() || !group->title().isEmpty())
        top += std::max(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, &option, widget),
                        option.fontMetrics.height());
    const QRect frame = option.rect.adjusted(0, top, 0, 0);
    const int width = line_width();
    const QColor color = outline_color(option.palette);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), width), color);
    painter.fillRect(QRect(frame.left(), frame.bottom() - width + 1, frame.width(), width), color);
    painter.fillRect(QRect(frame.left(), frame.top(), width, frame.height()), color);
    painter.fillRect(QRect(frame.right() - width + 1, frame.top(), width, frame.height()), color);
}

void ScaledStyle::radio_ring_draw(const QStyleOption& option, QPainter& painter) const
{
    // Fusion rings an option with a one-pixel line, pale at that, while the dot inside
    // grows with the scale: drawn again over it, as thick as a line at the scale.
    // The line's edges on pixel edges, so that at its thinnest its pixels on the
    // sides are whole, not two halves smoothed into grey.
    const qreal width = line_width();
    const QRectF ring = QRectF(option.rect.adjusted(1, 1, -1, -1))
                            .adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline_color(option.palette), width));
    painter.drawEllipse(ring);
    painter.restore();
}

void ScaledStyle::focus_mark(const QStyleOption& option, const QRect& around,
                             QPainter& painter) const
{
    // The selection colour where it shows on the window, else the window's text.
    const QColor window = option.palette.color(QPalette::Window);
    const QColor highlight = option.palette.color(QPalette::Highlight);
    const QColor color = contrast_ratio(highlight, window) >= 3.0
                             ? highlight
                             : option.palette.color(QPalette::WindowText);
    const int width = line_width();
    const QRect inside = around.intersected(option.rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::NoPen);
    // Four bars of the full width, inside the control's own rectangle.
    painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), width), color);
    painter.fillRect(QRect(inside.left(), inside.bottom() - width + 1, inside.width(), width),
                     color);
    painter.fillRect(QRect(inside.left(), inside.top(), width, inside.height()), color);
    painter.fillRect(QRect(inside.right() - width + 1, inside.top(), width, inside.height()),
                     color);
    painter.restore();
}
