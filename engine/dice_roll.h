// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_settings.h"
#include "engine/random_source.h"

namespace vexel
{

// What one die came up with: a digit 0..9 and a palette index 0..7.
struct die_face {
    std::uint8_t digit = 1;
    std::uint8_t color = 0;
    friend bool operator==(const die_face&, const die_face&) = default;
};

// One roll of the dice in use: dice 1..dice_count, the rest left as they were made.
struct roll {
    int dice_count = 0;
    std::array<die_face, dice_max> dice{};
    const die_face& die(int number) const { return dice[die_index(number)]; }
    friend bool operator==(const roll&, const roll&) = default;
};

// The entry a uniform r in 0..total-1 falls on: the first whose running total
// exceeds r, so each entry comes up with probability exactly weight/total and an
// entry of weight 0 never does. r must lie below the table's total.
template <std::size_t N> int weighted_pick(const weighted_table<N>& table, std::uint64_t r)
{
    return table.owner[static_cast<std::size_t>(r)];
}

template <std::size_t N, class Source>
int weighted_draw(const weighted_table<N>& table, Source& source)
{
    return weighted_pick(table, uniform_below(source, table.total(), table.threshold));
}

// Rolls dice 1..dice_count: for each die a digit, then a colour, handed to
// each_die(die, face) as it comes. The same settings and the same numbers from the
// source give the same faces everywhere. Loops that only count the faces take them
// here rather than from a roll value, which they would write and read straight back.
template <class Source, class EachDie>
void dice_roll_each(const dice_settings& settings, Source& source, EachDie&& each_die)
{
    const int dice_count = settings.dice_count();
    for (int d = 1; d <= dice_count; ++d) {
        die_face face;
        face.digit = static_cast<std::uint8_t>(weighted_draw(settings.faces(d), source));
        face.color = static_cast<std::uint8_t>(weighted_draw(settings.colors(d), source));
        each_die(d, face);
    }
}

template <class Source> roll dice_roll(const dice_settings& settings, Source& source)
{
    roll result;
    result.dice_count = settings.dice_count();
    dice_roll_each(settings, source,
                   [&result](int die, die_face face) { result.dice[die_index(die)] = face; });
    return result;
}

} // namespace vexel
