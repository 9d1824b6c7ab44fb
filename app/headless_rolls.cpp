// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "headless_rolls.h"

#include "dice_roll.h"
#include "program_language.h"
#include "random_source.h"
#include "roll_csv.h"
#include "roll_json.h"
#include "roll_output.h"
#include "roll_progress.h"
#include "roll_reference.h"
#include "roll_summary.h"
#include "statistics.h"

#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace
{

constexpr int failure_status = 1;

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
    if (format == RollFormat::json)
        output.append(roll_json(report, seed, against.key));
    else
        output.append(RollSummary::text(report, against.phrase).toLocal8Bit().toStdString());
}

} // namespace

int HeadlessRolls::run(char* argv[], const CommandLine& line)
{
    // The core application only carries the translation: it needs no display and
    // loads no platform plugin. Qt is told nothing of the arguments.
    int core_argc = 1;
    const QCoreApplication core(core_argc, argv);
    program_language_install(program_language_of_system());
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();

    vexel::dice_settings settings;
    if (line.file() && !RollReference::settings_load(program, *line.file(), settings))
        return failure_status;
    const std::optional<RollReference> against = RollReference::take(program, line, settings);
    if (!against)
        return failure_status;

    // A reader that has gone shows up as EPIPE from write(), not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Named, so that the JSON can say which seed rolls the same run again.
    const std::uint64_t seed = line.seed() ? *line.seed() : vexel::seeded_random::clock_seed();
    RollOutput output(STDOUT_FILENO);
    if (line.format() == RollFormat::csv) {
        vexel::seeded_random random(seed);
        csv_write(settings, random, *line.rolls(), output);
    } else {
        statistics_write(settings, *against, seed, *line.rolls(), line.format(), output);
    }
    output.flush();
    if (output.status() == RollOutput::state::failed) {
        RollReference::error_print(program,
                                   tr("標準出力に書き込めませんでした: %1")
                                       .arg(QString::fromLocal8Bit(std::strerror(output.error()))));
        return failure_status;
    }
    return 0;
}
