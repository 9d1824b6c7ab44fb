// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// Do the dice draw what a reference says? The counts of what each die has shown are
// read, table by table, against the shares of a reference: the dice's own weights (a
// check of the draw itself), an ordinary die, or any other settings. The verdict comes
// from evidence that holds at every look (evidence.h), so the window may show it after
// every roll. For a number of rolls fixed before the first of them, a table also gets
// Pearson's chi-square p-value (a seeded Monte Carlo one where some row expects fewer
// than 5 draws), Holm-corrected over the tables shown at once. Everything a statistics
// window or the command line prints is worked out here; they only format.

#include "engine/dice_roll.h"
#include "engine/dice_settings.h"
#include "engine/evidence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vexel
{

enum class fit_method {
    none,          // no p-value: too few draws, or an impossible draw
    single_weight, // one row can be drawn, so every draw lands on it: p = 1
    pearson_chi_square,
    monte_carlo,
};

// The Monte Carlo p-value simulates this many tables of the same N from the weights.
inline constexpr int monte_carlo_replicates = 2000;
// ... as long as replicates x N stays within this many draws, which keeps one table
// to a few tens of milliseconds. With weights of at most 100 every row expects 5 long
// before N gets there, so in practice the limit only guards against broken records.
inline constexpr std::uint64_t monte_carlo_draws_max = 10'000'000;
// Below this many expected draws in any possible row the chi-square distribution is
// no longer trusted and the p-value is simulated instead.
inline constexpr double chi_square_expected_min = 5.0;

struct fit_result {
    std::uint64_t draws = 0;
    // Pearson's statistic sum((observed - expected)^2 / expected) over the rows of
    // non-zero weight; 0 when there is none to compute.
    double statistic = 0.0;
    // Rows of non-zero weight - 1: rows of weight 0 can hold nothing, so they take
    // no part in the test.
    int degrees_of_freedom = 0;
    // Nothing with no draws, with a row of weight 0 drawn, or with too few draws for
    // the chi-square and too many to simulate at a bounded cost.
    std::optional<double> p_value;
    fit_method method = fit_method::none;
    // The rows of weight 0 that were drawn, in table order.
    std::vector<int> impossible_rows;
};

// Tests one table's observed counts against its weights (same length; weights are
// 0..weight_max, a negative one counts as 0). The Monte Carlo p-value is seeded, so
// the same weights and counts always give the same answer.
fit_result goodness_of_fit(std::span<const std::int16_t> weights,
                           std::span<const std::uint64_t> counts);

// P(X >= statistic) for X chi-square distributed with degrees_of_freedom >= 1.
double chi_square_survival(double statistic, int degrees_of_freedom);
// The regularised upper incomplete gamma function Q(a, x) = Gamma(a, x) / Gamma(a),
// a > 0, x >= 0; about 1e-13 relative down to 1e-300.
double incomplete_gamma_upper(double a, double x);

// Holm's step-down adjustment for looking at several tables at once: the i-th
// smallest of m p-values is multiplied by m - i + 1, the results are made
// non-decreasing in that order and capped at 1. Entries without a p-value take no
// part (they neither count in m nor get one back).
std::vector<std::optional<double>> holm_adjust(std::span<const std::optional<double>> p_values);

// One row of a table as the statistics window shows it.
struct row_figures {
    std::int16_t weight = 0;
    double set_share = 0.0;       // weight / table total
    double reference_share = 0.0; // the same of the reference's weights
    std::uint64_t count = 0;
    double observed_share = 0.0; // count / N, 0 while N = 0
    double difference = 0.0;     // observed_share - reference_share
};

std::vector<row_figures> rows_make(std::span<const std::int16_t> weights,
                                   std::span<const std::int16_t> reference_weights,
                                   std::span<const std::uint64_t> counts);
// Against the weights themselves.
std::vector<row_figures> rows_make(std::span<const std::int16_t> weights,
                                   std::span<const std::uint64_t> counts);

// How often each die has shown each digit and each colour since the last reset.
// Only the numbers are kept, never the draws, so a night of rolling costs nothing.
// The counts only mean something against the weights they were drawn from: whoever
// changes the weights resets the counts.
class roll_counts
{
  public:
    using digit_counts = std::array<std::uint64_t, face_count>;
    using color_counts = std::array<std::uint64_t, color_count>;

    // One draw of die 1..dice_max; throws std::out_of_range for a die, digit or colour
    // that does not exist (and then counts nothing).
    void add(int die, int digit, int color);
    // times draws of the same, as kept counts come back.
    void add(int die, int digit, int color, std::uint64_t times);
    // Every count of other, as two tallies of the same dice are summed.
    void add(const roll_counts& other);
    // How often die showed digit on color: the counts as they are kept.
    std::uint64_t pair(int die, int digit, int color) const;
    // Every die of the roll, 1..its dice count.
    void add(const roll& rolled);
    // Rolls the dice once and counts what they show. The draw only turns up dice,
    // digits and colours that exist, so this skips add()'s checks: --rolls counts
    // tens of millions of draws a second.
    template <class Source> void roll_add(const dice_settings& settings, Source& source)
    {
        dice_roll_each(settings, source, [this](int die, die_face face) {
            ++pairs_[die_index(die)][std::size_t{face.digit} * color_count + face.color];
        });
    }
    void reset();

    // Every roll draws die 1, so its draws are the number of rolls.
    std::uint64_t rolls() const { return draws(1); }
    std::uint64_t draws(int die) const;
    digit_counts digits(int die) const;
    color_counts colors(int die) const;

  private:
    // Each draw is counted once, under its digit and colour together: one count to
    // raise a draw rather than three, and the digit and colour counts are its sums.
    std::array<std::array<std::uint64_t, std::size_t{face_count} * color_count>, dice_max> pairs_{};
};

enum class table_kind { digits, colors };

// What the counts are read against: the dice's own weights (the default, which checks
// the draw itself), an ordinary die (the standard settings), or a settings file's dice.
enum class reference_kind { weights, standard, file };

struct table_report {
    int die = 1;
    table_kind kind = table_kind::digits;
    std::vector<row_figures> rows;
    table_evidence evidence;
    // The evidence divided by the number of tables tested: "some evidence" from
    // some_evidence_level on, "does not match" from does_not_match_level on.
    double corrected_evidence = 1.0;
    evidence_verdict verdict = evidence_verdict::no_rolls;
    // The fixed-sample test against the reference, meaningful only where the number
    // of rolls was fixed before the first of them (empty where it was omitted).
    fit_result fit;
    // Holm-adjusted over the tables of the report that take part in it (a table with
    // one possible row keeps its p of 1).
    std::optional<double> adjusted_p;
};

// Everything the statistics window and the command line print.
struct statistics_report {
    std::uint64_t rolls = 0;
    // Die 1 digits, die 1 colours, die 2 digits, ... for the dice in use.
    std::vector<table_report> tables;
    // The tables whose reference lets two rows or more come up: the others have
    // nothing to test but impossible draws, and counting them would only blunt the
    // tables that can fail (an ordinary die has three such colour tables).
    int tables_tested = 0;
};

// Whether a report also holds the fixed-sample test, which only a number of rolls
// fixed in advance gives a meaning, and which may simulate thousands of tables.
enum class fixed_sample_test { omit, include };

// counts were drawn from settings and are read against reference: the same dice
// count's tables of the reference, whatever the reference's own dice count.
statistics_report statistics_report_make(const dice_settings& settings, const roll_counts& counts,
                                         const dice_settings& reference,
                                         fixed_sample_test fixed = fixed_sample_test::include);
// Against the dice's own weights.
statistics_report statistics_report_make(const dice_settings& settings, const roll_counts& counts);

} // namespace vexel
