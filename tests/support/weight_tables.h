// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_settings.h"

#include <cstddef>

// An ordinary die's tables, as the standard settings set them: digits 1 to 6, the
// standard colour alone.
inline constexpr vexel::face_table six_sided{0, 50, 50, 50, 50, 50, 50, 0, 0, 0};
inline constexpr vexel::color_table standard_colour{50, 0, 0, 0, 0, 0, 0, 0};

// A weight table whose only weight is on entry k: every draw from it lands on k,
// whatever number the random source gives, so a test decides what a die shows.
template <class Table> Table weight_only_on(int k)
{
    Table table{};
    table.at(static_cast<std::size_t>(k)) = vexel::weight_max;
    return table;
}

inline vexel::face_table face_only(int digit)
{
    return weight_only_on<vexel::face_table>(digit);
}

inline vexel::color_table color_only(int color)
{
    return weight_only_on<vexel::color_table>(color);
}
