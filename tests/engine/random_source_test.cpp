// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "random_source.h"
#include "scripted_random.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vexel;

namespace
{

const float largest_below_1 = std::nextafter(1.0f, 0.0f);

struct range_case {
    const char* name;
    friend void PrintTo(const range_case& c, std::ostream* out) { *out << c.name; }
    std::int16_t lo;
    std::int16_t hi;
    float u;
    std::int16_t expected;
};

class RandomRange : public testing::TestWithParam<range_case>
{
};

} // namespace

TEST_P(RandomRange, maps_u_onto_the_range_with_one_value_taken)
{
    const auto& c = GetParam();
    scripted_random source({c.u});
    EXPECT_EQ(random_range(source, c.lo, c.hi), c.expected);
    EXPECT_EQ(source.taken(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomRange,
    testing::Values(range_case{"one_value_at_u_0", 1, 1, 0.0f, 1},
                    range_case{"one_value_at_largest_u", 1, 1, largest_below_1, 1},
                    range_case{"300_at_u_0", 1, 300, 0.0f, 1},
                    range_case{"300_at_largest_u", 1, 300, largest_below_1, 300},
                    range_case{"300_just_below_the_second_slot", 1, 300,
                               std::nextafter(1.0f / 300.0f, 0.0f), 1},
                    range_case{"300_at_a_middle_slot", 1, 300, u_for(151, 300), 151},
                    range_case{"1000_at_largest_u", 1, 1000, largest_below_1, 1000},
                    range_case{"empty_range_gives_lo", 1, 0, largest_below_1, 1},
                    range_case{"negative_bounds", -5, 5, largest_below_1, 5},
                    range_case{"reversed_bounds_floor_the_negative_product", 5, -10, 0.25f, 1}),
    [](const testing::TestParamInfo<range_case>& info) { return std::string(info.param.name); });

TEST(ClockRandom, stays_in_the_half_open_unit_interval_and_spans_it)
{
    clock_random source(20000402);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 1'000'000; ++i) {
        const float u = source.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    EXPECT_LT(lowest, 1e-4f);
    EXPECT_GT(highest, 1.0f - 1e-4f);
}

TEST(ClockRandom, two_sources_seeded_back_to_back_roll_differently)
{
    // Seeding from a coarse clock would give two quick starts the same rolls.
    clock_random first;
    clock_random second;
    std::vector<float> a;
    std::vector<float> b;
    for (int i = 0; i < 8; ++i) {
        a.push_back(first.next());
        b.push_back(second.next());
    }
    EXPECT_NE(a, b);
}

TEST(ClockRandom, same_seed_gives_the_same_sequence)
{
    clock_random first(7);
    clock_random second(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(first.next(), second.next()) << "at draw " << i;
}
