// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/dice_settings.h"
#include "tests/support/weight_tables.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vexel;

TEST(DiceSettings, standard_settings_are_three_ordinary_dice_on_the_standard_colour)
{
    const dice_settings settings;
    EXPECT_EQ(settings.dice_count(), 3);
    EXPECT_EQ(settings.interval_ms(), 50);
    for (int d = 1; d <= dice_max; ++d) {
        EXPECT_EQ(settings.face_weights(d), six_sided);
        EXPECT_EQ(settings.color_weights(d), standard_colour);
        // Each entry is the sum of the weights up to and including it. These totals mean entry 0
        // and entries 7 to 9 weigh 0 and entries 1 to 6 weigh 50 each, so the digit table totals
        // 300 while the colour table totals only 50.
        EXPECT_EQ(
            settings.faces(d).cumulative,
            (std::array<std::uint32_t, face_count>{0, 50, 100, 150, 200, 250, 300, 300, 300, 300}));
        EXPECT_EQ(settings.colors(d).total(), 50u);
    }
}

// One die's digit weights and the running totals they must give; name only labels the case in test
// output, through PrintTo.
struct rebuild_case {
    const char* name;
    friend void PrintTo(const rebuild_case& c, std::ostream* out) { *out << c.name; }
    face_table faces;
    std::array<std::uint32_t, face_count> running;
};

class TableSet : public testing::TestWithParam<rebuild_case>
{
};

TEST_P(TableSet, running_total_follows_the_weights_of_that_die_alone)
{
    const auto& c = GetParam();
    dice_settings settings;
    // Only die 2 is changed, so dice 1 and 3 still holding six_sided shows that the rebuild
    // touches no other die's table.
    ASSERT_TRUE(settings.face_weights_set(2, c.faces));
    EXPECT_EQ(settings.face_weights(2), c.faces);
    EXPECT_EQ(settings.faces(2).cumulative, c.running);
    EXPECT_EQ(settings.face_weights(1), six_sided);
    EXPECT_EQ(settings.face_weights(3), six_sided);
}

// Worked: weights 0, 50, 0, 50 give totals 0, 50, 50, 100, which then stay at 100 because every
// later weight is 0. Ten weights at the limit of 100 reach 1000, the largest total a digit table
// can have.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableSet,
    testing::Values(rebuild_case{"zero_weight_repeats_the_previous_entry",
                                 {0, 50, 0, 50, 0, 0, 0, 0, 0, 0},
                                 {0, 50, 50, 100, 100, 100, 100, 100, 100, 100}},
                    rebuild_case{"every_weight_at_100_gives_1000",
                                 {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                 {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
                    rebuild_case{"weight_only_on_the_last_entry",
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 7}}),
    [](const testing::TestParamInfo<rebuild_case>& info) { return std::string(info.param.name); });

// Every way of changing a settings value that would break one of its limits is
// refused and leaves the value exactly as it was.
struct refusal_case {
    const char* name;
    friend void PrintTo(const refusal_case& c, std::ostream* out) { *out << c.name; }
    std::function<bool(dice_settings&)> change;
};

class Refused : public testing::TestWithParam<refusal_case>
{
};

TEST_P(Refused, leaves_the_settings_unchanged)
{
    dice_settings settings;
    // Setting two dice first means a change that fell back to the defaults would still differ from
    // before.
    ASSERT_TRUE(settings.dice_count_set(2));
    const dice_settings before = settings;
    // Each change must both return false and leave settings equal to the copy taken before it.
    EXPECT_FALSE(GetParam().change(settings));
    EXPECT_EQ(settings, before);
}

// Each case steps just past one limit: 0 or 4 dice, an interval of 49 or 1001, a weight of 101 or
// -1, an all-zero table, or die number 0 or 4.
INSTANTIATE_TEST_SUITE_P(
    Limits, Refused,
    testing::Values(
        refusal_case{"no_dice", [](dice_settings& s) { return s.dice_count_set(0); }},
        refusal_case{"four_dice", [](dice_settings& s) { return s.dice_count_set(4); }},
        refusal_case{"interval_below_50", [](dice_settings& s) { return s.interval_set(49); }},
        refusal_case{"interval_above_1000", [](dice_settings& s) { return s.interval_set(1001); }},
        refusal_case{"all_zero_digits",
                     [](dice_settings& s) { return s.face_weights_set(1, face_table{}); }},
        refusal_case{"all_zero_colours",
                     [](dice_settings& s) { return s.color_weights_set(3, color_table{}); }},
        refusal_case{"weight_above_100",
                     [](dice_settings& s) {
                         // The table sums to 101, not zero, so only the out-of-range weight can
                         // cause the refusal.
                         return s.face_weights_set(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 101});
                     }},
        refusal_case{"negative_weight",
                     [](dice_settings& s) {
                         // The -1 sits beside a valid 50, so the table is not all zero and only
                         // the negative weight can cause the refusal.
                         return s.color_weights_set(1, {50, -1, 0, 0, 0, 0, 0, 0});
                     }},
        refusal_case{"die_0", [](dice_settings& s) { return s.face_weights_set(0, six_sided); }},
        refusal_case{"die_4",
                     [](dice_settings& s) { return s.color_weights_set(4, standard_colour); }}),
    [](const testing::TestParamInfo<refusal_case>& info) { return std::string(info.param.name); });

TEST(DiceSettings, make_takes_raw_numbers_only_when_all_keep_the_limits)
{
    // Die 3's digits carry a single weight of 1 on entry 7, far from a six-sided die but within
    // every limit.
    const std::array<face_table, dice_max> faces{six_sided, six_sided,
                                                 face_table{0, 0, 0, 0, 0, 0, 0, 1, 0, 0}};
    std::array<color_table, dice_max> colors{standard_colour, standard_colour, standard_colour};
    // Tables for all dice are checked and kept even with one die in use, as die 3's total of 1
    // read back below shows.
    const auto made = dice_settings::make(1, 75, faces, colors);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->dice_count(), 1);
    EXPECT_EQ(made->interval_ms(), 75);
    EXPECT_EQ(made->faces(3).total(), 1u);
    // Dice count 0 and an interval of 40 each fall below their lower limits.
    EXPECT_FALSE(dice_settings::make(0, 50, faces, colors));
    EXPECT_FALSE(dice_settings::make(3, 40, faces, colors));
    // colors[2] is die 3. Zeroing it makes make fail although the count and interval are valid.
    colors[2] = color_table{};
    EXPECT_FALSE(dice_settings::make(3, 50, faces, colors));
}

TEST(DiceSettings, same_dice_ignores_the_interval_alone)
{
    dice_settings settings;
    // Each copy differs from the defaults in one value. Only the interval leaves the dice the
    // same.
    dice_settings slower = settings;
    ASSERT_TRUE(slower.interval_set(1000));
    EXPECT_TRUE(settings.same_dice(slower));
    dice_settings fewer = settings;
    ASSERT_TRUE(fewer.dice_count_set(1));
    EXPECT_FALSE(settings.same_dice(fewer));
    dice_settings loaded = settings;
    // A weight of 1 beside colour 0's 50 is a slight change, but it still has to count as
    // different dice.
    ASSERT_TRUE(loaded.color_weights_set(3, {50, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(settings.same_dice(loaded));
}

namespace
{
// The shape in which the settings dialog edits a copy: a copy made in one function,
// changed in a lambda it calls, which reads the copy's tables first.
template <class Edit> dice_settings edited_copy(const dice_settings& original, Edit edit)
{
    dice_settings copy = original;
    edit(copy);
    return copy;
}

class CopyEdit : public testing::TestWithParam<bool>
{
};
} // namespace

TEST_P(CopyEdit, reads_the_weights_the_copy_was_made_with)
{
    const bool edit_faces = GetParam();
    const dice_settings original;
    face_table faces_read{};
    color_table colors_read{};
    // The lambda reads both of die 1's tables before writing one, so the reads show what the copy
    // held when it was made.
    const dice_settings edited = edited_copy(original, [&](dice_settings& copy) {
        face_table faces = copy.face_weights(1);
        color_table colors = copy.color_weights(1);
        faces_read = faces;
        colors_read = colors;
        if (edit_faces) {
            faces[0] = 1;
            EXPECT_TRUE(copy.face_weights_set(1, faces));
        } else {
            colors[2] = 1;
            EXPECT_TRUE(copy.color_weights_set(1, colors));
        }
    });
    EXPECT_EQ(faces_read, original.face_weights(1));
    EXPECT_EQ(colors_read, original.color_weights(1));
    // Setting an entry to 1 adds exactly 1 only if it was 0. The expected sum therefore holds
    // whichever table was edited, provided digit entry 0 and colour entry 2 start at 0.
    EXPECT_EQ(edited.faces(1).total() + edited.colors(1).total(),
              original.faces(1).total() + original.colors(1).total() + 1);
}

// testing::Bool runs the test once editing digits and once editing colours.
INSTANTIATE_TEST_SUITE_P(Tables, CopyEdit, testing::Bool(),
                         [](const auto& info) { return info.param ? "digits" : "colours"; });

// The limits the program relies on, each tested at its edges.
struct limit_case {
    const char* name;
    friend void PrintTo(const limit_case& c, std::ostream* out) { *out << c.name; }
    std::function<bool(int)> in_range;
    int lowest;
    int highest;
};

class Limit : public testing::TestWithParam<limit_case>
{
};

TEST_P(Limit, holds_from_its_lowest_to_its_highest_value_and_no_further)
{
    const auto& c = GetParam();
    // One step outside each end must fail and both ends must pass. The extremes of a signed 16-bit
    // value must fail as well.
    EXPECT_FALSE(c.in_range(c.lowest - 1));
    EXPECT_TRUE(c.in_range(c.lowest));
    EXPECT_TRUE(c.in_range(c.highest));
    EXPECT_FALSE(c.in_range(c.highest + 1));
    EXPECT_FALSE(c.in_range(-32768));
    EXPECT_FALSE(c.in_range(32767));
}

// These are the same limits the Refused cases step past.
INSTANTIATE_TEST_SUITE_P(Limits, Limit,
                         testing::Values(limit_case{"dice_count", dice_count_in_range, 1, 3},
                                         limit_case{"interval", interval_in_range, 50, 1000},
                                         limit_case{"weight", weight_in_range, 0, 100}),
                         [](const testing::TestParamInfo<limit_case>& info) {
                             return std::string(info.param.name);
                         });

TEST(WeightsAllZero, only_a_table_without_any_weight)
{
    EXPECT_TRUE(weights_all_zero(face_table{}));
    EXPECT_TRUE(weights_all_zero(color_table{}));
    // A single 1, on the last entry or the first, is enough to count as a weight.
    EXPECT_FALSE(weights_all_zero(face_table{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(weights_all_zero(color_table{1, 0, 0, 0, 0, 0, 0, 0}));
    // Any other value counts as a weight here; whether it is in range is another rule.
    EXPECT_FALSE(weights_all_zero(color_table{0, 0, 0, -1, 0, 0, 0, 0}));
}
