// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// Evidence against a table's reference shares that may be read after every roll.
//
// A p-value means what it says only at the one N fixed before the rolls; read again
// and again while the dice roll, it cries wolf far more often than it claims. The
// evidence here is an e-process instead: the likelihood ratio of the counts under a
// mixture of Dirichlet-multinomial alternatives centred on the reference shares,
// against the reference itself. Under the reference it is a nonnegative martingale
// starting at 1, so by Ville's inequality the chance that it ever reaches 1/alpha is at
// most alpha, however often and however long anyone looks. It depends on the counts
// alone, not on their order, so the same counts always give the same verdict, and it
// costs a few lgamma calls per row, whatever the number of rolls.
//
// Several tables are read at once: each table's evidence is divided by the number of
// tables tested (Bonferroni), so the chance that any of them ever crosses a level stays
// within that level's alpha too.

#include "engine/dice_settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vexel
{

enum class evidence_verdict {
    no_rolls,            // nothing drawn yet
    nothing_to_test,     // the reference lets one row come up, so every draw lands there
    no_clear_difference, // the evidence is below both levels: no verdict either way
    some_evidence,       // the evidence reached 1 / some_evidence_alpha
    does_not_match,      // the evidence reached 1 / does_not_match_alpha
    impossible_draw,     // a row the reference never draws came up
};

// The ASCII key of a verdict, for scripts: "no_rolls", "nothing_to_test", ...
std::string_view verdict_key(evidence_verdict verdict);

// The chance, under the reference, that the verdict ever reads "some evidence" or
// worse, and "does not match", in any number of looks.
inline constexpr double some_evidence_alpha = 0.05;
inline constexpr double does_not_match_alpha = 0.01;
// The corrected evidence at which each level is reached.
inline constexpr double some_evidence_level = 1.0 / some_evidence_alpha;
inline constexpr double does_not_match_level = 1.0 / does_not_match_alpha;

// The mixture: prior concentrations of rows x 4^j for j below this, equally weighted.
// A small concentration finds a large difference soon, a large one a small difference
// late; their mean is never far behind the best of them.
inline constexpr int mixture_size = 5;

// log E of one table: reference weights (0..weight_max each; rows of weight 0 and the
// counts in them take no part) against the counts drawn. 0 with no draws or fewer than
// two rows of non-zero weight.
double log_evidence(std::span<const std::int16_t> reference_weights,
                    std::span<const std::uint64_t> counts);

struct table_evidence {
    std::uint64_t draws = 0;
    // Rows of non-zero reference weight.
    int tested_rows = 0;
    // log E before the correction for several tables.
    double log_e = 0.0;
    // Rows of reference weight 0 that were drawn, in table order.
    std::vector<int> impossible_rows;

    // Whether the table counts among the tables tested together.
    bool tested() const { return tested_rows >= 2; }
};

table_evidence evidence_of(std::span<const std::int16_t> reference_weights,
                           std::span<const std::uint64_t> counts);

// E divided by the number of tables tested (at least 1), saturating at the largest
// double rather than overflowing.
double corrected_evidence(const table_evidence& evidence, int tables_tested);

evidence_verdict verdict_of(const table_evidence& evidence, int tables_tested);

// The same evidence raised draw by draw, for simulations that read it after every
// draw: a multiply per alternative where the closed form would take lgamma calls.
class evidence_process
{
  public:
    explicit evidence_process(std::span<const std::int16_t> reference_weights);

    void add(int row);

    std::uint64_t draws() const { return draws_; }
    bool tested() const { return rows_ >= 2; }
    // A row of reference weight 0 has been drawn.
    bool impossible() const { return impossible_; }
    double log_e() const;
    // log_e() >= log_level, without a log per draw for a level asked again and again.
    bool reaches(double log_level);
    // The verdict evidence_of() and verdict_of() give for the same counts.
    evidence_verdict verdict(int tables_tested) const;

  private:
    void rescale();

    int rows_ = 0;
    bool impossible_ = false;
    std::uint64_t draws_ = 0;
    std::vector<bool> possible_;
    std::vector<double> inverse_share_;
    std::vector<std::uint64_t> counts_;
    // Row by row, each alternative's prior count c * share.
    std::vector<std::array<double, mixture_size>> prior_;
    std::array<double, mixture_size> concentration_{};
    // Each alternative's likelihood ratio, times exp(-log_scale_): kept near 1 so that
    // neither a long run under the reference nor a far-off die leaves the double.
    std::array<double, mixture_size> ratio_{};
    double log_scale_ = 0.0;
    // reaches()'s last level, as a sum of the ratios at the present scale.
    double level_asked_ = 0.0;
    double level_scale_ = 0.0;
    double level_sum_ = -1.0;
};

// How many rolls one die takes, by simulation, before this very test says "does not
// match" (or sees a row the reference never draws), when its digits and colours come
// from its own weights and are read against the reference's.
struct detection_estimate {
    // The die draws exactly the reference's shares: no number of rolls tells them apart.
    bool never = false;
    // Rolls by which half and 80 % of the simulated runs had noticed; nothing where
    // that many runs had not noticed within the budget's rolls.
    std::optional<std::uint64_t> median;
    std::optional<std::uint64_t> eightieth;
};

inline constexpr int detection_runs = 200;
inline constexpr std::uint64_t detection_rolls_max = 100'000;

// How much simulation an estimate may take: runs, each of at most rolls_max rolls.
struct detection_budget {
    int runs = detection_runs;
    std::uint64_t rolls_max = detection_rolls_max;
};

// Seeded: the same tables, number of tables tested and budget always give the same
// estimate.
detection_estimate rolls_to_detection(const face_table& die_faces, const color_table& die_colors,
                                      const face_table& reference_faces,
                                      const color_table& reference_colors, int tables_tested,
                                      detection_budget budget = {});

} // namespace vexel
