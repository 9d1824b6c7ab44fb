// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/headless_rolls.h"

#include "app/headless_run.h"
#include "app/roll_csv.h"
#include "app/roll_output.h"
#include "app/roll_progress.h"
#include "engine/dice_roll.h"
#include "engine/random_source.h"
#include "engine/statistics.h"

#include <algorithm>

namespace
{

// The dice are rolled in stretches between two looks at the progress clock;
// each stops early when roll() says output has ended.
template <class Roll> bool rolls_run(std::uint64_t total, Roll&& roll)
{
    RollProgress progress(total);
    for (std::uint64_t done = 0; done < total;) {
        const std::uint64_t stretch = std::min(total - done, RollProgress::check_every);
        // Counted down: one register fewer in the loop the dice are rolled in.
        for (std::uint64_t left = stretch; left > 0; --left)
            if (!roll())
                return false;
        done += stretch;
        progress.update(done);
    }
    return true;
}

void csv_write(const vexel::dice_settings& settings, vexel::seeded_random& random,
               std::uint64_t total, RollOutput& output)
{
    RollCsv csv(settings.dice_count());
    csv.header_write(output);
    rolls_run(total, [&] { return csv.line_roll(output, settings, random); });
}

void statistics_write(const vexel::dice_settings& settings, const RollReference& against,
                      std::uint64_t seed, std::uint64_t total, RollFormat format,
                      RollOutput& output)
{
    vexel::seeded_random random(seed);
    vexel::roll_counts counts;
    rolls_run(total, [&] {
        counts.roll_add(settings, random);
        return true;
    });
    // The JSON carries no fixed-sample p, so it does not pay for one.
    const vexel::statistics_report report = vexel::statistics_report_make(
        settings, counts, against.settings,
        format == RollFormat::json ? vexel::fixed_sample_test::omit
                                   : vexel::fixed_sample_test::include);
    HeadlessRun::statistics_append(output, report, format, against, seed);
}

} // namespace

int HeadlessRolls::run(char* argv[], const CommandLine& line)
{
    const HeadlessRun run(argv);
    vexel::dice_settings settings;
    RollReference against;
    if (!run.inputs_take(line, settings, against))
        return HeadlessRun::failure_status;
    // Named, so that the JSON can say which seed rolls the same run again.
    const std::uint64_t seed = line.seed() ? *line.seed() : vexel::seeded_random::clock_seed();
    RollOutput output = HeadlessRun::output_open();
    if (line.format() == RollFormat::csv) {
        vexel::seeded_random random(seed);
        csv_write(settings, random, *line.rolls(), output);
    } else {
        statistics_write(settings, against, seed, *line.rolls(), line.format(), output);
    }
    return run.output_close(output);
}
