// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "dice_roll.h"

#include <algorithm>

namespace vexel
{

namespace
{

// The scan always runs to the end: the last entry whose predecessor lies below r
// wins, which is also what gives the all-zero table its defined result (the last
// face or colour).
template <std::size_t N> int pick(const std::array<std::int16_t, N>& cum, std::int16_t r)
{
    int chosen = 0;
    for (std::size_t j = 1; j < N; ++j)
        if (cum[j - 1] < r)
            chosen = static_cast<int>(j);
    return chosen;
}

constexpr std::array<std::string_view, face_count> digits = {"0", "1", "2", "3", "4",
                                                             "5", "6", "7", "8", "9"};

} // namespace

void dice_roll(const dice_state& state, random_source& source, dice_display& display)
{
    // A record that breaks the dice-count limit must not make the roll address a die
    // that does not exist.
    const int count = std::min<int>(state.dice_count, dice_max);
    for (int d = 1; d <= count; ++d) {
        const auto& face_cumulative = state.face_cumulative[die_index(d)];
        const auto& color_cumulative = state.color_cumulative[die_index(d)];
        const int face = pick(face_cumulative, random_range(source, 1, face_cumulative.back()));
        display.set_die_text(d, digits[face]);
        const int color = pick(color_cumulative, random_range(source, 1, color_cumulative.back()));
        display.set_die_color(d, state.palette[color]);
    }
}

} // namespace vexel
