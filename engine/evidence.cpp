// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/evidence.h"

#include "engine/dice_roll.h"
#include "engine/random_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vexel
{

namespace
{

// Any fixed value will do; what matters is that the same tables give the same estimate.
constexpr std::uint64_t detection_seed = 0x64657465637421U;

// Only rows of positive weight are kept. impossible_rows holds the indexes of rows of weight 0 or
// less that were nonetheless drawn, and draws counts the kept rows alone.
struct reference_rows {
    std::vector<double> shares; // of the rows of non-zero weight, in order
    std::vector<std::uint64_t> counts;
    std::vector<int> impossible_rows;
    std::uint64_t draws = 0;
};

// Negative weights count as 0 in the total. Example: weights {0, 50, 50} with counts {2, 10, 14}
// give shares 0.5 and 0.5, counts 10 and 14, draws 24, and impossible_rows {0}. An all-zero table
// keeps no row, so it never divides by its zero total.
reference_rows rows_split(std::span<const std::int16_t> weights,
                          std::span<const std::uint64_t> counts)
{
    if (weights.size() != counts.size())
        throw std::invalid_argument("weights and counts differ in length");
    double total = 0.0;
    for (const std::int16_t w : weights)
        total += std::max<std::int16_t>(w, 0);
    reference_rows rows;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            rows.shares.push_back(weights[i] / total);
            rows.counts.push_back(counts[i]);
            rows.draws += counts[i];
        } else if (counts[i] > 0) {
            rows.impossible_rows.push_back(static_cast<int>(i));
        }
    }
    return rows;
}

// The prior strength of the j-th alternative grows fourfold per step: with 6 rows it is 6, 24, 96
// and so on.
double concentration(std::size_t rows, int j)
{
    return static_cast<double>(rows) * std::pow(4.0, j);
}

// Expects at least one value. The largest is factored out so no exp overflows. An infinite largest
// value is returned as it stands, since subtracting it from itself would give NaN.
double log_mean_exp(std::span<const double> logs)
{
    const double top = *std::ranges::max_element(logs);
    if (std::isinf(top))
        return top;
    double sum = 0.0;
    for (const double l : logs)
        sum += std::exp(l - top);
    return top + std::log(sum / static_cast<double>(logs.size()));
}

} // namespace

// A stable ASCII key for each verdict. A value outside the enumeration yields an empty view.
std::string_view verdict_key(evidence_verdict verdict)
{
    switch (verdict) {
    case evidence_verdict::no_rolls:
        return "no_rolls";
    case evidence_verdict::nothing_to_test:
        return "nothing_to_test";
    case evidence_verdict::no_clear_difference:
        return "no_clear_difference";
    case evidence_verdict::some_evidence:
        return "some_evidence";
    case evidence_verdict::does_not_match:
        return "does_not_match";
    case evidence_verdict::impossible_draw:
        return "impossible_draw";
    }
    return {};
}

namespace
{

// Returns the log of the mean, over the mixture's concentrations, of the ratio between the counts'
// Dirichlet-multinomial likelihood (prior c times each share) and their likelihood under the
// reference shares. The multinomial coefficient is common to both and is dropped. With fewer than
// two rows or no draws, the result is 0, an evidence of 1.
double log_evidence_of(const reference_rows& rows)
{
    if (rows.shares.size() < 2 || rows.draws == 0)
        return 0.0;
    const auto n = static_cast<double>(rows.draws);
    // The likelihood of the counts under the reference, shared by every alternative.
    double log_reference = 0.0;
    for (std::size_t i = 0; i < rows.shares.size(); ++i)
        log_reference += static_cast<double>(rows.counts[i]) * std::log(rows.shares[i]);
    std::array<double, mixture_size> logs{};
    for (int j = 0; j < mixture_size; ++j) {
        const double c = concentration(rows.shares.size(), j);
        double l = std::lgamma(c) - std::lgamma(c + n);
        for (std::size_t i = 0; i < rows.shares.size(); ++i) {
            const double a = c * rows.shares[i];
            l += std::lgamma(a + static_cast<double>(rows.counts[i])) - std::lgamma(a);
        }
        logs[static_cast<std::size_t>(j)] = l - log_reference;
    }
    return log_mean_exp(logs);
}

// The order of the checks sets precedence: an impossible draw outranks everything, then an absence
// of rolls, then too few rows. Only then is the evidence, divided by the number of tables tested
// (at least 1), measured against the two levels.
evidence_verdict verdict_from(bool impossible, std::uint64_t draws, int tested_rows, double log_e,
                              int tables_tested)
{
    if (impossible)
        return evidence_verdict::impossible_draw;
    if (draws == 0)
        return evidence_verdict::no_rolls;
    if (tested_rows < 2)
        return evidence_verdict::nothing_to_test;
    // Compared as logs: the evidence itself may be too large for a double.
    const double log_corrected = log_e - std::log(std::max(tables_tested, 1));
    if (log_corrected >= std::log(does_not_match_level))
        return evidence_verdict::does_not_match;
    if (log_corrected >= std::log(some_evidence_level))
        return evidence_verdict::some_evidence;
    return evidence_verdict::no_clear_difference;
}

} // namespace

double log_evidence(std::span<const std::int16_t> reference_weights,
                    std::span<const std::uint64_t> counts)
{
    return log_evidence_of(rows_split(reference_weights, counts));
}

// evidence.draws sums every count, the impossible rows' too, unlike rows.draws. A table whose only
// draws fell on weight-0 rows therefore still reports draws, and its verdict is impossible_draw.
table_evidence evidence_of(std::span<const std::int16_t> reference_weights,
                           std::span<const std::uint64_t> counts)
{
    const reference_rows rows = rows_split(reference_weights, counts);
    table_evidence evidence;
    for (const std::uint64_t c : counts)
        evidence.draws += c;
    evidence.tested_rows = static_cast<int>(rows.shares.size());
    evidence.impossible_rows = rows.impossible_rows;
    evidence.log_e = log_evidence_of(rows);
    return evidence;
}

// Clipped at the largest double rather than overflowing to infinity. Example: log_e = ln 200 with
// 2 tables gives 100.
double corrected_evidence(const table_evidence& evidence, int tables_tested)
{
    const double log_corrected = evidence.log_e - std::log(std::max(tables_tested, 1));
    if (log_corrected >= std::log(std::numeric_limits<double>::max()))
        return std::numeric_limits<double>::max();
    return std::exp(log_corrected);
}

evidence_verdict verdict_of(const table_evidence& evidence, int tables_tested)
{
    return verdict_from(!evidence.impossible_rows.empty(), evidence.draws, evidence.tested_rows,
                        evidence.log_e, tables_tested);
}

// Precomputes, for each possible row, 1/share and each alternative's prior c_j times share;
// impossible rows keep zeros. Every ratio starts at 1, an evidence of 1 before any draw.
evidence_process::evidence_process(std::span<const std::int16_t> reference_weights)
    : possible_(reference_weights.size()), inverse_share_(reference_weights.size()),
      counts_(reference_weights.size()), prior_(reference_weights.size())
{
    double total = 0.0;
    for (const std::int16_t w : reference_weights)
        total += std::max<std::int16_t>(w, 0);
    for (std::size_t i = 0; i < reference_weights.size(); ++i) {
        possible_[i] = reference_weights[i] > 0;
        rows_ += possible_[i] ? 1 : 0;
    }
    for (int j = 0; j < mixture_size; ++j)
        concentration_[static_cast<std::size_t>(j)] =
            concentration(static_cast<std::size_t>(rows_), j);
    for (std::size_t i = 0; i < reference_weights.size(); ++i) {
        if (!possible_[i])
            continue;
        const double share = reference_weights[i] / total;
        inverse_share_[i] = 1.0 / share;
        for (std::size_t j = 0; j < mixture_size; ++j)
            prior_[i][j] = concentration_[j] * share;
    }
    ratio_.fill(1.0);
}

// Updates the evidence one draw at a time. Each alternative's ratio is multiplied by its
// predictive chance for row r, (prior + count so far) / (c + draws so far), over the reference
// share. Rows outside the table throw from at(). Example: two rows at 0.5 each, c = 2: a first
// draw on row 0 gives the factor 1 * 2 / 2 = 1, and a second draw on row 0 gives 2 * 2 / 3 = 4/3.
void evidence_process::add(int row)
{
    const auto r = static_cast<std::size_t>(row);
    if (!possible_.at(r)) {
        impossible_ = true;
        return;
    }
    // Draws on the one possible row of a table tell nothing.
    if (rows_ >= 2) {
        const auto n = static_cast<double>(draws_);
        const auto before = static_cast<double>(counts_[r]);
        for (std::size_t j = 0; j < mixture_size; ++j)
            ratio_[j] *= (prior_[r][j] + before) * inverse_share_[r] / (concentration_[j] + n);
        // Keeps the products inside double range. The true ratio is ratio times exp(log_scale_).
        if (std::ranges::any_of(ratio_, [](double ratio) { return ratio > 1e100; }) ||
            std::ranges::all_of(ratio_, [](double ratio) { return ratio < 1e-100; }))
            rescale();
    }
    // Counts go up only after the factor, because the predictive chance uses the counts before
    // this draw. A draw on an impossible row returned earlier and is counted nowhere.
    ++counts_[r];
    ++draws_;
}

// Divides every ratio by the largest and moves that factor into log_scale_. A largest value that
// is zero, NaN or infinite leaves everything as it was.
void evidence_process::rescale()
{
    const double top = *std::ranges::max_element(ratio_);
    if (!(top > 0.0) || std::isinf(top))
        return;
    for (double& ratio : ratio_)
        ratio /= top;
    log_scale_ += std::log(top);
}

// In exact arithmetic this equals log_evidence on the counts added so far.
double evidence_process::log_e() const
{
    if (rows_ < 2 || draws_ == 0)
        return 0.0;
    double sum = 0.0;
    for (const double ratio : ratio_)
        sum += ratio;
    return log_scale_ + std::log(sum / mixture_size);
}

// Tests log_e() >= log_level without taking a log per call, by comparing the plain sum with
// mixture_size * exp(log_level - log_scale_). That bound is cached and recomputed when the level
// or the scale changes, or while level_sum_ is negative. With fewer than two rows or no draws, it
// answers as log_e()'s 0 would.
bool evidence_process::reaches(double log_level)
{
    if (rows_ < 2 || draws_ == 0)
        return 0.0 >= log_level;
    if (level_sum_ < 0.0 || level_asked_ != log_level || level_scale_ != log_scale_) {
        level_asked_ = log_level;
        level_scale_ = log_scale_;
        level_sum_ = mixture_size * std::exp(log_level - log_scale_);
    }
    double sum = 0.0;
    for (const double ratio : ratio_)
        sum += ratio;
    return sum >= level_sum_;
}

evidence_verdict evidence_process::verdict(int tables_tested) const
{
    return verdict_from(impossible_, draws_, rows_, log_e(), tables_tested);
}

namespace
{

// Whether a table draws each row in exactly the reference's share.
template <std::size_t N>
bool same_shares(const std::array<std::int16_t, N>& weights,
                 const std::array<std::int16_t, N>& reference)
{
    // Compares weights[i] / total with reference[i] / reference_total by cross-multiplying, so no
    // division is needed. Example: {50, 50} against {1, 1} gives 50 * 2 == 1 * 100, the same
    // shares. Negative weights count as 0.
    long total = 0;
    long reference_total = 0;
    for (std::size_t i = 0; i < N; ++i) {
        total += std::max<std::int16_t>(weights[i], 0);
        reference_total += std::max<std::int16_t>(reference[i], 0);
    }
    for (std::size_t i = 0; i < N; ++i)
        if (long{std::max<std::int16_t>(weights[i], 0)} * reference_total !=
            long{std::max<std::int16_t>(reference[i], 0)} * total)
            return false;
    return true;
}

// Nearest rank: with 10 runs, a share of 0.8 picks index 7, the eighth smallest. A rank that fell
// on a run that was never noticed, which stored rolls_max + 1, yields nothing.
std::optional<std::uint64_t> quantile(std::span<const std::uint64_t> sorted, double share,
                                      std::uint64_t rolls_max)
{
    const auto index =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    const std::uint64_t rolls = sorted[index];
    if (rolls > rolls_max)
        return std::nullopt;
    return rolls;
}

} // namespace

// Simulates budget.runs sequences of rolls of the die against the reference, counting the rolls
// until either table's evidence reaches the does-not-match level or draws an impossible row. It
// returns the median and 80th-percentile counts. A die with the reference's own shares is never
// told apart. One source, with a fixed seed, carries over across runs, so runs differ but repeated
// calls agree.
detection_estimate rolls_to_detection(const face_table& die_faces, const color_table& die_colors,
                                      const face_table& reference_faces,
                                      const color_table& reference_colors, int tables_tested,
                                      detection_budget budget)
{
    detection_estimate estimate;
    if (same_shares(die_faces, reference_faces) && same_shares(die_colors, reference_colors)) {
        estimate.never = true;
        return estimate;
    }
    weighted_table<face_count> faces;
    faces.weights_set(die_faces);
    weighted_table<color_count> colors;
    colors.weights_set(die_colors);
    seeded_random source(detection_seed);

    std::vector<std::uint64_t> noticed;
    noticed.reserve(static_cast<std::size_t>(budget.runs));
    // The level is multiplied by the number of tables rather than the evidence divided, which
    // gives the same comparison as verdict_from.
    const double log_level = std::log(does_not_match_level * std::max(tables_tested, 1));
    const auto noticed_by = [log_level](evidence_process& table) {
        return table.impossible() || (table.tested() && table.reaches(log_level));
    };
    for (int run = 0; run < budget.runs; ++run) {
        evidence_process digit_evidence(reference_faces);
        evidence_process color_evidence(reference_colors);
        std::uint64_t rolls = 1;
        for (; rolls <= budget.rolls_max; ++rolls) {
            // Both tables take their draw before either is read: a die's roll is one
            // look at both.
            digit_evidence.add(weighted_draw(faces, source));
            color_evidence.add(weighted_draw(colors, source));
            if (noticed_by(digit_evidence) || noticed_by(color_evidence))
                break;
        }
        // A run that was not noticed within the budget leaves the loop with rolls = rolls_max + 1.
        noticed.push_back(rolls);
    }
    std::ranges::sort(noticed);
    estimate.median = quantile(noticed, 0.5, budget.rolls_max);
    estimate.eightieth = quantile(noticed, 0.8, budget.rolls_max);
    return estimate;
}

} // namespace vexel
