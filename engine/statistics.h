// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// Does a die do what its weights say? The counts of what each die has shown are
// tested, table by table, against the shares its weights set: Pearson's chi-square
// when every possible row expects at least 5 draws, a seeded Monte Carlo p-value
// below that, and Holm's correction over all the tables shown at once, so that six
// tables looked at together do not cry wolf six times as often as one. Everything a
// statistics window or the command line prints is worked out here; they only format.

#include "dice_roll.h"
#include "dice_settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vexel
{

// What a table's draws say about its weights, read from a p-value (Holm-adjusted
// in a statistics_report):
//   consistent      p >= 0.05
//   borderline      0.01 <= p < 0.05
//   does_not_match  p < 0.01
// and, with no p-value at all:
//   too_few_draws   nothing drawn yet, or too few for the chi-square and too many
//                   to simulate at a bounded cost
//   impossible_draw a row of weight 0 was drawn; no p-value can excuse that.
enum class fit_verdict { consistent, borderline, does_not_match, too_few_draws, impossible_draw };

inline constexpr double consistent_p_min = 0.05;
inline constexpr double borderline_p_min = 0.01;

fit_verdict verdict_from_p(double p);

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
    std::optional<double> p_value;
    fit_method method = fit_method::none;
    // From p_value alone; a report replaces it with the Holm-adjusted one.
    fit_verdict verdict = fit_verdict::too_few_draws;
    // The rows of weight 0 that were drawn, in table order (empty unless the verdict
    // is impossible_draw).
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
    double set_share = 0.0; // weight / table total
    std::uint64_t count = 0;
    double observed_share = 0.0; // count / N, 0 while N = 0
    double difference = 0.0;     // observed_share - set_share
};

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
    std::array<std::array<std::uint64_t, face_count * color_count>, dice_max> pairs_{};
};

enum class table_kind { digits, colors };

struct table_report {
    int die = 1;
    table_kind kind = table_kind::digits;
    std::vector<row_figures> rows;
    fit_result fit;
    // Holm-adjusted over the tables of the report that take part in it (a table with
    // one possible row keeps its p of 1); the verdict is read from it, or is
    // fit.verdict when there is no p at all.
    std::optional<double> adjusted_p;
    fit_verdict verdict = fit_verdict::too_few_draws;
};

// Everything the statistics window and the command line print.
struct statistics_report {
    std::uint64_t rolls = 0;
    // Die 1 digits, die 1 colours, die 2 digits, ... for the dice in use.
    std::vector<table_report> tables;
};

// A table with a single possible row is left out of Holm's family: it cannot fail,
// and counting it would only blunt the tests of the tables that can (the standard
// pattern has three such colour tables).
statistics_report statistics_report_make(const dice_settings& settings, const roll_counts& counts);

} // namespace vexel
