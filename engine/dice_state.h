// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// The engine is the program without its windows: one dice_state record, the
// weighted draw that rolls it, and the parameter file that saves and loads it.
// Windows read and write the record; nothing here knows a widget exists, so the
// whole engine builds and is tested with the standard library alone.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vexel
{

inline constexpr int dice_max = 3;
inline constexpr int face_count = 10;
inline constexpr int color_count = 8;
inline constexpr int weight_max = 100;

// 24-bit colour as 0xRRGGBB.
using rgb = std::uint32_t;

using face_table = std::array<std::int16_t, face_count>;
using color_table = std::array<std::int16_t, color_count>;

// Tables are indexed [die - 1][face or colour]; dice are numbered 1..3 everywhere
// else, so use die_index() rather than spelling out the offset.
struct dice_state {
    std::int16_t dice_count = 3;
    std::array<rgb, color_count> palette{};
    std::array<face_table, dice_max> face_weights{};
    std::array<color_table, dice_max> color_weights{};
    std::array<face_table, dice_max> face_cumulative{};
    std::array<color_table, dice_max> color_cumulative{};

    friend bool operator==(const dice_state&, const dice_state&) = default;
};

constexpr std::size_t die_index(int die)
{
    return static_cast<std::size_t>(die - 1);
}

// The standard pattern: an ordinary six-sided die on colour 0.
constexpr std::int16_t standard_face_weight(int face)
{
    return face >= 1 && face <= 6 ? 50 : 0;
}
constexpr std::int16_t standard_color_weight(int color)
{
    return color == 0 ? 50 : 0;
}
inline constexpr std::int16_t standard_dice_count = 3;
inline constexpr int standard_interval_ms = 50;

inline constexpr int interval_min_ms = 50;
inline constexpr int interval_max_ms = 1000;
inline constexpr int interval_step_ms = 50;

// Colours 1..7 of the palette; colour 0 is the main window's own background.
inline constexpr std::array<rgb, color_count - 1> fixed_colors = {
    0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF};

// What the program calls each palette colour (UTF-8), in the settings dialog and
// when the result is announced: 0 is the standard colour, the window's own. These
// are the Japanese names; the windows translate them (color_name() in
// ui/settings_dialog/weight_kind.cpp).
inline constexpr std::array<std::string_view, color_count> color_names = {
    "標準色", "赤", "黄", "緑", "水色", "青", "赤紫", "白"};

void palette_fill(dice_state& state, rgb window_background);
void initial_weights_set(dice_state& state);

// The state the program starts with: the standard dice count and pattern for every
// die, the palette around the window's background, and tables built to match.
dice_state startup_state(rgb window_background);

// The limits the rest of the program relies on, in one place: the settings dialog
// keeps to them and a loaded file must.
//
// A dice count the roll, the layout and the settings dialog know: 1..dice_max.
bool dice_count_in_range(int dice_count);
// A roll interval the settings dialog offers: interval_min_ms..interval_max_ms.
bool interval_in_range(int interval_ms);
// A weight the settings dialog can show and the roll can draw from: 0..weight_max.
bool weight_in_range(int weight);
// True when every weight of a table is 0. Such a table gives the roll nothing to draw
// from (it would show the last face or colour every time), so the settings dialog
// never leaves one and a loaded file may not bring one. With weights in range, a
// table that is not all zero also has a total of 1..1000 (faces) or 1..800 (colours).
bool weights_all_zero(std::span<const std::int16_t> weights);

void face_cumulative_make(dice_state& state);
void color_cumulative_make(dice_state& state);

} // namespace vexel
