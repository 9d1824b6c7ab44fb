// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/random_source.h"
#include "tests/support/scripted_random.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace vexel;

// The first three numbers of a seeded run, worked out with a separate Python
// implementation of splitmix64 and xoshiro256** from their published descriptions. A
// seeded run must give these on every machine and build, or replayed sessions and
// seeded command-line rolls would change.
struct seed_case {
    const char* name;
    friend void PrintTo(const seed_case& c, std::ostream* out) { *out << c.name; }
    std::uint64_t seed;
    std::array<std::uint64_t, 3> first;
};

class SeededRandom : public testing::TestWithParam<seed_case>
{
};

TEST_P(SeededRandom, gives_the_published_sequence_for_its_seed)
{
    seeded_random source(GetParam().seed);
    for (const std::uint64_t expected : GetParam().first)
        EXPECT_EQ(source.next(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SeededRandom,
    testing::Values(
        seed_case{"zero", 0, {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0}},
        seed_case{"a_date", 20000402, {0x8930e49442a4b7ad, 0x7295a4b0aa4cefed, 0x42590af986eddc34}},
        seed_case{"largest",
                  std::numeric_limits<std::uint64_t>::max(),
                  {0x8f5520d52a7ead08, 0xc476a018caa1802d, 0x81de31c0d260469e}}),
    [](const testing::TestParamInfo<seed_case>& info) { return std::string(info.param.name); });

TEST(SeededRandom, two_sources_seeded_from_the_clock_back_to_back_roll_differently)
{
    // Seeding from a coarse clock would give two quick starts the same rolls.
    auto first = seeded_random::from_clock();
    auto second = seeded_random::from_clock();
    std::vector<std::uint64_t> a;
    std::vector<std::uint64_t> b;
    for (int i = 0; i < 4; ++i) {
        a.push_back(first.next());
        b.push_back(second.next());
    }
    EXPECT_NE(a, b);
}

struct below_case {
    const char* name;
    friend void PrintTo(const below_case& c, std::ostream* out) { *out << c.name; }
    std::uint64_t bound;
    std::vector<std::uint64_t> values;
    std::uint64_t expected;
    int taken;
};

class UniformBelow : public testing::TestWithParam<below_case>
{
};

TEST_P(UniformBelow, maps_the_bits_onto_the_range_and_redraws_only_the_uneven_few)
{
    const auto& c = GetParam();
    scripted_random source(c.values);
    EXPECT_EQ(uniform_below(source, c.bound), c.expected);
    EXPECT_EQ(source.taken(), c.taken);
    // The same draw with the threshold worked out ahead, as the weight tables keep it.
    scripted_random again(c.values);
    EXPECT_EQ(uniform_below(again, c.bound, uniform_threshold(c.bound)), c.expected);
    EXPECT_EQ(again.taken(), c.taken);
}

constexpr std::uint64_t all_ones = std::numeric_limits<std::uint64_t>::max();

// For a bound of 3, 2^64 mod 3 = 1 value would fall on 0 once too often: 0 itself,
// whose low product 0 lies below that threshold; 1 already gives a low product of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, UniformBelow,
    testing::Values(below_case{"bound_1_is_always_0", 1, {all_ones}, 0, 1},
                    below_case{"lowest_bits_give_0", 300, {1}, 0, 1},
                    below_case{"highest_bits_give_the_last", 300, {all_ones}, 299, 1},
                    below_case{"middle_of_a_slot", 1000, {value_for(501, 1000)}, 500, 1},
                    below_case{"uneven_value_is_drawn_again", 3, {0, all_ones}, 2, 2},
                    below_case{"first_even_value_is_kept", 3, {1}, 0, 1}),
    [](const testing::TestParamInfo<below_case>& info) { return std::string(info.param.name); });
