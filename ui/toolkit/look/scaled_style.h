// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

// The application's style with every size it gives, frames, indicators, slider
// handles, scroll-bar arrows, icons and margins, times the display scale, so that
// a scaled window is the same picture, only larger: the arrow glyphs too, which
// the base style sizes by the screen's dots per inch alone, and, over Fusion, the
// slider ticks, group-box lines and option rings it draws one pixel wide at every
// size. Those lines also take a colour that shows on the window, light or dark.
//
// At every scale it also marks the control that has the keyboard plainly (buttons,
// options, sliders, scroll bars, the spinner), whether the keyboard got there by
// Tab or the window put it there, in a colour that shows on the window.
// clazy:excludeall=ctor-missing-parent-argument (QApplication::setStyle owns a style)
class ScaledStyle : public QProxyStyle
{
    Q_OBJECT

  public:
    // base: the key of the style to enlarge, as QStyleFactory knows it.
    ScaledStyle(const QString& base, qreal scale);

    // A new style like the application's, for a widget that must keep a style of
    // its own on top of it; null when the application's style is not a ScaledStyle.
    static ScaledStyle* application_copy();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

  private:
    // The width of a line at the scale, in whole pixels: focus marks, ticks.
    int line_width() const;
    bool fusion_based() const;
    // A slider whose tick marks are as wide as a line at the scale, in a colour that
    // shows on the window.
    void slider_draw(const QStyleOptionSlider& slider, QPainter& painter,
                     const QWidget* widget) const;
    // A group box's frame whose line is as thick as the scale, where Fusion puts it, in
    // a colour that shows on the window.
    void group_frame_draw(const QStyleOption& option, QPainter& painter,
                          const QWidget* widget) const;
    // An option's ring as thick as a line at the scale, over Fusion's thin one.
    void radio_ring_draw(const QStyleOption& option, QPainter& painter) const;
    void focus_mark(const QStyleOption& option, const QRect& around, QPainter& painter) const;

    const QString base_;
    const qreal scale_;
};
