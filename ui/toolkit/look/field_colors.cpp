// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/look/field_colors.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

// A greyed-out text may be faint, but no fainter than this.
constexpr qreal faint_min = 1.5;
// A frame edge closer to its field than this does not show.
constexpr qreal edge_min = 1.4;

qreal channel(qreal value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

qreal luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

QColor strongest_on(const QColor& field)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast_ratio(black, field) >= contrast_ratio(white, field) ? black : white;
}

QColor blend(const QColor& first, const QColor& second)
{
    const QColor a = first.toRgb();
    const QColor b = second.toRgb();
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The first of roles that shows against field, or black or white.
QColor edge(const QPalette& palette, QPalette::ColorGroup group,
            std::initializer_list<QPalette::ColorRole> roles, const QColor& field)
{
    for (const QPalette::ColorRole role : roles) {
        const QColor color = palette.color(group, role);
        if (contrast_ratio(color, field) >= edge_min)
            return color;
    }
    return strongest_on(field);
}

// The colour t of the way from first to second.
QColor mixed(const QColor& first, const QColor& second, qreal t)
{
    return QColor::fromRgbF(static_cast<float>(first.redF() * (1 - t) + second.redF() * t),
                            static_cast<float>(first.greenF() * (1 - t) + second.greenF() * t),
                            static_cast<float>(first.blueF() * (1 - t) + second.blueF() * t));
}

// The first colour from first towards second, in tenths from start, that shows on
// the window at 3:1 or more (a little more, for rounding); second if none does.
QColor first_readable(const QColor& window, const QColor& first, const QColor& second, int start)
{
    for (int part = start; part < 10; ++part) {
        const QColor color = mixed(first, second, part / 10.0);
        if (contrast_ratio(color, window) >= 3.2)
            return color;
    }
    return second;
}

} // namespace

qreal contrast_ratio(const QColor& first, const QColor& second)
{
    const qreal a = luminance(first);
    const qreal b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readable_text(const QColor& text, const QColor& field)
{
    // The weakest pair the dice have always shown: black digits on the pure blue,
    // 2.44:1. A text that reads worse than that gives way; qt6ct's "waves" writes
    // light grey, 2.17:1 on white and 2.02:1 on yellow.
    static const qreal readable_min = contrast_ratio(Qt::black, QColor(0, 0, 255));
    return contrast_ratio(text, field) >= readable_min ? text : strongest_on(field);
}

QPalette field_palette(QPalette palette, const QColor& field)
{
    // The active text is worked out first: the disabled one falls back on it.
    const QColor text = readable_text(palette.color(QPalette::Active, QPalette::WindowText), field);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QColor shown = palette.color(group, QPalette::WindowText);
        if (group == QPalette::Disabled)
            shown = contrast_ratio(shown, field) >= faint_min ? shown : blend(text, field);
        else
            shown = readable_text(shown, field);
        // A sunken frame: the dark edge at the top and left, the light one below.
        const QColor light =
            edge(palette, group, {QPalette::Light, QPalette::Midlight, QPalette::Mid}, field);
        const QColor dark = edge(palette, group, {QPalette::Dark, QPalette::Shadow}, field);
        palette.setColor(group, QPalette::Window, field);
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Light, light);
        palette.setColor(group, QPalette::Dark, dark);
    }
    return palette;
}

QColor outline_color(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return first_readable(window, window, palette.color(QPalette::WindowText), 5);
}

QColor mark_color(const QPalette& palette)
{
    return first_readable(palette.color(QPalette::Window), palette.color(QPalette::Highlight),
                          palette.color(QPalette::WindowText), 0);
}
