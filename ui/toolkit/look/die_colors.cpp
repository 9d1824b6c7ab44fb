// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/look/die_colors.h"

#include "engine/dice_settings.h"

#include <QPalette>
#include <array>

namespace
{

// Colours 1..7: red, yellow, green, cyan, blue, magenta and white.
constexpr std::array<QRgb, vexel::color_count - 1> fixed_colors = {
    0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF};

} // namespace

QColor die_color(int index, const QPalette& window_palette)
{
    // The active group's, so that a die keeps its look while another window disables
    // the main window, whose disabled background some schemes set apart.
    if (index == 0)
        return window_palette.color(QPalette::Active, QPalette::Window);
    return QColor::fromRgb(fixed_colors.at(static_cast<std::size_t>(index - 1)));
}
