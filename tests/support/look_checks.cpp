// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/support/look_checks.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{

// This undoes the sRGB transfer curve, mapping a channel of 0 to 255 to linear light. For example,
// channel 10 gives 0.0392, which is under 0.04045 and becomes 0.00304; channel 255 gives 1.
qreal linear(int channel)
{
    const qreal value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

qreal luminance(const QColor& color)
{
    // toRgb first, so a colour given in another spec still yields RGB channels; alpha plays no
    // part. White gives 1 and black 0.
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

QRect within(const QImage& image, QRect area)
{
    // Any non-empty area is clipped to the image so the pixel loops stay in bounds; an area wholly
    // outside becomes empty and the loops run zero times.
    return area.isEmpty() ? image.rect() : area.intersected(image.rect());
}

} // namespace

qreal contrast(const QColor& first, const QColor& second)
{
    const qreal a = luminance(first);
    const qreal b = luminance(second);
    // Taking max over min makes the argument order irrelevant. Black and white give (1 + 0.05) /
    // (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor commonest_color(const QImage& image, QRect area)
{
    area = within(image, area);
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb commonest = 0;
    int most = -1;
    // Strict > keeps the first of equal counts met, and QHash order is unspecified, so a tie may
    // go either way. An empty area leaves commonest at 0, which fromRgb turns into opaque black.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor::fromRgb(commonest);
}

qreal strongest_contrast(const QImage& image, const QColor& field, QRect area)
{
    area = within(image, area);
    // Starting at 1, the lowest possible contrast, makes an empty area, or one that matches field,
    // return 1.
    qreal strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), field));
    return strongest;
}

int pixels_changed(const QImage& before, const QImage& after, qreal ratio)
{
    // Different sizes return -1, which cannot be mistaken for a count. Each comparison adds 1 per
    // pixel at least ratio apart, so a ratio of 1 counts every pixel.
    if (before.size() != after.size())
        return -1;
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= ratio;
    return changed;
}

namespace
{

// A palette from a qt6ct colour scheme file's lists, one colour per role in the
// order of QPalette::ColorRole, as qt6ct reads them; its inactive colours are its
// active ones in both schemes here.
QPalette scheme(const QStringList& active, const QStringList& disabled)
{
    QPalette palette;
    // The loop runs over active's length and reads disabled at the same index, so both lists must
    // be equally long. The entry at NoRole's position is set in no colour group.
    for (int role = 0; role < active.size(); ++role) {
        const auto which = static_cast<QPalette::ColorRole>(role);
        if (which == QPalette::NoRole)
            continue;
        // fromString also takes eight-digit entries with alpha first, as the last entry of each
        // list uses.
        const QColor shown = QColor::fromString(active[role]);
        palette.setColor(QPalette::Active, which, shown);
        palette.setColor(QPalette::Inactive, which, shown);
        palette.setColor(QPalette::Disabled, which, QColor::fromString(disabled[role]));
    }
    return palette;
}

} // namespace

// Active colours come first and disabled ones second. Here the disabled list differs only in
// WindowText, Text, ButtonText and HighlightedText, which turn grey.
QPalette darker_scheme()
{
    // /usr/share/qt6ct/colors/darker.conf
    return scheme({"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                   "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                   "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"},
                  {"#808080", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#808080",
                   "#ffffff", "#808080", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#808080",
                   "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"});
}

// Besides greying the text roles when disabled, waves also darkens Base, Window and Highlight.
QPalette waves_scheme()
{
    // /usr/share/qt6ct/colors/waves.conf
    return scheme({"#b0b0b0", "#010b2c", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#b0b0b0",
                   "#b0b0b0", "#b0b0b0", "#010b2c", "#010b2c", "#b0b0b0", "#302f2e", "#b0b0b0",
                   "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#0a0a0a", "#ffffff", "#80b0b0b0"},
                  {"#808080", "#010b2c", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#808080",
                   "#808080", "#808080", "#00071d", "#00071d", "#b0b0b0", "#00071d", "#808080",
                   "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#0a0a0a", "#ffffff", "#80b0b0b0"});
}
