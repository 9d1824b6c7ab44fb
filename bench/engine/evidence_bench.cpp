// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// What the statistics window's verdict promises someone who watches it live, for
// hours, measured by seeded simulation:
//   bench_evidence [RUNS]          (2000 runs by default)
//
// False alarms: dice that draw exactly their reference's shares, read after every
// roll for an hour at 50 ms (72,000 rolls). The share of runs whose verdict EVER
// reads "does not match" on any table must stay within 1 %, and "some evidence" or
// worse within 5 %, the error rates the verdict states. Both the standard settings
// (three digit tables tested) and uneven settings with all six tables tested, since
// the promise holds for any settings. A run stops at its first "does not match":
// nothing after it can take the alarm back.
//
// Power: die 1 shows its 1 a quarter of the time instead of a sixth, dice 2 and 3
// are ordinary, all read against the standard settings after every roll. The rolls
// by which 80 % of the runs (and half of them) first read "does not match" on some
// table, against the rolls a fixed-sample Pearson chi-square needs for 80 % power at
// the same level, 0.01 over the three tables: the price of being allowed to look after
// every roll, which must stay within twice the fixed-sample test's rolls.
//
// Every run has a seed of its own, fixed here, so the figures are the same on every
// machine for a given number of runs. Exits 1 when a goal is not met or a figure could
// not be measured, 2 on a bad argument.
#include "engine/dice_roll.h"
#include "engine/dice_settings.h"
#include "engine/evidence.h"
#include "engine/random_source.h"
#include "engine/statistics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace
{

using namespace vexel;

// The users' promise: the error rates the verdict states, and what looking after
// every roll may cost against a test read once at a number of rolls fixed in advance.
constexpr double false_alarm_mismatch_goal = VEXEL_GOAL_EVIDENCE_FALSE_MISMATCH;
constexpr double false_alarm_some_goal = VEXEL_GOAL_EVIDENCE_FALSE_SOME;
constexpr double power_ratio_goal = VEXEL_GOAL_EVIDENCE_POWER_RATIO;

// An hour of rolling at the shortest interval, 50 ms.
constexpr std::uint64_t hour_rolls = 3600 * 1000 / interval_min_ms;
constexpr int runs_default = 2000;
constexpr double power_share = 0.8;
// The fixed-sample test's numbers of rolls: every tenth up to this many.
constexpr std::uint64_t fixed_rolls_step = 10;
constexpr std::uint64_t fixed_rolls_max = 3000;

// Each part of the bench draws from seeds of its own: base + run number.
constexpr std::uint64_t seed_standard = 0x1000'0000;
constexpr std::uint64_t seed_uneven = 0x2000'0000;
constexpr std::uint64_t seed_power = 0x3000'0000;
constexpr std::uint64_t seed_fixed = 0x4000'0000;

bool failed = false;

void fail(const std::string& what)
{
    std::printf("FAIL: %s\n", what.c_str());
    failed = true;
}

const char* verdict_word(bool met)
{
    return met ? "PASS" : "FAIL";
}

// How far a verdict has gone: 0 nothing, 1 "some evidence", 2 "does not match" (a draw
// the reference never makes reads as plainly against it as that).
int level_of(evidence_verdict verdict)
{
    switch (verdict) {
    case evidence_verdict::some_evidence:
        return 1;
    case evidence_verdict::does_not_match:
    case evidence_verdict::impossible_draw:
        return 2;
    default:
        return 0;
    }
}

// The tables tested for dice read against a reference, as the statistics window
// counts them: asked of the engine's own report rather than counted again here.
int tables_tested_of(const dice_settings& dice, const dice_settings& reference)
{
    return statistics_report_make(dice, roll_counts{}, reference).tables_tested;
}

// One watched run: the roll (1-based) at which the verdict first read "some evidence"
// or worse and "does not match", nothing where it never did within the rolls.
struct watch_result {
    std::optional<std::uint64_t> some;
    std::optional<std::uint64_t> mismatch;
    std::uint64_t rolls = 0;
};

watch_result watch(const dice_settings& dice, const dice_settings& reference, int tables_tested,
                   std::uint64_t rolls_max, std::uint64_t seed)
{
    std::vector<evidence_process> digits;
    std::vector<evidence_process> colors;
    for (int die = 1; die <= dice.dice_count(); ++die) {
        digits.emplace_back(reference.face_weights(die));
        colors.emplace_back(reference.color_weights(die));
    }
    seeded_random source(seed);
    watch_result result;
    for (std::uint64_t roll = 1; roll <= rolls_max; ++roll) {
        // The whole roll is counted before the window reads it again.
        dice_roll_each(dice, source, [&](int die, die_face face) {
            digits[die_index(die)].add(face.digit);
            colors[die_index(die)].add(face.color);
        });
        int level = 0;
        for (std::size_t d = 0; d < digits.size(); ++d)
            level = std::max({level, level_of(digits[d].verdict(tables_tested)),
                              level_of(colors[d].verdict(tables_tested))});
        result.rolls = roll;
        if (level >= 1 && !result.some)
            result.some = roll;
        if (level >= 2) {
            result.mismatch = roll;
            break;
        }
    }
    return result;
}

// Wilson's 95 % interval for k successes in n trials.
struct interval {
    double low = 0.0;
    double high = 0.0;
};

interval wilson(std::uint64_t k, std::uint64_t n)
{
    const double z = 1.959963984540054;
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn;
    const double z2n = z * z / nn;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = z / (1.0 + z2n) * std::sqrt(p * (1.0 - p) / nn + z2n / (4.0 * nn));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

void false_alarms(const char* name, const dice_settings& dice, int runs, std::uint64_t seed)
{
    const int tables_tested = tables_tested_of(dice, dice);
    std::printf("\n%s, read against their own weights: %d tables tested, %d runs of %llu "
                "rolls\n",
                name, tables_tested, runs, static_cast<unsigned long long>(hour_rolls));
    if (tables_tested < 1) {
        fail(std::string(name) + ": no table tested, nothing to measure");
        return;
    }
    std::uint64_t some = 0;
    std::uint64_t mismatch = 0;
    std::uint64_t rolls_read = 0;
    for (int run = 0; run < runs; ++run) {
        const watch_result r =
            watch(dice, dice, tables_tested, hour_rolls, seed + static_cast<std::uint64_t>(run));
        some += r.some ? 1 : 0;
        mismatch += r.mismatch ? 1 : 0;
        rolls_read += r.rolls;
    }
    // Every run reads the verdict after each of its rolls up to its first "does not
    // match": no roll read means the loop above did nothing, and its rates mean nothing.
    std::printf("  rolls read: %llu\n", static_cast<unsigned long long>(rolls_read));
    if (rolls_read == 0) {
        fail(std::string(name) + ": no roll was read");
        return;
    }
    const auto report = [&](const char* what, std::uint64_t k, double goal) {
        const auto n = static_cast<std::uint64_t>(runs);
        const double rate = static_cast<double>(k) / static_cast<double>(n);
        const interval ci = wilson(k, n);
        const bool met = rate <= goal;
        std::printf("%s, ever \"%s\": %llu of %llu runs, %.2f %% (95 %% Wilson %.2f..%.2f "
                    "%%), goal <= %.0f %%  %s\n",
                    name, what, static_cast<unsigned long long>(k),
                    static_cast<unsigned long long>(n), 100.0 * rate, 100.0 * ci.low,
                    100.0 * ci.high, 100.0 * goal, verdict_word(met));
        if (!met)
            failed = true;
    };
    report("does not match", mismatch, false_alarm_mismatch_goal);
    report("some evidence or worse", some, false_alarm_some_goal);
}

// Pearson's statistic of a table's counts against its reference weights, over the rows
// of non-zero weight (rows - 1 degrees of freedom), and its chi-square p-value.
double pearson_statistic(std::span<const std::int16_t> weights,
                         std::span<const std::uint64_t> counts, std::uint64_t draws)
{
    double total = 0.0;
    for (const std::int16_t w : weights)
        total += std::max<std::int16_t>(w, 0);
    double statistic = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        const double expected = static_cast<double>(draws) * weights[i] / total;
        const double difference = static_cast<double>(counts[i]) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

int degrees_of_freedom(std::span<const std::int16_t> weights)
{
    return static_cast<int>(std::ranges::count_if(weights, [](std::int16_t w) { return w > 0; })) -
           1;
}

double pearson_p(std::span<const std::int16_t> weights, std::span<const std::uint64_t> counts,
                 std::uint64_t draws)
{
    return chi_square_survival(pearson_statistic(weights, counts, draws),
                               degrees_of_freedom(weights));
}

// The statistic at which the chi-square p-value of df degrees of freedom falls below
// level, found once so that a run reading it after every roll compares numbers.
double chi_square_critical(double level, int df)
{
    double low = 0.0;
    double high = 1.0;
    while (chi_square_survival(high, df) >= level)
        high *= 2.0;
    for (int i = 0; i < 100; ++i) {
        const double middle = (low + high) / 2.0;
        (chi_square_survival(middle, df) >= level ? low : high) = middle;
    }
    return high;
}

// For contrast, what the verdict is there to avoid: the fixed-sample chi-square read
// after every roll of the same runs (each from the roll where every row expects 5
// draws), as if each look were the only one. The share of runs in which it ever falls
// below the "does not match" level shows what watching does to a p-value, and that
// the runs above would catch a verdict that cannot be watched.
void peeking_contrast(const dice_settings& dice, int runs, std::uint64_t seed)
{
    const int tables_tested = tables_tested_of(dice, dice);
    const double level = does_not_match_alpha / tables_tested;
    std::array<double, dice_max> critical{};
    for (int die = 1; die <= dice.dice_count(); ++die)
        critical[die_index(die)] =
            chi_square_critical(level, degrees_of_freedom(dice.face_weights(die)));
    std::uint64_t crossed = 0;
    for (int run = 0; run < runs; ++run) {
        seeded_random source(seed + static_cast<std::uint64_t>(run));
        std::array<std::array<std::uint64_t, face_count>, dice_max> counts{};
        bool seen = false;
        for (std::uint64_t roll = 1; roll <= hour_rolls && !seen; ++roll) {
            dice_roll_each(dice, source,
                           [&](int die, die_face face) { ++counts[die_index(die)][face.digit]; });
            if (roll < 30)
                continue;
            for (int die = 1; die <= dice.dice_count() && !seen; ++die)
                seen = pearson_statistic(dice.face_weights(die), counts[die_index(die)], roll) >=
                       critical[die_index(die)];
        }
        crossed += seen ? 1 : 0;
    }
    const interval ci = wilson(crossed, static_cast<std::uint64_t>(runs));
    std::printf(
        "  for contrast, the chi-square p-value read after every roll of the same runs: "
        "ever below %.5f in %llu of %d runs, %.2f %% (95 %% Wilson %.2f..%.2f %%), no goal\n",
        level, static_cast<unsigned long long>(crossed), runs,
        100.0 * static_cast<double>(crossed) / runs, 100.0 * ci.low, 100.0 * ci.high);
}

// Die 1 shows its 1 a quarter of the time, each other face 15 %; dice 2 and 3 ordinary.
std::optional<dice_settings> loaded_die()
{
    dice_settings dice;
    if (!dice.face_weights_set(1, face_table{0, 50, 30, 30, 30, 30, 30, 0, 0, 0}))
        return std::nullopt;
    return dice;
}

// The share-th quantile of first crossings (sorted; nothing where the run never
// crossed), nothing where fewer runs than that crossed.
std::optional<std::uint64_t> quantile(std::span<const std::optional<std::uint64_t>> sorted,
                                      double share)
{
    const auto index =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    return sorted[index];
}

// The fixed-sample test: for each N of the grid, the share of runs in which the
// chi-square p-value of some digit table, after exactly N rolls, is below the level
// divided by the tables tested. Each run's first N rolls serve every N of the grid,
// which is each N's own sample of N rolls.
std::optional<std::uint64_t> fixed_sample_rolls(const dice_settings& dice,
                                                const dice_settings& reference, int runs,
                                                double level, std::vector<double>& power)
{
    const std::size_t points = fixed_rolls_max / fixed_rolls_step;
    std::vector<std::uint64_t> rejected(points, 0);
    for (int run = 0; run < runs; ++run) {
        seeded_random source(seed_fixed + static_cast<std::uint64_t>(run));
        std::array<std::array<std::uint64_t, face_count>, dice_max> counts{};
        for (std::uint64_t roll = 1; roll <= fixed_rolls_max; ++roll) {
            dice_roll_each(dice, source,
                           [&](int die, die_face face) { ++counts[die_index(die)][face.digit]; });
            if (roll % fixed_rolls_step != 0)
                continue;
            bool reject = false;
            for (int die = 1; die <= dice.dice_count() && !reject; ++die)
                reject =
                    pearson_p(reference.face_weights(die), counts[die_index(die)], roll) < level;
            rejected[roll / fixed_rolls_step - 1] += reject ? 1 : 0;
        }
    }
    power.resize(points);
    std::optional<std::uint64_t> rolls;
    for (std::size_t i = 0; i < points; ++i) {
        power[i] = static_cast<double>(rejected[i]) / runs;
        if (!rolls && power[i] >= power_share)
            rolls = (i + 1) * fixed_rolls_step;
    }
    return rolls;
}

void power(const dice_settings& dice, int runs)
{
    const dice_settings reference;
    const int tables_tested = tables_tested_of(dice, reference);
    std::printf("\npower: die 1 shows its 1 a quarter of the time, read against ordinary dice "
                "after every roll (%d tables tested, %d runs)\n",
                tables_tested, runs);
    if (tables_tested < 1) {
        fail("power: no table tested, nothing to measure");
        return;
    }

    std::vector<std::optional<std::uint64_t>> crossings;
    for (int run = 0; run < runs; ++run)
        crossings.push_back(watch(dice, reference, tables_tested, hour_rolls,
                                  seed_power + static_cast<std::uint64_t>(run))
                                .mismatch);
    // Runs that never crossed go last.
    std::ranges::sort(crossings, [](const auto& a, const auto& b) { return a && (!b || *a < *b); });
    const std::optional<std::uint64_t> median = quantile(crossings, 0.5);
    const std::optional<std::uint64_t> eightieth = quantile(crossings, power_share);

    std::vector<double> fixed_power;
    const double level = does_not_match_alpha / tables_tested;
    const std::optional<std::uint64_t> fixed =
        fixed_sample_rolls(dice, reference, runs, level, fixed_power);

    const auto rolls_text = [](const std::optional<std::uint64_t>& rolls) {
        return rolls ? std::to_string(*rolls) : std::string("not reached");
    };
    std::printf("  e-process, first \"does not match\": median %s rolls, 80 %% of runs by %s "
                "rolls\n",
                rolls_text(median).c_str(), rolls_text(eightieth).c_str());
    std::printf("  fixed-sample chi-square (df 5, p < %.5f on some digit table, rolls in steps "
                "of %llu): 80 %% power at %s rolls\n",
                level, static_cast<unsigned long long>(fixed_rolls_step),
                rolls_text(fixed).c_str());
    for (const std::uint64_t n : {200u, 300u, 400u, 500u, 600u, 800u}) {
        if (n <= fixed_rolls_max)
            std::printf("    chi-square power at %llu rolls: %.3f\n",
                        static_cast<unsigned long long>(n), fixed_power[n / fixed_rolls_step - 1]);
    }
    if (!eightieth) {
        fail("power: fewer than 80 % of the runs read \"does not match\" within an hour");
        return;
    }
    if (!fixed) {
        fail("power: the chi-square test did not reach 80 % power within " +
             std::to_string(fixed_rolls_max) + " rolls");
        return;
    }
    const double ratio = static_cast<double>(*eightieth) / static_cast<double>(*fixed);
    const bool met = ratio <= power_ratio_goal;
    std::printf("rolls to 80 %% \"does not match\", e-process / fixed-sample chi-square: "
                "%llu / %llu  ratio %.3fx  goal <= %.2fx  %s\n",
                static_cast<unsigned long long>(*eightieth),
                static_cast<unsigned long long>(*fixed), ratio, power_ratio_goal,
                verdict_word(met));
    if (!met)
        failed = true;
}

// Uneven weights on three dice, every table with two rows or more to test: a row of
// weight 0 on most, shares from well under 1 % to most of the table, two-row tables.
std::optional<dice_settings> uneven_dice()
{
    dice_settings dice;
    const bool set = dice.face_weights_set(1, face_table{5, 10, 20, 40, 80, 100, 3, 1, 0, 60}) &&
                     dice.color_weights_set(1, color_table{100, 50, 25, 12, 6, 3, 1, 0}) &&
                     dice.face_weights_set(2, face_table{1, 1, 1, 1, 1, 1, 1, 1, 1, 100}) &&
                     dice.color_weights_set(2, color_table{0, 0, 0, 0, 0, 0, 50, 50}) &&
                     dice.face_weights_set(3, face_table{100, 0, 0, 0, 0, 0, 0, 0, 0, 1}) &&
                     dice.color_weights_set(3, color_table{10, 20, 30, 40, 50, 60, 70, 80});
    if (!set)
        return std::nullopt;
    return dice;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = runs_default;
    if (argc > 2) {
        std::fputs("usage: bench_evidence [RUNS]\n", stderr);
        return 2;
    }
    if (argc == 2) {
        char* end = nullptr;
        const long value = std::strtol(argv[1], &end, 10);
        if (end == argv[1] || *end != '\0' || value < 1 || value > 1'000'000) {
            std::fprintf(stderr, "bench_evidence: not a number of runs: %s\n", argv[1]);
            return 2;
        }
        runs = static_cast<int>(value);
    }
    const auto start = std::chrono::steady_clock::now();
    false_alarms("standard settings", dice_settings{}, runs, seed_standard);
    peeking_contrast(dice_settings{}, runs, seed_standard);
    if (const auto uneven = uneven_dice())
        false_alarms("uneven settings", *uneven, runs, seed_uneven);
    else
        fail("uneven settings: the settings refused their weights");
    if (const auto loaded = loaded_die())
        power(*loaded, runs);
    else
        fail("power: the settings refused the loaded die's weights");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("\n%d runs each, %.1f s\n", runs, took.count());
    return failed ? 1 : 0;
}
