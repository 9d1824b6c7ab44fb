// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "dice_state.h"

#include <algorithm>

namespace vexel
{

// Slot 0 takes the window's background. Slots 1..7 take fixed_colors in order, which has exactly
// color_count - 1 entries.
void palette_fill(dice_state& state, rgb window_background)
{
    state.palette[0] = window_background;
    std::copy(fixed_colors.begin(), fixed_colors.end(), state.palette.begin() + 1);
}

// Fills all three dice whatever dice_count is, and leaves the running totals untouched, so
// face_cumulative_make and color_cumulative_make must follow before a roll uses the tables.
void initial_weights_set(dice_state& state)
{
    for (auto& table : state.face_weights)
        for (int f = 0; f < face_count; ++f)
            table[f] = standard_face_weight(f);
    for (auto& table : state.color_weights)
        for (int c = 0; c < color_count; ++c)
            table[c] = standard_color_weight(c);
}

dice_state startup_state(rgb window_background)
{
    dice_state state;
    state.dice_count = standard_dice_count;
    palette_fill(state, window_background);
    initial_weights_set(state);
    // The running totals are built last because cumulate reads the weights set just above.
    face_cumulative_make(state);
    color_cumulative_make(state);
    return state;
}

bool dice_count_in_range(int dice_count)
{
    return dice_count >= 1 && dice_count <= dice_max;
}

bool interval_in_range(int interval_ms)
{
    return interval_ms >= interval_min_ms && interval_ms <= interval_max_ms;
}

bool weight_in_range(int weight)
{
    return weight >= 0 && weight <= weight_max;
}

bool weights_all_zero(std::span<const std::int16_t> weights)
{
    return std::all_of(weights.begin(), weights.end(), [](std::int16_t w) { return w == 0; });
}

namespace
{

// Rebuilds every die's running totals from its weights, whatever the dice count.
template <std::size_t N>
void cumulate(const std::array<std::array<std::int16_t, N>, dice_max>& weights,
              std::array<std::array<std::int16_t, N>, dice_max>& cumulative)
{
    // Running totals are held as int16_t; ten weights of at most 100 sum to 1000. Weights {0, 50,
    // 50, 0, ...} give {0, 50, 100, 100, ...}, and the last entry is the total the roll draws up
    // to.
    for (std::size_t d = 0; d < dice_max; ++d) {
        cumulative[d][0] = weights[d][0];
        for (std::size_t i = 1; i < N; ++i)
            cumulative[d][i] = static_cast<std::int16_t>(weights[d][i] + cumulative[d][i - 1]);
    }
}

} // namespace

void face_cumulative_make(dice_state& state)
{
    cumulate(state.face_weights, state.face_cumulative);
}

void color_cumulative_make(dice_state& state)
{
    cumulate(state.color_weights, state.color_cumulative);
}

} // namespace vexel
