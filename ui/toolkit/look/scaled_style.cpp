// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "scaled_style.h"

#include "field_colors.h"

#include <QApplication>
#include <QGroupBox>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QSlider>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <memory>
#include <qdrawutil.h>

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
    if (option && painter && scale_ != 1.0) {
        if (is_arrow(element)) {
            const QStyleOption scaled = at_scale(*option, widget, scale_);
            QProxyStyle::drawPrimitive(element, &scaled, painter, widget);
            return;
        }
        if (element == PE_FrameGroupBox && fusion_based()) {
            group_frame_draw(*option, *painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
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
    } else if (scale_ != 1.0 && control == CC_Slider && slider) {
        slider_draw(at_scale(*slider, widget, scale_), *painter, widget);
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

void ScaledStyle::slider_draw(const QStyleOptionSlider& slider, QPainter& painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(CC_Slider, &slider, &painter, widget);
    const bool horizontal = slider.orientation == Qt::Horizontal;
    const bool before = slider.tickPosition & QSlider::TicksAbove;
    const bool after = slider.tickPosition & QSlider::TicksBelow;
    if (!(slider.subControls & SC_SliderTickmarks) || (!before && !after))
        return;
    // The base style draws each tick one pixel wide where the scale puts it, in the
    // colour the groove left it. Drawn again beside itself, clipped to the bands
    // beside the handle that only the ticks take, it is as wide as a line.
    const QRect handle = subControlRect(CC_Slider, &slider, SC_SliderHandle, widget);
    const QRect whole = slider.rect;
    QRegion bands;
    if (horizontal) {
        if (before)
            bands += QRect(whole.left(), whole.top(), whole.width(), handle.top() - whole.top());
        if (after)
            bands += QRect(whole.left(), handle.bottom() + 1, whole.width(),
                           whole.bottom() - handle.bottom());
    } else {
        if (before)
            bands += QRect(whole.left(), whole.top(), handle.left() - whole.left(), whole.height());
        if (after)
            bands += QRect(handle.right() + 1, whole.top(), whole.right() - handle.right(),
                           whole.height());
    }
    for (int i = 0; i < line_width(); ++i) {
        const int shift = i - (line_width() - 1) / 2;
        if (shift == 0)
            continue;
        painter.save();
        painter.setClipRegion(bands, Qt::IntersectClip);
        painter.translate(horizontal ? shift : 0, horizontal ? 0 : shift);
        QProxyStyle::drawComplexControl(CC_Slider, &slider, &painter, widget);
        painter.restore();
    }
}

void ScaledStyle::group_frame_draw(const QStyleOption& option, QPainter& painter,
                                   const QWidget* widget) const
{
    // Fusion's frame picture, a line with rounded corners and a faint shade inside,
    // with each pixel repeated as many times as a line is wide at the scale: its
    // line stays crisp and as dark as at 1.
    const int factor = line_width();
    const QString key = QStringLiteral("vexel-group-frame-%1").arg(factor);
    QPixmap frame_picture;
    if (!QPixmapCache::find(key, &frame_picture)) {
        const QPixmap original(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        if (original.isNull()) {
            QProxyStyle::drawPrimitive(PE_FrameGroupBox, &option, &painter, widget);
            return;
        }
        frame_picture = original.scaled(original.size() * factor, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation);
        QPixmapCache::insert(key, frame_picture);
    }
    // Where Fusion puts the line, every length times the scale: below the title.
    const auto* const group = qobject_cast<const QGroupBox*>(widget);
    int top = static_cast<int>(std::lround(3 * scale_));
    if (!group || group->isCheckable() || !group->title().isEmpty())
        top += std::max(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, &option, widget),
                        option.fontMetrics.height());
    const int corner = 6 * factor;
    qDrawBorderPixmap(&painter, option.rect.adjusted(0, top, 0, 0),
                      QMargins(corner, corner, corner, corner), frame_picture);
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
