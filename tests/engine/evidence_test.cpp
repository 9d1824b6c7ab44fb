// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/evidence.h"
#include "engine/random_source.h"
#include "engine/statistics.h"
#include "tests/engine/named_case.h"
#include "tests/support/weight_tables.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace vexel;

namespace
{

// The reference values are the mixture's likelihood ratio built draw by draw, in exact
// fractions, from the Dirichlet-multinomial's predictive rule (the next draw is row i
// with chance (c * share_i + n_i) / (c + n)), over the draws in table order; the
// program sums lgamma terms of the counts instead, so the two agree only if the
// closed form is right and the order of the draws does not matter:
//
//   python3 -c "from fractions import Fraction as F; import math
//   def e(w, o):
//       r = [(a, b) for a, b in zip(w, o) if a > 0]; k = len(r); W = sum(a for a, _ in r)
//       p = [F(a, W) for a, _ in r]; s = [i for i, (_, b) in enumerate(r) for _ in range(b)]
//       t = 0
//       for j in range(5):
//           c = k * 4**j; n = [0] * k; x = F(1)
//           for m, i in enumerate(s): x *= (c * p[i] + n[i]) / ((c + m) * p[i]); n[i] += 1
//           t += x
//       t /= 5; return math.log(t.numerator) - math.log(t.denominator)
//   print(e([10, 20, 70], [5, 1, 4]))"
struct evidence_case : named_case<evidence_case> {
    std::vector<std::int16_t> weights;
    std::vector<std::uint64_t> counts;
    double log_e;
};
using LogEvidence = case_table<evidence_case>;

TEST_P(LogEvidence, is_the_mixture_likelihood_ratio_of_the_counts)
{
    const evidence_case& c = GetParam();
    EXPECT_NEAR(log_evidence(c.weights, c.counts), c.log_e, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogEvidence,
    testing::Values(evidence_case{"a_six_sided_die_favouring_1_over_20_rolls",
                                  {six_sided.begin(), six_sided.end()},
                                  {0, 10, 3, 2, 1, 2, 2, 0, 0, 0},
                                  1.1613820077718344},
                    evidence_case{"uneven_shares", {10, 20, 70}, {5, 1, 4}, 1.4219456845361407},
                    evidence_case{"a_six_sided_die_favouring_1_over_140_rolls",
                                  {six_sided.begin(), six_sided.end()},
                                  {0, 40, 20, 20, 20, 20, 20, 0, 0, 0},
                                  0.8018443180110353},
                    evidence_case{"nothing_drawn", {10, 20, 70}, {0, 0, 0}, 0.0},
                    evidence_case{"one_possible_row", {0, 40, 0}, {0, 9, 0}, 0.0}),
    LogEvidence::case_name);

// Every table of n draws from the reference, weighted by its multinomial chance.
void each_table(const std::vector<double>& shares, int n,
                const std::function<void(const std::vector<std::uint64_t>&, double)>& visit)
{
    std::vector<std::uint64_t> counts(shares.size(), 0);
    std::function<void(std::size_t, int, double)> place = [&](std::size_t row, int left,
                                                              double chance) {
        if (row + 1 == shares.size()) {
            counts[row] = static_cast<std::uint64_t>(left);
            visit(counts, chance * std::pow(shares[row], left) / std::tgamma(left + 1));
            return;
        }
        for (int k = 0; k <= left; ++k) {
            counts[row] = static_cast<std::uint64_t>(k);
            place(row + 1, left - k, chance * std::pow(shares[row], k) / std::tgamma(k + 1));
        }
    };
    place(0, n, std::tgamma(n + 1));
}

// What makes the evidence safe to read at every look: under the reference its mean
// stays 1 whatever the number of draws (it is a martingale). A formula that favoured
// the alternatives even slightly would show here as a mean above 1.
TEST(LogEvidence, has_mean_1_under_the_reference_at_every_number_of_draws)
{
    const std::vector<std::int16_t> weights{10, 30, 60, 0};
    const std::vector<double> shares{0.1, 0.3, 0.6, 0.0};
    for (const int n : {1, 2, 5, 12, 25}) {
        double mean = 0.0;
        double total_chance = 0.0;
        each_table(shares, n, [&](const std::vector<std::uint64_t>& counts, double chance) {
            if (counts[3] > 0)
                return;
            mean += chance * std::exp(log_evidence(weights, counts));
            total_chance += chance;
        });
        EXPECT_NEAR(total_chance, 1.0, 1e-12) << n << " draws";
        EXPECT_NEAR(mean, 1.0, 1e-9) << n << " draws";
    }
}

// Raised draw by draw over a long run, it must agree with the closed form of the counts
// it has seen, verdict and all, even once the evidence is past anything a double holds.
TEST(EvidenceProcess, agrees_with_the_closed_form_of_its_counts)
{
    const std::vector<std::int16_t> weights{0, 10, 20, 30, 40, 0, 50, 60, 70, 80};
    evidence_process process(weights);
    std::vector<std::uint64_t> counts(weights.size(), 0);
    seeded_random source(7);
    const auto check = [&](const char* when) {
        const double closed = log_evidence(weights, counts);
        EXPECT_NEAR(process.log_e(), closed, 1e-9 * std::max(1.0, std::abs(closed))) << when;
        EXPECT_EQ(process.verdict(3), verdict_of(evidence_of(weights, counts), 3)) << when;
        EXPECT_EQ(process.reaches(closed - 1e-6), true) << when;
        EXPECT_EQ(process.reaches(closed + 1e-6), false) << when;
    };
    // First a long run over most rows, then only the last row.
    const std::vector<int> rows{1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    for (int i = 0; i < 20'000; ++i) {
        const auto row = static_cast<std::size_t>(uniform_below(source, rows.size()));
        const int drawn = rows[row] + (rows[row] >= 4 ? 2 : 0) + (i % 3 == 0 ? 1 : 0);
        process.add(drawn < 10 ? drawn : 9);
        ++counts[static_cast<std::size_t>(drawn < 10 ? drawn : 9)];
    }
    check("after a long mixed run");
    for (int i = 0; i < 3000; ++i) {
        process.add(9);
        ++counts[9];
    }
    check("after the last row 3000 times");
    EXPECT_GT(process.log_e(), 800.0);
    EXPECT_FALSE(process.impossible());
    process.add(5);
    ++counts[5];
    check("after a row of weight 0");
    EXPECT_EQ(process.verdict(1), evidence_verdict::impossible_draw);
}

struct verdict_case : named_case<verdict_case> {
    std::vector<std::int16_t> weights;
    std::vector<std::uint64_t> counts;
    int tables_tested;
    evidence_verdict verdict;
};
using Verdict = case_table<verdict_case>;

TEST_P(Verdict, is_read_from_the_corrected_evidence)
{
    const verdict_case& c = GetParam();
    EXPECT_EQ(verdict_of(evidence_of(c.weights, c.counts), c.tables_tested), c.verdict);
}

// With shares 1/2 and 1/2, k draws all on the first row give E of 13.2, 22.7, 71.9 and
// 130.6 for k = 9, 10, 12 and 13 (LogEvidence's reference computation).
INSTANTIATE_TEST_SUITE_P(
    Cases, Verdict,
    testing::Values(
        verdict_case{"no_draws", {50, 50}, {0, 0}, 1, evidence_verdict::no_rolls},
        verdict_case{"one_possible_row", {0, 50}, {0, 30}, 1, evidence_verdict::nothing_to_test},
        verdict_case{"a_row_of_weight_0_drawn_once_among_many",
                     {0, 50, 50},
                     {1, 500, 500},
                     1,
                     evidence_verdict::impossible_draw},
        verdict_case{"even_counts", {50, 50}, {20, 20}, 1, evidence_verdict::no_clear_difference},
        verdict_case{"below_20", {50, 50}, {9, 0}, 1, evidence_verdict::no_clear_difference},
        verdict_case{"just_above_20", {50, 50}, {10, 0}, 1, evidence_verdict::some_evidence},
        verdict_case{"below_100", {50, 50}, {12, 0}, 1, evidence_verdict::some_evidence},
        verdict_case{"just_above_100", {50, 50}, {13, 0}, 1, evidence_verdict::does_not_match},
        verdict_case{"above_100_but_not_once_halved_for_two_tables",
                     {50, 50},
                     {13, 0},
                     2,
                     evidence_verdict::some_evidence},
        verdict_case{"far_beyond_any_double",
                     {50, 50},
                     {5'000'000, 0},
                     3,
                     evidence_verdict::does_not_match}),
    Verdict::case_name);

TEST(VerdictKey, names_every_verdict_as_scripts_read_it)
{
    EXPECT_EQ(verdict_key(evidence_verdict::no_rolls), "no_rolls");
    EXPECT_EQ(verdict_key(evidence_verdict::nothing_to_test), "nothing_to_test");
    EXPECT_EQ(verdict_key(evidence_verdict::no_clear_difference), "no_clear_difference");
    EXPECT_EQ(verdict_key(evidence_verdict::some_evidence), "some_evidence");
    EXPECT_EQ(verdict_key(evidence_verdict::does_not_match), "does_not_match");
    EXPECT_EQ(verdict_key(evidence_verdict::impossible_draw), "impossible_draw");
}

TEST(CorrectedEvidence, is_divided_by_the_tables_tested_and_saturates)
{
    table_evidence evidence;
    evidence.log_e = std::log(60.0);
    EXPECT_NEAR(corrected_evidence(evidence, 3), 20.0, 1e-12);
    EXPECT_NEAR(corrected_evidence(evidence, 0), 60.0, 1e-12);
    evidence.log_e = 1e6;
    EXPECT_EQ(corrected_evidence(evidence, 3), std::numeric_limits<double>::max());
}

TEST(RollsToDetection, never_comes_for_a_die_drawing_the_reference_shares)
{
    const face_table doubled{0, 100, 100, 100, 100, 100, 100, 0, 0, 0};
    const auto estimate =
        rolls_to_detection(doubled, standard_colour, six_sided, standard_colour, 3);
    EXPECT_TRUE(estimate.never);
    EXPECT_FALSE(estimate.median);
}

TEST(RollsToDetection, a_colour_the_reference_never_shows_is_seen_at_its_first_draw)
{
    // Red half the time: the first roll shows it with chance 1/2, so half the runs
    // notice at roll 1, and 75 % and 87.5 % by rolls 2 and 3.
    const color_table half_red{50, 50, 0, 0, 0, 0, 0, 0};
    const auto estimate = rolls_to_detection(six_sided, half_red, six_sided, standard_colour, 3);
    EXPECT_FALSE(estimate.never);
    ASSERT_TRUE(estimate.median);
    ASSERT_TRUE(estimate.eightieth);
    EXPECT_LE(*estimate.median, 2u);
    EXPECT_GE(*estimate.eightieth, 2u);
    EXPECT_LE(*estimate.eightieth, 4u);
}

TEST(RollsToDetection, a_loaded_face_takes_hundreds_of_rolls_and_a_slight_one_more_than_the_limit)
{
    // One face at 25 % rather than 16.7 %: a fixed-sample chi-square at 1 % over
    // three tables needs about 430 rolls for 80 % power, the e-process somewhat more.
    const face_table loaded{0, 50, 30, 30, 30, 30, 30, 0, 0, 0};
    const auto estimate =
        rolls_to_detection(loaded, standard_colour, six_sided, standard_colour, 3);
    ASSERT_TRUE(estimate.median);
    ASSERT_TRUE(estimate.eightieth);
    EXPECT_GT(*estimate.median, 200u);
    EXPECT_LT(*estimate.median, *estimate.eightieth);
    EXPECT_LT(*estimate.eightieth, 860u);
    EXPECT_EQ(rolls_to_detection(loaded, standard_colour, six_sided, standard_colour, 3).median,
              estimate.median);

    // Within a small budget, which a slight loading outlasts: the window's budget would
    // simulate twenty million rolls to say the same.
    const face_table slight{0, 51, 50, 50, 50, 50, 50, 0, 0, 0};
    const auto slow = rolls_to_detection(slight, standard_colour, six_sided, standard_colour, 3,
                                         {.runs = 20, .rolls_max = 5000});
    EXPECT_FALSE(slow.never);
    EXPECT_FALSE(slow.median);
}

// The dice's own weights may differ from the reference's; the report reads the counts
// against the reference and tests only the tables where it lets two rows come up.
TEST(StatisticsReport, reads_the_counts_against_an_ordinary_die)
{
    dice_settings loaded;
    ASSERT_TRUE(loaded.dice_count_set(2));
    ASSERT_TRUE(loaded.face_weights_set(1, {0, 100, 20, 20, 20, 20, 20, 0, 0, 0}));
    ASSERT_TRUE(loaded.color_weights_set(2, {50, 0, 0, 0, 0, 50, 0, 0}));
    const dice_settings ordinary;
    roll_counts counts;
    for (int i = 0; i < 50; ++i)
        counts.add(1, 1, 0);
    for (int digit = 1; digit <= 6; ++digit)
        for (int i = 0; i < 10; ++i)
            counts.add(1, digit, 0);
    for (int i = 0; i < 110; ++i)
        counts.add(2, 1 + i % 6, i == 0 ? 5 : 0);

    const auto report = statistics_report_make(loaded, counts, ordinary);
    ASSERT_EQ(report.tables.size(), 4u);
    EXPECT_EQ(report.tables_tested, 2);
    const auto& digits_1 = report.tables[0];
    EXPECT_EQ(digits_1.rows[1].weight, 100);
    EXPECT_NEAR(digits_1.rows[1].set_share, 0.5, 1e-15);
    EXPECT_NEAR(digits_1.rows[1].reference_share, 1.0 / 6, 1e-15);
    EXPECT_NEAR(digits_1.rows[1].difference, 60.0 / 110 - 1.0 / 6, 1e-15);
    EXPECT_EQ(digits_1.verdict, evidence_verdict::does_not_match);
    EXPECT_EQ(report.tables[1].verdict, evidence_verdict::nothing_to_test);
    EXPECT_EQ(report.tables[2].verdict, evidence_verdict::no_clear_difference);
    EXPECT_EQ(report.tables[3].verdict, evidence_verdict::impossible_draw);
    EXPECT_EQ(report.tables[3].evidence.impossible_rows, std::vector<int>{5});

    // Against their own weights, die 1's digits are no surprise.
    const auto own = statistics_report_make(loaded, counts);
    EXPECT_EQ(own.tables[0].verdict, evidence_verdict::no_clear_difference);
    EXPECT_NEAR(own.tables[0].rows[1].reference_share, 0.5, 1e-15);
}

} // namespace
