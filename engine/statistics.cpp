// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/statistics.h"

#include "engine/random_source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace vexel
{

namespace
{

// Any fixed value will do; what matters is that the same counts give the same p.
constexpr std::uint64_t monte_carlo_seed = 0x7665786531U;

// Both expansions stop once a step changes the result by less than this relative amount.
constexpr double relative_eps = 1e-15;
// Replaces a denominator that falls below it in the Lentz steps; dividing by relative_eps keeps
// 1/tiny finite.
constexpr double tiny = std::numeric_limits<double>::min() / relative_eps;
// A cap on either loop; a result that has not settled by then is returned as it stands.
constexpr int iterations_max = 100'000;

// log(x^a e^-x / Gamma(a)), the factor both expansions share.
double log_prefactor(double a, double x)
{
    // Worked in logarithms so that x^a and Gamma(a) are never formed alone: Gamma(200) by itself
    // overflows a double.
    return a * std::log(x) - x - std::lgamma(a);
}

// P(a, x) by its power series; converges quickly for x < a + 1.
double lower_by_series(double a, double x)
{
    // Each term is the last times x/(a+n): for a = 1, x = 0.5 the terms 1, 0.25, 0.042 and so on
    // sum to 1.2974, which times 0.5 e^-0.5 = 0.3033 gives 0.3935, that is 1 - e^-0.5.
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < iterations_max; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * relative_eps)
            break;
    }
    return sum * std::exp(log_prefactor(a, x));
}

// Q(a, x) by its continued fraction (modified Lentz); converges quickly for
// x >= a + 1, and keeps full relative precision far out in the tail where 1 - P
// would be all rounding.
double upper_by_continued_fraction(double a, double x)
{
    // h holds the fraction so far, d and c the ratios that update it; c starts at 1/tiny, in
    // effect infinite.
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < iterations_max; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::abs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        // step is the factor h was just multiplied by; within relative_eps of 1, later factors no
        // longer change h.
        if (std::abs(step - 1.0) < relative_eps)
            break;
    }
    // For a = 1 the first numerator is 0, the first step is exactly 1 and h stays 1/x, so Q(1, x)
    // = x e^-x / x = e^-x, 0.1353 at x = 2.
    return std::exp(log_prefactor(a, x)) * h;
}

// Only rows of positive weight take part in the test; draws still counts every row, so a draw in a
// row of weight 0 or less shows in impossible_rows.
struct table_split {
    std::vector<double> weights; // the rows of non-zero weight, in order
    std::vector<std::uint64_t> counts;
    std::vector<int> impossible_rows;
    std::uint64_t draws = 0;
    double weight_total = 0.0;
};

table_split split(std::span<const std::int16_t> weights, std::span<const std::uint64_t> counts)
{
    if (weights.size() != counts.size())
        throw std::invalid_argument("weights and counts differ in length");
    table_split t;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        t.draws += counts[i];
        if (weights[i] > 0) {
            t.weights.push_back(weights[i]);
            t.counts.push_back(counts[i]);
            t.weight_total += weights[i];
        } else if (counts[i] > 0) {
            t.impossible_rows.push_back(static_cast<int>(i));
        }
    }
    return t;
}

std::vector<double> expected_counts(const table_split& t)
{
    std::vector<double> expected;
    expected.reserve(t.weights.size());
    for (const double w : t.weights)
        expected.push_back(static_cast<double>(t.draws) * w / t.weight_total);
    return expected;
}

// Divides by each expected count, so it runs only with draws > 0, where every kept row expects
// more than 0.
double pearson(std::span<const std::uint64_t> counts, std::span<const double> expected)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double gap = static_cast<double>(counts[i]) - expected[i];
        sum += gap * gap / expected[i];
    }
    return sum;
}

// Row number of every value 0..total-1 of a uniform draw, so a simulated draw costs
// one look-up rather than a walk along the cumulative weights.
std::vector<std::uint32_t> row_of_value(const table_split& t)
{
    // Row r appears weights[r] times: weights 2 and 1 give {0, 0, 1}, and a uniform draw below 3
    // lands on row 0 two times in three.
    std::vector<std::uint32_t> rows;
    rows.reserve(static_cast<std::size_t>(t.weight_total));
    for (std::size_t r = 0; r < t.weights.size(); ++r)
        rows.insert(rows.end(), static_cast<std::size_t>(t.weights[r]),
                    static_cast<std::uint32_t>(r));
    return rows;
}

double monte_carlo_p(const table_split& t, std::span<const double> expected, double statistic)
{
    // Tables that tie the observed one must count as "at least as far", however the
    // sums happen to round; the same allowance as R's chisq.test.
    const double at_least = statistic / (1.0 + 64 * std::numeric_limits<double>::epsilon());
    const auto rows = row_of_value(t);
    seeded_random source(monte_carlo_seed);
    std::vector<std::uint64_t> simulated(t.weights.size());
    int as_far = 0;
    // Each replicate draws as often as the real sample did, from the tested weights, and asks
    // whether its statistic against the same expected counts reaches the observed one.
    for (int r = 0; r < monte_carlo_replicates; ++r) {
        std::fill(simulated.begin(), simulated.end(), 0);
        for (std::uint64_t i = 0; i < t.draws; ++i)
            ++simulated[rows[uniform_below(source, rows.size())]];
        if (pearson(simulated, expected) >= at_least)
            ++as_far;
    }
    // The observed table counts as one replicate, so p never reaches 0: with none as far it is
    // 1/(replicates + 1).
    return (1.0 + as_far) / (monte_carlo_replicates + 1.0);
}

bool simulation_affordable(std::uint64_t draws)
{
    // Compared by division so that draws times replicates, the number of uniform draws the
    // simulation costs, cannot overflow.
    return draws <= monte_carlo_draws_max / monte_carlo_replicates;
}

} // namespace

double incomplete_gamma_upper(double a, double x)
{
    if (std::isnan(a) || std::isnan(x) || a <= 0.0 || x < 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0)
        return 1.0;
    // The limits are returned exactly, before either expansion takes the logarithm of x.
    if (std::isinf(x))
        return 0.0;
    // Each expansion where it converges quickly; Q comes as 1 - P only on the series side, and
    // directly in the tail.
    if (x < a + 1.0)
        return 1.0 - lower_by_series(a, x);
    return upper_by_continued_fraction(a, x);
}

double chi_square_survival(double statistic, int degrees_of_freedom)
{
    // Chi-square with k degrees of freedom has survival Q(k/2, x/2): k = 2 and a statistic of 2
    // give Q(1, 1) = e^-1 = 0.368; a negative statistic counts as 0 and gives 1.
    return incomplete_gamma_upper(degrees_of_freedom / 2.0, std::max(statistic, 0.0) / 2.0);
}

fit_result goodness_of_fit(std::span<const std::int16_t> weights,
                           std::span<const std::uint64_t> counts)
{
    const table_split t = split(weights, counts);
    const auto expected = expected_counts(t);
    fit_result fit;
    fit.draws = t.draws;
    // One fewer than the rows of positive weight, and 0 when there are none.
    fit.degrees_of_freedom = std::max(static_cast<int>(t.weights.size()) - 1, 0);
    if (t.draws > 0 && !t.weights.empty())
        fit.statistic = pearson(t.counts, expected);
    fit.impossible_rows = t.impossible_rows;

    // A draw where the weights allow none, or no draw at all, runs no test: method and p_value
    // stay as fit_result starts them.
    if (!t.impossible_rows.empty() || t.draws == 0)
        return fit;
    // One possible row takes every draw, so the counts cannot disagree with the weights.
    if (fit.degrees_of_freedom == 0) {
        fit.method = fit_method::single_weight;
        fit.p_value = 1.0;
    } else if (std::ranges::min(expected) >= chi_square_expected_min) {
        fit.method = fit_method::pearson_chi_square;
        fit.p_value = chi_square_survival(fit.statistic, fit.degrees_of_freedom);
    } else if (simulation_affordable(t.draws)) {
        fit.method = fit_method::monte_carlo;
        fit.p_value = monte_carlo_p(t, expected, fit.statistic);
    }
    return fit;
}

std::vector<std::optional<double>> holm_adjust(std::span<const std::optional<double>> p_values)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < p_values.size(); ++i)
        if (p_values[i])
            order.push_back(i);
    // Present p values, smallest first; stable, so equal values keep their table order.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return *p_values[i]; });

    std::vector<std::optional<double>> adjusted(p_values.size());
    const std::size_t m = order.size();
    double running = 0.0;
    for (std::size_t rank = 0; rank < m; ++rank) {
        const std::size_t i = order[rank];
        // The rank-th smallest is multiplied by m - rank and capped at 1; the running maximum
        // keeps adjusted values in the order of the raw ones. Raw 0.01, 0.04, 0.03 become 0.03,
        // 0.06, 0.06; absent values stay absent and do not count in m.
        running = std::max(running, std::min(1.0, static_cast<double>(m - rank) * *p_values[i]));
        adjusted[i] = running;
    }
    return adjusted;
}

std::vector<row_figures> rows_make(std::span<const std::int16_t> weights,
                                   std::span<const std::int16_t> reference_weights,
                                   std::span<const std::uint64_t> counts)
{
    if (reference_weights.size() != weights.size())
        throw std::invalid_argument("weights and reference differ in length");
    const table_split t = split(weights, counts);
    // The same counts split by the reference weights, so each row's share can be set against what
    // the reference expects.
    const table_split reference = split(reference_weights, counts);
    const auto share = [](const table_split& split, std::int16_t weight) {
        // A row's fraction of its table's positive weight; 0 for a row of weight 0 or less, or a
        // table with no positive weight.
        return split.weight_total > 0 && weight > 0 ? weight / split.weight_total : 0.0;
    };
    std::vector<row_figures> rows;
    rows.reserve(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        row_figures row;
        row.weight = weights[i];
        row.set_share = share(t, weights[i]);
        row.reference_share = share(reference, reference_weights[i]);
        row.count = counts[i];
        row.observed_share =
            t.draws > 0 ? static_cast<double>(counts[i]) / static_cast<double>(t.draws) : 0.0;
        // Against the reference share, not the set's own, so it shows how far the draws stray from
        // the reference.
        row.difference = row.observed_share - row.reference_share;
        rows.push_back(row);
    }
    return rows;
}

std::vector<row_figures> rows_make(std::span<const std::int16_t> weights,
                                   std::span<const std::uint64_t> counts)
{
    return rows_make(weights, weights, counts);
}

namespace
{

std::size_t checked_die(int die)
{
    if (die < 1 || die > dice_max)
        throw std::out_of_range("no such die");
    return die_index(die);
}

// Where a die's digit on a colour is counted: the die's table and the pair in it.
std::pair<std::size_t, std::size_t> checked_pair(int die, int digit, int color)
{
    const std::size_t d = checked_die(die);
    if (digit < 0 || digit >= face_count || color < 0 || color >= color_count)
        throw std::out_of_range("no such digit or colour");
    // Each die's pairs run digit by digit, color_count colours each: digit 2 on colour 3 sits at 2
    // * color_count + 3, which digits() and colors() take apart with / and %.
    return {d, (static_cast<std::size_t>(digit) * color_count) + color};
}

} // namespace

void roll_counts::add(int die, int digit, int color)
{
    add(die, digit, color, 1);
}

void roll_counts::add(int die, int digit, int color, std::uint64_t times)
{
    const auto [table, at] = checked_pair(die, digit, color);
    pairs_[table][at] += times;
}

void roll_counts::add(const roll_counts& other)
{
    for (std::size_t d = 0; d < pairs_.size(); ++d)
        for (std::size_t i = 0; i < pairs_[d].size(); ++i)
            pairs_[d][i] += other.pairs_[d][i];
}

std::uint64_t roll_counts::pair(int die, int digit, int color) const
{
    const auto [table, at] = checked_pair(die, digit, color);
    return pairs_[table][at];
}

void roll_counts::add(const roll& rolled)
{
    for (int d = 1; d <= rolled.dice_count; ++d)
        add(d, rolled.die(d).digit, rolled.die(d).color);
}

void roll_counts::reset()
{
    *this = roll_counts{};
}

std::uint64_t roll_counts::draws(int die) const
{
    const auto& pairs = pairs_[checked_die(die)];
    return std::accumulate(pairs.begin(), pairs.end(), std::uint64_t{0});
}

roll_counts::digit_counts roll_counts::digits(int die) const
{
    const auto& pairs = pairs_[checked_die(die)];
    digit_counts counts{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        counts[i / color_count] += pairs[i];
    return counts;
}

roll_counts::color_counts roll_counts::colors(int die) const
{
    const auto& pairs = pairs_[checked_die(die)];
    color_counts counts{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        counts[i % color_count] += pairs[i];
    return counts;
}

namespace
{

table_report table_make(int die, table_kind kind, std::span<const std::int16_t> weights,
                        std::span<const std::int16_t> reference_weights,
                        std::span<const std::uint64_t> counts, fixed_sample_test fixed)
{
    table_report table;
    table.die = die;
    table.kind = kind;
    // Rows show the set weights beside the reference; evidence and the fit judge the counts
    // against the reference weights only.
    table.rows = rows_make(weights, reference_weights, counts);
    table.evidence = evidence_of(reference_weights, counts);
    if (fixed == fixed_sample_test::include)
        table.fit = goodness_of_fit(reference_weights, counts);
    return table;
}

} // namespace

statistics_report statistics_report_make(const dice_settings& settings, const roll_counts& counts,
                                         const dice_settings& reference, fixed_sample_test fixed)
{
    statistics_report report;
    report.rolls = counts.rolls();
    // Two tables per die, digits then colours, so die d's tables sit at 2(d - 1) and 2(d - 1) + 1.
    for (int d = 1; d <= settings.dice_count(); ++d) {
        report.tables.push_back(table_make(d, table_kind::digits, settings.face_weights(d),
                                           reference.face_weights(d), counts.digits(d), fixed));
        report.tables.push_back(table_make(d, table_kind::colors, settings.color_weights(d),
                                           reference.color_weights(d), counts.colors(d), fixed));
    }
    report.tables_tested = static_cast<int>(std::ranges::count_if(
        report.tables, [](const table_report& table) { return table.evidence.tested(); }));

    std::vector<std::optional<double>> family;
    for (const auto& table : report.tables)
        family.push_back(table.fit.method == fit_method::single_weight ? std::nullopt
                                                                       : table.fit.p_value);
    const auto adjusted = holm_adjust(family);
    for (std::size_t i = 0; i < report.tables.size(); ++i) {
        auto& table = report.tables[i];
        // Outside the family a table keeps its own p, or none.
        table.adjusted_p = adjusted[i] ? adjusted[i] : table.fit.p_value;
        table.corrected_evidence = corrected_evidence(table.evidence, report.tables_tested);
        table.verdict = verdict_of(table.evidence, report.tables_tested);
    }
    return report;
}

statistics_report statistics_report_make(const dice_settings& settings, const roll_counts& counts)
{
    return statistics_report_make(settings, counts, settings);
}

} // namespace vexel
