// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "dice_roll.h"
#include "recording_display.h"
#include "scripted_random.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>

using namespace vexel;

namespace
{

constexpr rgb window_colour = 0x102030;

template <std::size_t N> int total(const std::array<std::int16_t, N>& weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0);
}

struct face_edge {
    const char* name;
    friend void PrintTo(const face_edge& c, std::ostream* out) { *out << c.name; }
    face_table weights;
    int r;
    const char* shown;
};

class FaceDraw : public testing::TestWithParam<face_edge>
{
};

struct colour_edge {
    const char* name;
    friend void PrintTo(const colour_edge& c, std::ostream* out) { *out << c.name; }
    color_table weights;
    int r;
    int colour;
};

class ColourDraw : public testing::TestWithParam<colour_edge>
{
};

constexpr face_table startup_faces{0, 50, 50, 50, 50, 50, 50, 0, 0, 0};
constexpr face_table middle_zero{50, 0, 50, 0, 0, 0, 0, 0, 0, 0};
constexpr face_table leading_zeros{0, 0, 0, 30, 10, 0, 0, 0, 0, 0};
constexpr face_table trailing_zeros{10, 20, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr face_table only_face_0{100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr face_table only_face_9{0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

} // namespace

TEST_P(FaceDraw, picks_the_smallest_face_whose_cumulative_entry_reaches_r)
{
    const auto& c = GetParam();
    auto state = startup_state(window_colour);
    state.dice_count = 1;
    state.face_weights[0] = c.weights;
    face_cumulative_make(state);
    scripted_random source({u_for(c.r, total(c.weights)), 0.0f});
    recording_display display;
    dice_roll(state, source, display);
    EXPECT_EQ(display.text[0], c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceDraw,
    testing::Values(face_edge{"startup_first_value", startup_faces, 1, "1"},
                    face_edge{"startup_on_the_first_edge", startup_faces, 50, "1"},
                    face_edge{"startup_just_past_the_first_edge", startup_faces, 51, "2"},
                    face_edge{"startup_on_the_fifth_edge", startup_faces, 250, "5"},
                    face_edge{"startup_just_past_the_fifth_edge", startup_faces, 251, "6"},
                    face_edge{"startup_last_value", startup_faces, 300, "6"},
                    face_edge{"middle_zero_on_the_edge", middle_zero, 50, "0"},
                    face_edge{"middle_zero_is_skipped", middle_zero, 51, "2"},
                    face_edge{"leading_zeros_are_skipped", leading_zeros, 1, "3"},
                    face_edge{"leading_zeros_on_the_edge", leading_zeros, 30, "3"},
                    face_edge{"leading_zeros_past_the_edge", leading_zeros, 31, "4"},
                    face_edge{"trailing_zeros_last_value", trailing_zeros, 30, "1"},
                    face_edge{"trailing_zeros_first_edge", trailing_zeros, 10, "0"},
                    face_edge{"only_face_0_lowest", only_face_0, 1, "0"},
                    face_edge{"only_face_0_highest", only_face_0, 100, "0"},
                    face_edge{"only_face_9", only_face_9, 1, "9"},
                    face_edge{"all_zero_shows_the_last_face", face_table{}, 1, "9"}),
    [](const testing::TestParamInfo<face_edge>& info) { return std::string(info.param.name); });

TEST_P(ColourDraw, picks_the_smallest_colour_whose_cumulative_entry_reaches_r)
{
    const auto& c = GetParam();
    auto state = startup_state(window_colour);
    state.dice_count = 1;
    state.color_weights[0] = c.weights;
    color_cumulative_make(state);
    scripted_random source({0.0f, u_for(c.r, total(c.weights))});
    recording_display display;
    dice_roll(state, source, display);
    EXPECT_EQ(display.color[0], state.palette[static_cast<std::size_t>(c.colour)]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourDraw,
    testing::Values(colour_edge{"startup_lowest", {50, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
                    colour_edge{"startup_highest", {50, 0, 0, 0, 0, 0, 0, 0}, 50, 0},
                    colour_edge{"middle_zero_on_the_edge", {0, 20, 0, 20, 0, 0, 0, 0}, 20, 1},
                    colour_edge{"middle_zero_is_skipped", {0, 20, 0, 20, 0, 0, 0, 0}, 21, 3},
                    colour_edge{"only_white", {0, 0, 0, 0, 0, 0, 0, 100}, 1, 7},
                    colour_edge{"all_zero_shows_white", {}, 1, 7}),
    [](const testing::TestParamInfo<colour_edge>& info) { return std::string(info.param.name); });

TEST(DiceRoll, draws_face_then_colour_die_by_die)
{
    auto state = startup_state(window_colour);
    for (int d = 1; d <= dice_max; ++d) {
        state.face_weights[die_index(d)].fill(10);
        state.color_weights[die_index(d)].fill(10);
    }
    face_cumulative_make(state);
    color_cumulative_make(state);
    scripted_random source({u_for(31, 100), u_for(51, 80), u_for(71, 100), u_for(11, 80),
                            u_for(1, 100), u_for(80, 80)});
    recording_display display;
    dice_roll(state, source, display);
    EXPECT_EQ(source.taken(), 6);
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"text 1 3", "color 1 0000ff", "text 2 7", "color 2 ff0000",
                                        "text 3 0", "color 3 ffffff"}));
}

class DiceCount : public testing::TestWithParam<int>
{
};

TEST_P(DiceCount, rolls_only_dice_up_to_n)
{
    auto state = startup_state(window_colour);
    state.dice_count = static_cast<std::int16_t>(GetParam());
    scripted_random source(std::vector<float>(6, 0.0f));
    recording_display display;
    dice_roll(state, source, display);
    EXPECT_EQ(source.taken(), 2 * state.dice_count);
    std::vector<std::string> expected;
    for (int d = 1; d <= state.dice_count; ++d) {
        expected.push_back("text " + std::to_string(d) + " 1");
        expected.push_back("color " + std::to_string(d) + " 102030");
    }
    EXPECT_EQ(display.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, DiceCount, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "n_" + std::to_string(info.param);
                         });

namespace
{

// Chi-square bounds at p = 0.001 for 1..9 degrees of freedom: with a fixed seed the
// check is repeatable, and a fair draw stays below these.
constexpr std::array<double, 10> chi_square_bound{0,      10.828, 13.816, 16.266, 18.467,
                                                  20.515, 22.458, 24.322, 26.124, 27.877};

template <std::size_t N>
void expect_shares(const std::array<std::int16_t, N>& weights, const std::array<int, N>& counts,
                   int draws)
{
    const double sum = total(weights);
    double chi_square = 0;
    int used = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (weights[i] == 0) {
            EXPECT_EQ(counts[i], 0) << "entry " << i << " has weight 0 yet came up";
            continue;
        }
        const double expected = draws * weights[i] / sum;
        chi_square += (counts[i] - expected) * (counts[i] - expected) / expected;
        ++used;
    }
    if (used == 1) // nothing to spread: the one entry with weight takes every draw
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), draws);
    else
        EXPECT_LT(chi_square, chi_square_bound[static_cast<std::size_t>(used - 1)]);
}

struct share_case {
    const char* name;
    friend void PrintTo(const share_case& c, std::ostream* out) { *out << c.name; }
    face_table faces;
    color_table colors;
};

class Shares : public testing::TestWithParam<share_case>
{
};

// Tallies what a display shows over many rolls of one die.
class tally_display final : public dice_display
{
  public:
    void set_die_text(int, std::string_view text) override { ++faces[text[0] - '0']; }
    void set_die_color(int, rgb color) override
    {
        for (std::size_t c = 0; c < palette.size(); ++c)
            if (palette[c] == color)
                ++colors[c];
    }
    std::array<rgb, color_count> palette{};
    std::array<int, face_count> faces{};
    std::array<int, color_count> colors{};
};

} // namespace

TEST_P(Shares, every_face_and_colour_comes_up_at_its_share)
{
    constexpr int draws = 200'000;
    auto state = startup_state(window_colour);
    state.palette = {0, 1, 2, 3, 4, 5, 6, 7}; // distinct, so a colour tells its index
    state.dice_count = 1;
    state.face_weights[0] = GetParam().faces;
    state.color_weights[0] = GetParam().colors;
    face_cumulative_make(state);
    color_cumulative_make(state);
    clock_random source(1234567);
    tally_display display;
    display.palette = state.palette;
    for (int i = 0; i < draws; ++i)
        dice_roll(state, source, display);
    expect_shares(GetParam().faces, display.faces, draws);
    expect_shares(GetParam().colors, display.colors, draws);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Shares,
    testing::Values(share_case{"startup", startup_faces, {50, 0, 0, 0, 0, 0, 0, 0}},
                    share_case{"skewed_with_zeros_inside",
                               {0, 5, 0, 100, 20, 0, 1, 60, 0, 14},
                               {3, 0, 100, 0, 0, 40, 1, 0}}),
    [](const testing::TestParamInfo<share_case>& info) { return std::string(info.param.name); });
