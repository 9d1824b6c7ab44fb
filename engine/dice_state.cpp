// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "dice_state.h"

#include <algorithm>

namespace vexel
{

void palette_fill(dice_state& state, rgb window_background)
{
    state.palette[0] = window_background;
    std::copy(fixed_colors.begin(), fixed_colors.end(), state.palette.begin() + 1);
}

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
    face_cumulative_make(state);
    color_cumulative_make(state);
    return state;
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

template <std::size_t N>
void cumulate(const std::array<std::int16_t, N>& weights, std::array<std::int16_t, N>& cum)
{
    cum[0] = weights[0];
    for (std::size_t i = 1; i < N; ++i)
        cum[i] = static_cast<std::int16_t>(weights[i] + cum[i - 1]);
}

template <std::size_t N> bool table_valid(const std::array<std::int16_t, N>& weights)
{
    const bool in_range = std::all_of(weights.begin(), weights.end(),
                                      [](std::int16_t w) { return weight_in_range(w); });
    const bool any_set =
        std::any_of(weights.begin(), weights.end(), [](std::int16_t w) { return w != 0; });
    return in_range && any_set;
}

} // namespace

void face_cumulative_make(dice_state& state)
{
    for (int d = 1; d <= dice_max; ++d)
        cumulate(state.face_weights[die_index(d)], state.face_cumulative[die_index(d)]);
}

void color_cumulative_make(dice_state& state)
{
    for (int d = 1; d <= dice_max; ++d)
        cumulate(state.color_weights[die_index(d)], state.color_cumulative[die_index(d)]);
}

bool dice_state_valid(const dice_state& state)
{
    if (state.dice_count < 1 || state.dice_count > dice_max)
        return false;
    return std::all_of(state.face_weights.begin(), state.face_weights.end(),
                       [](const face_table& t) { return table_valid(t); }) &&
           std::all_of(state.color_weights.begin(), state.color_weights.end(),
                       [](const color_table& t) { return table_valid(t); });
}

} // namespace vexel
