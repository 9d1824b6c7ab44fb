// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "dice_state.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vexel;

TEST(DiceState, startup_tables_are_those_of_an_ordinary_die_on_colour_0)
{
    // The argument becomes palette entry 0 and the other seven entries are fixed.
    const auto state = startup_state(0xF0F0F0);
    EXPECT_EQ(state.dice_count, 3);
    for (int d = 1; d <= dice_max; ++d) {
        EXPECT_EQ(state.face_cumulative[die_index(d)],
                  (face_table{0, 50, 100, 150, 200, 250, 300, 300, 300, 300}));
        // Running totals of 50 on every entry mean colour 0 holds all the weight, 50, and colours
        // 1 to 7 hold none.
        EXPECT_EQ(state.color_cumulative[die_index(d)],
                  (color_table{50, 50, 50, 50, 50, 50, 50, 50}));
    }
    EXPECT_EQ(state.palette,
              (std::array<rgb, color_count>{0xF0F0F0, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                            0x0000FF, 0xFF00FF, 0xFFFFFF}));
}

struct rebuild_case {
    const char* name;
    friend void PrintTo(const rebuild_case& c, std::ostream* out) { *out << c.name; }
    // Weights for one die, paired with the cumulative tables that face_cumulative_make and
    // color_cumulative_make must build from them.
    face_table faces;
    color_table colors;
    face_table face_cum;
    color_table color_cumulative;
};

class TableMake : public testing::TestWithParam<rebuild_case>
{
};

TEST_P(TableMake, cumulative_entry_is_the_sum_of_the_weights_up_to_it)
{
    const auto& c = GetParam();
    auto state = startup_state(0xF0F0F0);
    // Only entry 1 of the per-die arrays gets new weights. The makers then rebuild from the
    // weights held in state.
    state.face_weights[1] = c.faces;
    state.color_weights[1] = c.colors;
    face_cumulative_make(state);
    color_cumulative_make(state);
    EXPECT_EQ(state.face_cumulative[1], c.face_cum);
    EXPECT_EQ(state.color_cumulative[1], c.color_cumulative);
}

// Eight colour weights of 100 reach 800 and ten digit weights reach 1000. The all-zero case is
// accepted by the makers and gives totals of 0 throughout.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableMake,
    testing::Values(rebuild_case{"zero_weight_repeats_the_previous_entry",
                                 {0, 50, 0, 50, 0, 0, 0, 0, 0, 0},
                                 {0, 50, 0, 50, 0, 0, 0, 0},
                                 {0, 50, 50, 100, 100, 100, 100, 100, 100, 100},
                                 {0, 50, 50, 100, 100, 100, 100, 100}},
                    rebuild_case{"every_weight_at_100_gives_totals_1000_and_800",
                                 {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                 {100, 100, 100, 100, 100, 100, 100, 100},
                                 {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
                                 {100, 200, 300, 400, 500, 600, 700, 800}},
                    rebuild_case{"weight_only_on_the_last_entry",
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
                                 {0, 0, 0, 0, 0, 0, 0, 3},
                                 {0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
                                 {0, 0, 0, 0, 0, 0, 0, 3}},
                    rebuild_case{"all_zero_table_has_total_0", {}, {}, {}, {}}),
    [](const testing::TestParamInfo<rebuild_case>& info) { return std::string(info.param.name); });

TEST(DiceState, rebuild_covers_dice_beyond_n)
{
    // A die that is not shown keeps live tables, so showing it again needs no rebuild.
    auto state = startup_state(0xF0F0F0);
    // With one die in use, index 2 lies outside the dice shown, yet its tables are still rebuilt.
    state.dice_count = 1;
    state.face_weights[2] = face_table{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    state.color_weights[2] = color_table{8, 7, 6, 5, 4, 3, 2, 1};
    face_cumulative_make(state);
    color_cumulative_make(state);
    // Worked: digit weights 1 to 10 give the triangular sums 1, 3, 6 up to 55; colour weights 8
    // down to 1 give 8, 15, 21 up to 36.
    EXPECT_EQ(state.face_cumulative[2], (face_table{1, 3, 6, 10, 15, 21, 28, 36, 45, 55}));
    EXPECT_EQ(state.color_cumulative[2], (color_table{8, 15, 21, 26, 30, 33, 35, 36}));
}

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
    // Both ends of each range must pass and one step past either end must fail, as must the
    // extremes of a signed 16-bit value.
    EXPECT_FALSE(c.in_range(c.lowest - 1));
    EXPECT_TRUE(c.in_range(c.lowest));
    EXPECT_TRUE(c.in_range(c.highest));
    EXPECT_FALSE(c.in_range(c.highest + 1));
    EXPECT_FALSE(c.in_range(-32768));
    EXPECT_FALSE(c.in_range(32767));
}

// The dice count covers 1 to 3, the interval 50 to 1000 and a single weight 0 to 100.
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
    EXPECT_FALSE(weights_all_zero(face_table{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(weights_all_zero(color_table{1, 0, 0, 0, 0, 0, 0, 0}));
    // Any other value counts as a weight here; whether it is in range is another rule.
    EXPECT_FALSE(weights_all_zero(color_table{0, 0, 0, -1, 0, 0, 0, 0}));
    // A fresh startup state has weight in die index 0's digits and index 2's colours, so neither
    // counts as all zero.
    const auto startup = startup_state(0xF0F0F0);
    EXPECT_FALSE(weights_all_zero(startup.face_weights[0]));
    EXPECT_FALSE(weights_all_zero(startup.color_weights[2]));
}
