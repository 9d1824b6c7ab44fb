// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/dice_settings.h"

#include <algorithm>

namespace vexel
{

// This check also guards die numbers in the weight setters: die 0 or 4 fails here before
// die_index() could address a table outside the array.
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

// A usable table has every weight in 0..weight_max and at least one above zero, so its total is at
// least 1. {0, 100, 0, ...} passes; an all-zero table, or one holding 101 or -1, fails.
bool weights_usable(std::span<const std::int16_t> weights)
{
    return std::all_of(weights.begin(), weights.end(), weight_in_range) &&
           !weights_all_zero(weights);
}

namespace
{

template <std::size_t N> std::array<std::int16_t, N> standard_table(std::int16_t (*weight)(int))
{
    std::array<std::int16_t, N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = weight(static_cast<int>(i));
    return table;
}

} // namespace

// The member initializers give the standard count and interval. The loop sets the standard tables
// for every die, those above the count included, through weights_set, so their running totals,
// lookup and threshold are built rather than left at zero.
dice_settings::dice_settings()
{
    for (int die = 1; die <= dice_max; ++die) {
        dice_[die_index(die)].faces.weights_set(standard_table<face_count>(standard_face_weight));
        dice_[die_index(die)].colors.weights_set(
            standard_table<color_count>(standard_color_weight));
    }
}

std::optional<dice_settings> dice_settings::make(int dice_count, int interval_ms,
                                                 const std::array<face_table, dice_max>& faces,
                                                 const std::array<color_table, dice_max>& colors)
{
    dice_settings settings;
    // Each setter runs only while every earlier one succeeded. Any failure returns nothing rather
    // than a half-set value.
    bool kept = settings.dice_count_set(dice_count) && settings.interval_set(interval_ms);
    for (int die = 1; kept && die <= dice_max; ++die)
        kept = settings.face_weights_set(die, faces[die_index(die)]) &&
               settings.color_weights_set(die, colors[die_index(die)]);
    if (!kept)
        return std::nullopt;
    return settings;
}

bool dice_settings::dice_count_set(int dice_count)
{
    if (!dice_count_in_range(dice_count))
        return false;
    dice_count_ = dice_count;
    return true;
}

bool dice_settings::interval_set(int interval_ms)
{
    if (!interval_in_range(interval_ms))
        return false;
    interval_ms_ = interval_ms;
    return true;
}

namespace
{

template <std::size_t N>
bool table_set(weighted_table<N>& table, const std::array<std::int16_t, N>& weights)
{
    // The check comes before any write, so a rejected table leaves the die's old weights and
    // totals in place.
    if (!weights_usable(weights))
        return false;
    // Setting the weights a table already has leaves its running totals alone.
    if (table.weights != weights)
        table.weights_set(weights);
    return true;
}

} // namespace

bool dice_settings::face_weights_set(int die, const face_table& weights)
{
    return dice_count_in_range(die) && table_set(dice_[die_index(die)].faces, weights);
}

bool dice_settings::color_weights_set(int die, const color_table& weights)
{
    return dice_count_in_range(die) && table_set(dice_[die_index(die)].colors, weights);
}

bool dice_settings::same_dice(const dice_settings& other) const
{
    // interval_ms_ is left out of the comparison. The tables of dice above the count are compared,
    // so two values that differ only in a hidden die's weights are not the same dice.
    return dice_count_ == other.dice_count_ && dice_ == other.dice_;
}

} // namespace vexel
