// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// The engine is the program without its windows: one dice_settings value that keeps
// its own rules, the weighted draw that rolls it into a roll value, the statistics
// that check rolls against the weights, and the settings file that saves and loads it.
// Windows read and write the settings and paint rolls; nothing here knows a widget
// exists, so the whole engine builds and is tested with the standard library alone.

#include "engine/random_source.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vexel
{

inline constexpr int dice_max = 3;
inline constexpr int face_count = 10;
inline constexpr int color_count = 8;
inline constexpr int weight_max = 100;

inline constexpr int interval_min_ms = 50;
inline constexpr int interval_max_ms = 1000;
inline constexpr int interval_step_ms = 50;

using face_table = std::array<std::int16_t, face_count>;
using color_table = std::array<std::int16_t, color_count>;

// Dice are numbered 1..3 everywhere; tables held per die are indexed by die_index().
constexpr std::size_t die_index(int die)
{
    return static_cast<std::size_t>(die - 1);
}

// The limits every settings value keeps, each in one place.
//
// A dice count the roll, the layout and the settings dialog know: 1..dice_max.
bool dice_count_in_range(int dice_count);
// A roll interval: interval_min_ms..interval_max_ms. The settings dialog offers it in
// steps of interval_step_ms, but a settings file edited by hand may hold any value in
// between, and such files have always loaded.
bool interval_in_range(int interval_ms);
// A weight the settings dialog can show and the roll can draw from: 0..weight_max.
bool weight_in_range(int weight);
// True when every weight of a table is 0. Such a table gives the roll nothing to draw
// from, so no settings value holds one. With weights in range, a table that is not
// all zero has a total of 1..1000 (faces) or 1..800 (colours).
bool weights_all_zero(std::span<const std::int16_t> weights);
// A table every weight of which is in range and that is not all zero.
bool weights_usable(std::span<const std::int16_t> weights);

// The standard pattern: an ordinary six-sided die on the standard colour.
constexpr std::int16_t standard_face_weight(int face)
{
    return face >= 1 && face <= 6 ? 50 : 0;
}
constexpr std::int16_t standard_color_weight(int color)
{
    return color == 0 ? 50 : 0;
}
inline constexpr int standard_dice_count = 3;
inline constexpr int standard_interval_ms = 50;

// Colours by palette index; 0 is the standard colour, the window's own, so it is the
// display's to choose. The keys are the stable ASCII names that exported and printed
// rolls use; what the user reads is the display's to say.
inline constexpr std::array<std::string_view, color_count> color_keys = {
    "standard", "red", "yellow", "green", "cyan", "blue", "magenta", "white"};

// A table of weights with its running totals and the draw's lookup table, both rebuilt
// whenever the weights change. Running totals are 32-bit: 10 weights of up to 100
// cannot reach their limit.
template <std::size_t N> struct weighted_table {
    // The largest total a table can have: every weight at its largest.
    static constexpr std::size_t total_max = N * weight_max;

    std::array<std::int16_t, N> weights{};
    std::array<std::uint32_t, N> cumulative{};
    // owner[r] is the entry that the r-th of the total's equally likely units falls
    // on, for r below the total: the draw looks its result up rather than searching
    // the running totals, which halves its cost beside the generator. Signed on
    // purpose: an array of unsigned char makes the whole settings value raw storage to
    // GCC 12, which then moved reads of a copied value ahead of the copy itself.
    std::array<std::int8_t, total_max> owner{};
    // uniform_threshold(total()), kept with the lookup table so a draw need not divide.
    std::uint64_t threshold = 0;

    std::uint32_t total() const { return cumulative.back(); }
    void weights_set(const std::array<std::int16_t, N>& new_weights)
    {
        weights = new_weights;
        std::uint32_t sum = 0;
        std::size_t unit = 0;
        owner.fill(0);
        for (std::size_t i = 0; i < N; ++i) {
            cumulative[i] = sum += static_cast<std::uint32_t>(weights[i]);
            for (; unit < sum && unit < total_max; ++unit)
                owner[unit] = static_cast<std::int8_t>(i);
        }
        threshold = sum > 0 ? uniform_threshold(sum) : 0;
    }
    friend bool operator==(const weighted_table&, const weighted_table&) = default;
};

// Everything the user sets: the dice count, the roll interval and each die's two
// weight tables. Every value of this type keeps the limits above: there is no way
// to build or change one that breaks them, so the roll, the display and the settings
// file never check again. A die above the count keeps its tables, so showing it
// again brings them back.
class dice_settings
{
  public:
    // The standard settings: three ordinary dice on the standard colour, 50 ms.
    dice_settings();

    // A value from raw numbers, as a settings file holds them; nothing when any of
    // them breaks a limit.
    static std::optional<dice_settings> make(int dice_count, int interval_ms,
                                             const std::array<face_table, dice_max>& faces,
                                             const std::array<color_table, dice_max>& colors);

    int dice_count() const { return dice_count_; }
    int interval_ms() const { return interval_ms_; }
    const face_table& face_weights(int die) const { return faces(die).weights; }
    const color_table& color_weights(int die) const { return colors(die).weights; }
    const weighted_table<face_count>& faces(int die) const { return dice_[die_index(die)].faces; }
    const weighted_table<color_count>& colors(int die) const
    {
        return dice_[die_index(die)].colors;
    }

    // Each setter changes the value and returns true, or leaves it as it was and
    // returns false when the new value would break a limit (die outside 1..3 too).
    bool dice_count_set(int dice_count);
    bool interval_set(int interval_ms);
    bool face_weights_set(int die, const face_table& weights);
    bool color_weights_set(int die, const color_table& weights);

    // Same dice count and weights: the draw rolls both alike, whatever their interval.
    bool same_dice(const dice_settings& other) const;

    friend bool operator==(const dice_settings&, const dice_settings&) = default;

  private:
    int dice_count_ = standard_dice_count;
    int interval_ms_ = standard_interval_ms;
    // A die's two tables side by side, which the roll reads one after the other: a
    // loop over the dice then reaches both from one place.
    struct die_tables {
        weighted_table<face_count> faces;
        weighted_table<color_count> colors;
        friend bool operator==(const die_tables&, const die_tables&) = default;
    };
    std::array<die_tables, dice_max> dice_{};
};

} // namespace vexel
