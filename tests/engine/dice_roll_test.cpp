// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/dice_roll.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace vexel;

namespace
{

template <std::size_t N> weighted_table<N> table_of(const std::array<std::int16_t, N>& weights)
{
    weighted_table<N> table;
    table.weights_set(weights);
    return table;
}

// Weight tables whose edges the draw must find: zeros at the start, inside and at the
// end, a single weight at either end, every weight at its largest.
const std::vector<face_table> face_cases = {{0, 50, 50, 50, 50, 50, 50, 0, 0, 0},
                                            {50, 0, 50, 0, 0, 0, 0, 0, 0, 0},
                                            {0, 0, 0, 30, 10, 0, 0, 0, 0, 0},
                                            {10, 20, 0, 0, 0, 0, 0, 0, 0, 0},
                                            {100, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                            {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                                            {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                            {0, 5, 0, 100, 20, 0, 1, 60, 0, 14}};
const std::vector<color_table> color_cases = {{50, 0, 0, 0, 0, 0, 0, 0},
                                              {0, 20, 0, 20, 0, 0, 0, 0},
                                              {0, 0, 0, 0, 0, 0, 0, 100},
                                              {3, 0, 100, 0, 0, 40, 1, 0},
                                              {100, 100, 100, 100, 100, 100, 100, 100}};

template <class Weights> class WeightedPick : public testing::Test
{
  public:
    static const std::vector<Weights>& cases()
    {
        if constexpr (std::is_same_v<Weights, face_table>)
            return face_cases;
        else
            return color_cases;
    }
};
using Tables = testing::Types<face_table, color_table>;
class TableNames
{
  public:
    template <class T> static std::string GetName(int)
    {
        return std::is_same_v<T, face_table> ? "digits" : "colours";
    }
};
TYPED_TEST_SUITE(WeightedPick, Tables, TableNames);

} // namespace

// Every r from 0 to total - 1 is one equally likely outcome of the uniform draw, so an
// entry comes up with probability exactly weight/total when it owns exactly weight of
// them, as one run of consecutive values in table order.
TYPED_TEST(WeightedPick, each_entry_owns_exactly_its_weight_of_the_draws_in_order)
{
    for (const auto& weights : TestFixture::cases()) {
        const auto table = table_of(weights);
        ASSERT_EQ(table.total(),
                  static_cast<std::uint32_t>(std::accumulate(weights.begin(), weights.end(), 0)));
        std::vector<int> owners;
        for (std::uint64_t r = 0; r < table.total(); ++r)
            owners.push_back(weighted_pick(table, r));
        std::vector<int> expected;
        for (std::size_t entry = 0; entry < weights.size(); ++entry)
            expected.insert(expected.end(), static_cast<std::size_t>(weights[entry]),
                            static_cast<int>(entry));
        EXPECT_EQ(owners, expected);
    }
}

TEST(DiceRoll, draws_digit_then_colour_die_by_die)
{
    dice_settings settings;
    for (int d = 1; d <= dice_max; ++d) {
        face_table faces;
        color_table colors;
        faces.fill(10);
        colors.fill(10);
        ASSERT_TRUE(settings.face_weights_set(d, faces));
        ASSERT_TRUE(settings.color_weights_set(d, colors));
    }
    scripted_random source({value_for(31, 100), value_for(51, 80), value_for(71, 100),
                            value_for(11, 80), value_for(1, 100), value_for(80, 80)});
    const roll rolled = dice_roll(settings, source);
    EXPECT_EQ(source.taken(), 6);
    EXPECT_EQ(rolled.dice_count, 3);
    EXPECT_EQ(rolled.die(1), (die_face{3, 5}));
    EXPECT_EQ(rolled.die(2), (die_face{7, 1}));
    EXPECT_EQ(rolled.die(3), (die_face{0, 7}));
}

// 2^64 mod 300 = 2^64 mod 50 = 16: the value 0, whose low product is 0, would favour
// the first units of the standard tables, so each draw takes the next value instead.
TEST(DiceRoll, a_value_below_the_tables_threshold_is_drawn_again)
{
    dice_settings settings;
    ASSERT_TRUE(settings.dice_count_set(1));
    scripted_random source({0, value_for(101, 300), 0, value_for(1, 50)});
    EXPECT_EQ(dice_roll(settings, source).die(1), (die_face{3, 0}));
    EXPECT_EQ(source.taken(), 4);
}

class DiceCount : public testing::TestWithParam<int>
{
};

TEST_P(DiceCount, rolls_only_the_dice_in_use)
{
    dice_settings settings;
    ASSERT_TRUE(settings.dice_count_set(GetParam()));
    scripted_random source({value_for(1, 300), value_for(1, 50)});
    const roll rolled = dice_roll(settings, source);
    EXPECT_EQ(source.taken(), 2 * GetParam());
    EXPECT_EQ(rolled.dice_count, GetParam());
    for (int d = 1; d <= GetParam(); ++d)
        EXPECT_EQ(rolled.die(d), (die_face{1, 0})) << "die " << d;
}

INSTANTIATE_TEST_SUITE_P(Counts, DiceCount, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "n_" + std::to_string(info.param);
                         });

TEST(DiceRoll, same_seed_and_settings_roll_the_same_dice)
{
    dice_settings settings;
    ASSERT_TRUE(settings.face_weights_set(2, {0, 5, 0, 100, 20, 0, 1, 60, 0, 14}));
    seeded_random first(99);
    seeded_random second(99);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(dice_roll(settings, first), dice_roll(settings, second)) << "roll " << i;
}
