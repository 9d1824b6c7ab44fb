// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/dice_roll.h"
#include "engine/statistics.h"
#include "tests/engine/named_case.h"
#include "tests/support/weight_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexel;

namespace
{

// The reference figures come from mpmath (40 digits), with the
// statistic summed exactly in fractions and the rows of weight 0 dropped:
//
//   python3 -c "from fractions import Fraction as F; import mpmath as m; m.mp.dps=40;
//     w=[0,50,50,50,50,50,50,0,0,0]; o=[0,100,101,99,100,100,100,0,0,0];
//     k=[(a,b) for a,b in zip(w,o) if a>0]; n=sum(o); t=sum(a for a,_ in k);
//     x=sum(F((b*t-n*a)**2,n*a*t) for a,b in k);
//     print(m.nstr(m.mpf(x.numerator)/x.denominator,17),
//           m.nstr(m.gammainc(m.mpf(len(k)-1)/2,m.mpf(x.numerator)/x.denominator/2,
//                             m.inf,regularized=True),17))"
//
// Debian 12's scipy 1.10.1, scipy.stats.chisquare(f_obs, f_exp) over the same rows
// with f_exp = n * weight / total, gives the same statistics and p-values to 14
// significant digits.
struct reference_case : named_case<reference_case> {
    std::vector<std::int16_t> weights;
    std::vector<std::uint64_t> counts;
    // Degrees of freedom are the rows of nonzero weight minus 1: 5 for six_sided's six faces, and
    // 3 when four weighted rows lie among zeros.
    int degrees_of_freedom;
    // The sum over weighted rows of (observed - expected)^2 / expected, with expected = draws *
    // weight / total. For example, counts 90,110,95,105,120,80 against 100 each give
    // (100+100+25+25+400+400)/100 = 10.5.
    double statistic;
    double p;
};

using ChiSquareReference = case_table<reference_case>;

// With x and df substituted: python3 -c "import mpmath as m; m.mp.dps=40;
//   print(m.nstr(m.gammainc(m.mpf(df)/2, m.mpf('x')/2, m.inf, regularized=True),17))"
struct survival_case : named_case<survival_case> {
    double statistic;
    int degrees_of_freedom;
    // The upper tail P(X >= statistic) of a chi-square with that many degrees of freedom.
    double p;
};

using ChiSquareSurvival = case_table<survival_case>;

struct method_case : named_case<method_case> {
    std::vector<std::int16_t> weights;
    std::vector<std::uint64_t> counts;
    // The method goodness_of_fit must pick for these tables.
    fit_method method;
};

using FitMethod = case_table<method_case>;

// Small tables, where the simulated p stands in for the chi-square one. exact_p is
// what the simulation estimates: the probability that a table of the same N drawn
// from the weights has a statistic at least the observed one, summed exactly over
// every such table (in Python, cell by cell, with the statistic scaled to integers so
// ties count). chi_square_p, worked out as for ChiSquareReference, is the
// large-sample figure the simulation replaces, so it only has to come near.
struct small_sample_case : named_case<small_sample_case> {
    std::vector<std::int16_t> weights;
    std::vector<std::uint64_t> counts;
    double exact_p;
    double chi_square_p;
};

using MonteCarlo = case_table<small_sample_case>;

// Worked by hand: sort the p-values present, multiply the i-th smallest of m by
// m - i + 1, carry the largest so far forward, cap at 1.
struct holm_case : named_case<holm_case> {
    // nullopt marks a table with no p. It is left out of the count m and stays nullopt at the same
    // place in the adjusted list.
    std::vector<std::optional<double>> p;
    std::vector<std::optional<double>> adjusted;
};

using Holm = case_table<holm_case>;

// Every n-th value it hands out is so small that any draw lands on the table's first
// possible face or colour; with n = 0 it passes the seeded source through untouched.
class favouring_random final : public random_source
{
  public:
    favouring_random(std::uint64_t seed, int every) : inner_(seed), every_(every) {}
    std::uint64_t next() override
    {
        // inner_ advances on every call, replaced or not, so the seeded sequence keeps its place
        // between favoured values.
        const std::uint64_t value = inner_.next();
        // With every_ = 0 the && stops before the increment, so taken_ never counts and % 0 is
        // never reached. With 23, the 23rd, 46th, ... values become lowest_slot. 2^40 times any
        // total of at most 1000 stays under 2^50, so its high word is 0, the first slot. Its low
        // word is at least the total, above 2^64 mod total.
        return every_ > 0 && ++taken_ % every_ == 0 ? lowest_slot : value;
    }

  private:
    // Not 0, which the exact draw throws back for most totals: a value whose product
    // with any table total stays below 2^64 yet above the values thrown back.
    static constexpr std::uint64_t lowest_slot = std::uint64_t{1} << 40;
    seeded_random inner_;
    int every_;
    int taken_ = 0;
};

struct source_case : named_case<source_case> {
    // Passed to favouring_random as every; 0 gives the plain seeded source.
    int favour_every;
    // The verdict each of the six tables must reach.
    evidence_verdict verdict;
};

using RolledDice = case_table<source_case>;

// A count of 0 adds nothing, so zero entries in a count table are simply skipped.
void add_times(roll_counts& counts, int die, int digit, int colour, int times)
{
    for (int i = 0; i < times; ++i)
        counts.add(die, digit, colour);
}

// The tolerance scales with |expected|, so a p near 1e-263 is held to the same significant digits
// as one near 1. An expected value of 0 would demand exact equality.
void expect_relative(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance)
        << "relative error " << std::abs(actual - expected) / std::abs(expected);
}

} // namespace

TEST_P(ChiSquareReference, statistic_and_p_match_an_independent_computation)
{
    const auto& c = GetParam();
    const auto fit = goodness_of_fit(c.weights, c.counts);
    // Every reference case expects at least five draws in each weighted row, so the large-sample
    // method is the one chosen.
    EXPECT_EQ(fit.method, fit_method::pearson_chi_square);
    EXPECT_EQ(fit.degrees_of_freedom, c.degrees_of_freedom);
    expect_relative(fit.statistic, c.statistic, 1e-12);
    // Stops before *fit.p_value could read an empty optional.
    ASSERT_TRUE(fit.p_value);
    expect_relative(*fit.p_value, c.p, 1e-10);
}

// In two_rows_df_1, weights 100 and 1 out of 101 over 1010 draws expect 1000 and 10, giving
// 10²/1000 + 10²/10 = 10.1. In weight_0_rows_between_others, the unweighted rows are dropped
// wherever they fall, which leaves four rows and df 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChiSquareReference,
    testing::Values(reference_case{"six_sided_almost_exact_p_near_1",
                                   {six_sided.begin(), six_sided.end()},
                                   {0, 100, 101, 99, 100, 100, 100, 0, 0, 0},
                                   5,
                                   0.02,
                                   0.99999701239846809},
                    reference_case{"six_sided_fair_looking",
                                   {six_sided.begin(), six_sided.end()},
                                   {0, 90, 110, 95, 105, 120, 80, 0, 0, 0},
                                   5,
                                   10.5,
                                   0.062245928090905989},
                    reference_case{"ten_uneven_weights_df_9",
                                   {1, 2, 3, 5, 8, 13, 21, 34, 55, 89},
                                   {12, 18, 35, 44, 85, 128, 215, 341, 540, 892},
                                   9,
                                   2.8049039234614251,
                                   0.9715300727546249},
                    reference_case{"eight_colours_df_7",
                                   {10, 20, 30, 40, 50, 60, 70, 80},
                                   {95, 210, 290, 410, 520, 580, 690, 805},
                                   7,
                                   2.9741071428571429,
                                   0.88738715181747524},
                    reference_case{"two_rows_df_1",
                                   {0, 0, 0, 0, 0, 0, 0, 100, 1, 0},
                                   {0, 0, 0, 0, 0, 0, 0, 990, 20, 0},
                                   1,
                                   10.1,
                                   0.0014826932432125765},
                    reference_case{"weight_0_rows_between_others",
                                   {50, 0, 50, 0, 25, 0, 0, 0, 0, 100},
                                   {230, 0, 260, 0, 110, 0, 0, 0, 0, 400},
                                   3,
                                   11.15,
                                   0.010941814182484143},
                    reference_case{"p_below_1e_20",
                                   {six_sided.begin(), six_sided.end()},
                                   {0, 1250, 1000, 1000, 1000, 1000, 750, 0, 0, 0},
                                   5,
                                   125.0,
                                   2.7362731585883072e-25},
                    reference_case{"p_below_1e_100",
                                   {six_sided.begin(), six_sided.end()},
                                   {0, 300, 60, 60, 60, 60, 60, 0, 0, 0},
                                   5,
                                   480.0,
                                   1.6546894864954973e-101},
                    reference_case{"p_below_1e_260",
                                   {six_sided.begin(), six_sided.end()},
                                   {0, 420, 36, 36, 36, 36, 36, 0, 0, 0},
                                   5,
                                   1228.8,
                                   1.6965661065986037e-263},
                    reference_case{"a_billion_draws",
                                   {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                   {100000123, 99990000, 100003000, 100001000, 99998000, 100000500,
                                    99999500, 100002000, 99997000, 100008877},
                                   9,
                                   2.06316258,
                                   0.99042889548060798}),
    ChiSquareReference::case_name);

TEST_P(ChiSquareSurvival, matches_an_independent_computation)
{
    const auto& c = GetParam();
    // chi_square_survival is checked on its own, from p near 1 down to near 1e-304 and up to 5000
    // degrees of freedom, where only relative error means anything.
    expect_relative(chi_square_survival(c.statistic, c.degrees_of_freedom), c.p, 1e-10);
}

// At its mean a chi-square's upper tail is a little under 0.5 because the distribution is
// right-skewed, as the df 5000 case shows with 0.497.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChiSquareSurvival,
    testing::Values(survival_case{"df_1_near_0", 0.001, 1, 0.97477287936996039},
                    survival_case{"df_9_near_0", 0.1, 9, 0.9999999743696746},
                    survival_case{"df_1_at_the_5_percent_point", 3.841458820694124, 1,
                                  0.050000000000000058},
                    survival_case{"df_9_centre", 0.5, 9, 0.99996956625883892},
                    survival_case{"df_50_far_tail", 400, 50, 4.2491598410243244e-56},
                    survival_case{"df_500_upper_tail", 600, 500, 0.001377471877528202},
                    survival_case{"df_500_lower_side", 420, 500, 0.99606451537576988},
                    survival_case{"df_1000_lower_side", 800, 1000, 0.99999918906189212},
                    survival_case{"df_5000_at_its_mean", 5000, 5000, 0.49734037889234512},
                    survival_case{"df_2_near_1e_304", 1400, 2, 9.8596765437597709e-305},
                    survival_case{"df_9_near_1e_274", 1300, 9, 3.0937161204682913e-274}),
    ChiSquareSurvival::case_name);

TEST_P(FitMethod, is_chosen_by_draws_and_expected_counts)
{
    const auto& c = GetParam();
    const auto fit = goodness_of_fit(c.weights, c.counts);
    EXPECT_EQ(fit.method, c.method);
    // A p is expected for every method but none, single_weight included.
    EXPECT_EQ(fit.p_value.has_value(), c.method != fit_method::none);
}

// Thirty draws over six equal weights expect exactly 5 per row; one fewer gives 29/6 ≈ 4.83 and
// switches to simulation. 901 draws over a total of 901 expect only 1 in the last row. In
// too_many_draws_to_simulate, 6000 draws expect about 0.2 in the weight-1 row, which would call
// for simulation, yet no method is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitMethod,
    testing::Values(method_case{"nothing_drawn_yet",
                                {six_sided.begin(), six_sided.end()},
                                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                fit_method::none},
                    method_case{"five_expected_in_every_row",
                                {six_sided.begin(), six_sided.end()},
                                {0, 5, 5, 5, 5, 5, 5, 0, 0, 0},
                                fit_method::pearson_chi_square},
                    method_case{"just_under_five_expected",
                                {six_sided.begin(), six_sided.end()},
                                {0, 5, 5, 5, 5, 5, 4, 0, 0, 0},
                                fit_method::monte_carlo},
                    method_case{"one_small_weight_among_large_ones",
                                {100, 100, 100, 100, 100, 100, 100, 100, 100, 1},
                                {100, 100, 100, 100, 100, 100, 100, 100, 100, 1},
                                fit_method::monte_carlo},
                    method_case{"one_possible_row",
                                {0, 0, 0, 0, 0, 0, 0, 40, 0, 0},
                                {0, 0, 0, 0, 0, 0, 0, 3, 0, 0},
                                fit_method::single_weight},
                    method_case{"a_weight_0_row_drawn",
                                {six_sided.begin(), six_sided.end()},
                                {0, 500, 500, 500, 500, 500, 500, 1, 0, 0},
                                fit_method::none},
                    // Weights a file may not hold, but the cost guard must hold for them too.
                    method_case{
                        "too_many_draws_to_simulate", {1, 30000}, {0, 6000}, fit_method::none}),
    FitMethod::case_name);

TEST(GoodnessOfFit, names_every_weight_0_row_that_was_drawn)
{
    const std::vector<std::uint64_t> counts{2, 50, 50, 50, 50, 50, 50, 0, 0, 1};
    // Rows 0 and 9 have weight 0 in six_sided yet were drawn. draws still counts them: 2 + 6×50 +
    // 1 = 303.
    const auto fit = goodness_of_fit(six_sided, counts);
    EXPECT_FALSE(fit.p_value);
    EXPECT_EQ(fit.impossible_rows, (std::vector<int>{0, 9}));
    EXPECT_EQ(fit.draws, 303u);
}

TEST(GoodnessOfFit, refuses_counts_of_another_length)
{
    // Eight colour counts against six_sided's ten face rows: the lengths must match.
    const std::vector<std::uint64_t> counts(color_count, 1);
    EXPECT_THROW(goodness_of_fit(six_sided, counts), std::invalid_argument);
}

TEST_P(MonteCarlo, gives_the_same_p_each_time_near_the_chi_square_one)
{
    const auto& c = GetParam();
    const auto first = goodness_of_fit(c.weights, c.counts);
    const auto second = goodness_of_fit(c.weights, c.counts);
    ASSERT_EQ(first.method, fit_method::monte_carlo);
    ASSERT_TRUE(first.p_value);
    // Two calls on the same tables must give the identical p, so each simulation must start from
    // the same random state.
    EXPECT_EQ(*first.p_value, *second.p_value);
    // (1 + tables as far as the observed one) / (replicates + 1): never 0, since the
    // observed table is one of those as far as itself.
    const double as_far = *first.p_value * (monte_carlo_replicates + 1);
    // as_far must come out a whole number, for example 51 when 50 simulated tables reach the
    // observed statistic.
    EXPECT_NEAR(as_far, std::round(as_far), 1e-9);
    EXPECT_GE(as_far, 1.0);
    // Four standard errors of 2,000 replicates at p = 0.5.
    EXPECT_NEAR(*first.p_value, c.exact_p, 0.045);
    // The simulated p cannot fall below 1/(replicates + 1), yet even for
    // six_sided_one_face_every_time it lies within both tolerances of figures near 1e-10.
    EXPECT_NEAR(*first.p_value, c.chi_square_p, 0.1);
}

// six_sided_exactly_as_weighted has statistic 0, so every table is at least as far and p is
// exactly 1. In the_last_row_of_weight_1_not_drawn, 31 draws over a total of 31 expect only 1 in
// the last row, which forces simulation although the other rows expect 10.
INSTANTIATE_TEST_SUITE_P(Cases, MonteCarlo,
                         testing::Values(small_sample_case{"six_sided_middling",
                                                           {six_sided.begin(), six_sided.end()},
                                                           {0, 7, 3, 5, 2, 4, 3, 0, 0, 0},
                                                           0.5935210321287426,
                                                           0.54941595135278023},
                                         small_sample_case{"six_sided_exactly_as_weighted",
                                                           {six_sided.begin(), six_sided.end()},
                                                           {0, 4, 4, 4, 4, 4, 4, 0, 0, 0},
                                                           1.0,
                                                           1.0},
                                         small_sample_case{"six_sided_one_face_every_time",
                                                           {six_sided.begin(), six_sided.end()},
                                                           {0, 19, 1, 1, 1, 1, 1, 0, 0, 0},
                                                           1.769291169581032e-10,
                                                           3.3922735103714829e-13},
                                         small_sample_case{"the_last_row_of_weight_1_not_drawn",
                                                           {0, 0, 0, 0, 0, 0, 10, 10, 10, 1},
                                                           {0, 0, 0, 0, 0, 0, 10, 11, 10, 0},
                                                           0.8482793352885067,
                                                           0.77707408361431904},
                                         small_sample_case{"eight_colours_close",
                                                           {10, 20, 30, 40, 50, 60, 70, 80},
                                                           {1, 2, 3, 3, 4, 6, 7, 10},
                                                           0.9957285279644857,
                                                           0.99559528963948645},
                                         small_sample_case{"eight_colours_first_too_often",
                                                           {10, 20, 30, 40, 50, 60, 70, 80},
                                                           {6, 0, 1, 3, 4, 6, 7, 9},
                                                           0.0007152346110436121,
                                                           0.0001503625514350918}),
                         MonteCarlo::case_name);

TEST_P(Holm, adjusts_step_down_monotone_and_capped)
{
    const auto& c = GetParam();
    const auto adjusted = holm_adjust(c.p);
    ASSERT_EQ(adjusted.size(), c.adjusted.size());
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
        // Absence must line up entry by entry, not only in how many entries there are.
        ASSERT_EQ(adjusted[i].has_value(), c.adjusted[i].has_value()) << "entry " << i;
        if (adjusted[i]) {
            EXPECT_NEAR(*adjusted[i], *c.adjusted[i], 1e-15) << "entry " << i;
        }
    }
}

// For ties_get_the_same_value, sorted 0.02, 0.02, 0.5 give 0.06, then 0.04 carried up to 0.06,
// then 0.5. For capped_at_1, 1.8 and 1.4 are capped to 1, and 0.9 is carried up to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Holm,
    testing::Values(
        // 0.005*5, 0.01*4, 0.03*3, 0.04*2 -> 0.09 carried, 0.5*1.
        holm_case{"five_of_six_with_one_missing",
                  {0.01, 0.04, 0.03, 0.005, std::nullopt, 0.5},
                  {0.04, 0.09, 0.09, 0.025, std::nullopt, 0.5}},
        holm_case{"capped_at_1", {0.6, 0.9, 0.7}, {1.0, 1.0, 1.0}},
        holm_case{"ties_get_the_same_value", {0.02, 0.02, 0.5}, {0.06, 0.06, 0.5}},
        holm_case{"one_alone_is_unchanged", {std::nullopt, 0.03}, {std::nullopt, 0.03}},
        holm_case{"none_present", {std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}}),
    Holm::case_name);

TEST(RowFigures, give_set_and_observed_shares_and_their_difference)
{
    const std::vector<std::int16_t> weights{0, 25, 75};
    // The set share is weight / total (25 of 100 = 0.25) and the observed share is count / draws
    // (3 of 4 = 0.75). The difference is observed minus set, +0.5 here and -0.5 for the last row.
    const auto drawn = rows_make(weights, std::vector<std::uint64_t>{0, 3, 1});
    EXPECT_EQ(drawn[0].set_share, 0.0);
    EXPECT_EQ(drawn[1].weight, 25);
    EXPECT_EQ(drawn[1].set_share, 0.25);
    EXPECT_EQ(drawn[1].count, 3u);
    EXPECT_EQ(drawn[1].observed_share, 0.75);
    EXPECT_EQ(drawn[1].difference, 0.5);
    EXPECT_EQ(drawn[2].difference, -0.5);

    // With nothing drawn, observed shares are 0 rather than 0/0, so each difference is minus its
    // set share.
    const auto none = rows_make(weights, std::vector<std::uint64_t>{0, 0, 0});
    EXPECT_EQ(none[2].observed_share, 0.0);
    EXPECT_EQ(none[2].difference, -0.75);
}

TEST(RollCounts, count_per_die_and_per_roll_refuse_what_does_not_exist_and_reset)
{
    roll_counts counts;
    counts.add(1, 7, 1);
    counts.add(1, 7, 2);
    counts.add(3, 0, 7);
    // rolls() is 2, matching the two draws of die 1 rather than the three adds.
    EXPECT_EQ(counts.rolls(), 2u);
    EXPECT_EQ(counts.draws(3), 1u);
    EXPECT_EQ(counts.digits(1)[7], 2u);
    EXPECT_EQ(counts.colors(1)[2], 1u);
    EXPECT_EQ(counts.colors(3)[7], 1u);

    // Dice 1-3, digits 0-9 and colours 0-7 are accepted. Anything else throws std::out_of_range
    // and, as draws(2) confirms, counts nothing.
    EXPECT_THROW(counts.add(0, 1, 1), std::out_of_range);
    EXPECT_THROW(counts.add(4, 1, 1), std::out_of_range);
    EXPECT_THROW(counts.add(2, 10, 1), std::out_of_range);
    EXPECT_THROW(counts.add(2, 1, 8), std::out_of_range);
    EXPECT_THROW(counts.add(2, -1, 1), std::out_of_range);
    EXPECT_EQ(counts.draws(2), 0u);

    // Kept counts come back as pairs, and tallies sum.
    roll_counts kept;
    // The four-argument form adds a kept count to one die, digit and colour pair at once.
    kept.add(1, 7, 1, 5);
    EXPECT_EQ(kept.pair(1, 7, 1), 5u);
    // Adding another tally sums pair by pair and rolls too: 5 + 2 = 7.
    kept.add(counts);
    EXPECT_EQ(kept.pair(1, 7, 1), 6u);
    EXPECT_EQ(kept.pair(1, 7, 2), 1u);
    EXPECT_EQ(kept.rolls(), 7u);
    EXPECT_THROW(kept.add(1, 7, 8, 2), std::out_of_range);
    EXPECT_THROW(static_cast<void>(kept.pair(4, 0, 0)), std::out_of_range);

    counts.reset();
    EXPECT_EQ(counts.rolls(), 0u);
    EXPECT_EQ(counts.digits(1)[7], 0u);
    EXPECT_EQ(counts.colors(3)[7], 0u);

    // A roll of two dice leaves die 3 as it was, whatever its slot holds.
    roll rolled;
    rolled.dice_count = 2;
    // Each die_face holds a digit then a colour, as digits(1)[4] and colors(1)[6] show for die 1.
    rolled.dice = {die_face{4, 6}, die_face{9, 0}, die_face{2, 3}};
    counts.add(rolled);
    EXPECT_EQ(counts.rolls(), 1u);
    EXPECT_EQ(counts.digits(1)[4], 1u);
    EXPECT_EQ(counts.colors(1)[6], 1u);
    EXPECT_EQ(counts.digits(2)[9], 1u);
    EXPECT_EQ(counts.colors(2)[0], 1u);
    EXPECT_EQ(counts.draws(3), 0u);
}

// The parameter is the dice count, 1 to 3, so roll_add must leave unused dice undrawn just as a
// roll does.
class RollAdd : public testing::TestWithParam<int>
{
};

// Counting straight from the draw must count what rolling and then counting the roll
// does, die by die, and take as many numbers from the generator.
TEST_P(RollAdd, counts_the_same_draws_as_adding_each_roll)
{
    // The tables mix weight-0 rows, a one-row colour table and uneven totals, so both paths must
    // skip rows that cannot be drawn.
    const std::array<face_table, dice_max> faces{face_table{0, 5, 0, 100, 20, 0, 1, 60, 0, 14},
                                                 face_table{100, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                                                 face_table{7, 7, 7, 7, 7, 7, 7, 7, 7, 7}};
    const std::array<color_table, dice_max> colours{color_table{3, 0, 100, 0, 0, 40, 1, 0},
                                                    color_table{0, 0, 0, 0, 0, 0, 0, 100},
                                                    color_table{1, 2, 3, 4, 5, 6, 7, 8}};
    const auto settings = dice_settings::make(GetParam(), standard_interval_ms, faces, colours);
    ASSERT_TRUE(settings);
    // The same seed for both, so equal counts show roll_add uses the generator's values in the
    // same order as dice_roll.
    seeded_random rolling(31);
    seeded_random counting(31);
    roll_counts added;
    roll_counts counted;
    for (int i = 0; i < 5000; ++i) {
        added.add(dice_roll(*settings, rolling));
        counted.roll_add(*settings, counting);
    }
    for (int die = 1; die <= dice_max; ++die) {
        EXPECT_EQ(counted.draws(die), added.draws(die)) << "die " << die;
        EXPECT_EQ(counted.digits(die), added.digits(die)) << "die " << die;
        EXPECT_EQ(counted.colors(die), added.colors(die)) << "die " << die;
    }
    EXPECT_EQ(counting.step(), rolling.step());
}

// Names the cases dice_1 to dice_3 after the dice count passed to dice_settings::make.
INSTANTIATE_TEST_SUITE_P(Counts, RollAdd, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "dice_" + std::to_string(info.param);
                         });

TEST(StatisticsReport, a_die_of_one_digit_and_one_colour_shows_it_every_time)
{
    dice_settings settings;
    // Only face 7 and colour 1 carry weight, so each table has a single possible row.
    ASSERT_TRUE(settings.dice_count_set(1));
    ASSERT_TRUE(settings.face_weights_set(1, {0, 0, 0, 0, 0, 0, 0, 40, 0, 0}));
    ASSERT_TRUE(settings.color_weights_set(1, {0, 1, 0, 0, 0, 0, 0, 0}));
    roll_counts counts;
    add_times(counts, 1, 7, 1, 50);

    const auto report = statistics_report_make(settings, counts);
    EXPECT_EQ(report.rolls, 50u);
    // Tables come per die, digits before colours, so one die gives two.
    ASSERT_EQ(report.tables.size(), 2u);
    const auto& digits = report.tables[0];
    EXPECT_EQ(digits.kind, table_kind::digits);
    EXPECT_EQ(digits.rows[7].set_share, 1.0);
    EXPECT_EQ(digits.rows[7].observed_share, 1.0);
    EXPECT_EQ(digits.rows[7].difference, 0.0);
    const auto& colours = report.tables[1];
    EXPECT_EQ(colours.kind, table_kind::colors);
    EXPECT_EQ(colours.rows[1].observed_share, 1.0);
    for (const auto& table : report.tables) {
        EXPECT_EQ(table.die, 1);
        // A single possible row leaves nothing the counts could contradict, however many rolls
        // there are.
        EXPECT_EQ(table.fit.method, fit_method::single_weight);
        EXPECT_EQ(table.verdict, evidence_verdict::nothing_to_test);
    }
}

TEST(StatisticsReport, adjusts_the_fixed_sample_p_over_the_tables_that_can_fail)
{
    dice_settings settings;
    // The defaults give three dice with six_sided faces and colour 0 as the only weighted colour.
    // Die 3 here keeps only face 1.
    ASSERT_TRUE(settings.face_weights_set(3, {0, 100, 0, 0, 0, 0, 0, 0, 0, 0}));
    roll_counts counts;
    // Die 1: p = 0.0622 and die 2: p = 0.0285 alone (ChiSquareReference's figures);
    // every colour table and die 3's digits have one possible row and cannot fail, and
    // die 3's colours have an impossible draw, so Holm's family is the two digit
    // tables and die 2's p is doubled.
    const std::array<int, face_count> die_1{0, 90, 110, 95, 105, 120, 80, 0, 0, 0};
    // 600 draws expecting 100 each give (25² + 25²)/100 = 12.5.
    const std::array<int, face_count> die_2{0, 100, 100, 100, 100, 125, 75, 0, 0, 0};
    for (int digit = 0; digit < face_count; ++digit) {
        add_times(counts, 1, digit, 0, die_1[digit]);
        add_times(counts, 2, digit, 0, die_2[digit]);
    }
    // Die 3 draws face 1, its only weighted face, 21 times in all. The single draw of colour 4,
    // which has weight 0 by default, makes its colour table an impossible draw.
    add_times(counts, 3, 1, 0, 20);
    counts.add(3, 1, 4);

    const auto report = statistics_report_make(settings, counts);
    ASSERT_EQ(report.tables.size(), 6u);
    const auto& digits_2 = report.tables[2];
    ASSERT_TRUE(digits_2.adjusted_p);
    // Holm over two p-values: 2 × 0.0285 = 0.0571 for die 2, while die 1's 0.0622 × 1 is already
    // larger and stays as it is.
    expect_relative(*digits_2.adjusted_p, 2 * 0.028543123326167459, 1e-10);
    ASSERT_TRUE(report.tables[0].adjusted_p);
    expect_relative(*report.tables[0].adjusted_p, 0.062245928090905989, 1e-10);

    // Single-row tables, for dice 1 and 2's colours and die 3's digits, get an adjusted p of 1
    // rather than none.
    for (const std::size_t single : {1u, 3u, 4u})
        EXPECT_EQ(report.tables[single].adjusted_p, 1.0) << "table " << single;
    const auto& colours_3 = report.tables[5];
    EXPECT_EQ(colours_3.verdict, evidence_verdict::impossible_draw);
    EXPECT_EQ(colours_3.fit.impossible_rows, std::vector<int>{4});
    // An impossible draw gets no adjusted p and stays out of Holm's family.
    EXPECT_FALSE(colours_3.adjusted_p);
}

TEST_P(RolledDice, the_report_tells_a_fair_source_from_a_favouring_one)
{
    // Every table has uneven weights and at least two possible rows. Over 60,000 rolls even die
    // 2's weight-1 face expects about 60000/356 ≈ 168 draws, enough for the chi-square method.
    const std::array<face_table, dice_max> faces{face_table{0, 10, 20, 30, 40, 50, 60, 70, 80, 90},
                                                 face_table{100, 1, 0, 100, 50, 5, 0, 0, 0, 100},
                                                 six_sided};
    const std::array<color_table, dice_max> colours{color_table{5, 10, 20, 40, 80, 100, 60, 30},
                                                    color_table{0, 100, 0, 0, 0, 0, 0, 50},
                                                    color_table{1, 1, 1, 1, 1, 1, 1, 1}};
    const auto settings = dice_settings::make(3, standard_interval_ms, faces, colours);
    ASSERT_TRUE(settings);
    roll_counts counts;
    // favour_every 0 gives the plain seeded sequence. With 23, every 23rd value lands on a table's
    // first possible row, and every table must then show the difference.
    favouring_random source(20260402, GetParam().favour_every);
    constexpr int rolls = 60'000;
    for (int i = 0; i < rolls; ++i)
        counts.add(dice_roll(*settings, source));

    const auto report = statistics_report_make(*settings, counts);
    EXPECT_EQ(report.rolls, static_cast<std::uint64_t>(rolls));
    ASSERT_EQ(report.tables.size(), 6u);
    for (const auto& table : report.tables) {
        EXPECT_EQ(table.fit.method, fit_method::pearson_chi_square);
        // The failure message names the die, the table kind and the corrected evidence behind the
        // verdict.
        EXPECT_EQ(table.verdict, GetParam().verdict)
            << "die " << table.die << (table.kind == table_kind::digits ? " digits" : " colours")
            << ", evidence " << table.corrected_evidence;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RolledDice,
                         testing::Values(source_case{"drawn_from_the_weights", 0,
                                                     evidence_verdict::no_clear_difference},
                                         source_case{"first_face_favoured_one_draw_in_23", 23,
                                                     evidence_verdict::does_not_match}),
                         RolledDice::case_name);
