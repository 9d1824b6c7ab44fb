// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "die_colors.h"

#include "dice_settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPalette>
#include <array>
#include <string_view>

namespace
{

// Colours 1..7: red, yellow, green, cyan, blue, magenta and white.
constexpr std::array<QRgb, vexel::color_count - 1> fixed_colors = {
    0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF};

// The engine's colour names once more, where lupdate finds them for translation; the
// compiler holds this list to the engine's.
constexpr std::array<std::string_view, vexel::color_count> color_name_sources = {
    QT_TRANSLATE_NOOP("color_names", "標準色"), QT_TRANSLATE_NOOP("color_names", "赤"),
    QT_TRANSLATE_NOOP("color_names", "黄"),     QT_TRANSLATE_NOOP("color_names", "緑"),
    QT_TRANSLATE_NOOP("color_names", "水色"),   QT_TRANSLATE_NOOP("color_names", "青"),
    QT_TRANSLATE_NOOP("color_names", "赤紫"),   QT_TRANSLATE_NOOP("color_names", "白")};
static_assert(color_name_sources == vexel::color_names,
              "every colour name of the engine is listed here for translation, in its order");

} // namespace

QColor die_color(int index, const QPalette& window_palette)
{
    // The active group's, so that a die keeps its look while another window disables
    // the main window, whose disabled background some schemes set apart.
    if (index == 0)
        return window_palette.color(QPalette::Active, QPalette::Window);
    return QColor::fromRgb(fixed_colors.at(static_cast<std::size_t>(index - 1)));
}

QString color_name(int index)
{
    const std::string_view name = vexel::color_names.at(static_cast<std::size_t>(index));
    const QByteArray source(name.data(), static_cast<qsizetype>(name.size()));
    return QCoreApplication::translate("color_names", source.constData());
}
