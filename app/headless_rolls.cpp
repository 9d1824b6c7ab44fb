// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "headless_rolls.h"

#include "dice_roll.h"
#include "file_error_text.h"
#include "parameter_file.h"
#include "program_language.h"
#include "random_source.h"
#include "roll_csv.h"
#include "roll_output.h"
#include "roll_progress.h"
#include "roll_summary.h"
#include "statistics.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace
{

constexpr int failure_status = 1;

void error_print(const QString& program, const QString& message)
{
    std::fputs((program + QStringLiteral(": ") + message + QLatin1Char('\n')).toLocal8Bit(),
               stderr);
}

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

void summary_write(const vexel::dice_settings& settings, vexel::seeded_random& random,
                   std::uint64_t total, RollOutput& output)
{
    vexel::roll_counts counts;
    rolls_run(total, [&] {
        counts.roll_add(settings, random);
        return true;
    });
    output.append(RollSummary::text(vexel::statistics_report_make(settings, counts))
                      .toLocal8Bit()
                      .toStdString());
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
    if (line.file()) {
        const std::optional<vexel::file_error> error = vexel::parameter_load(
            std::filesystem::path(QFile::encodeName(*line.file()).toStdString()), settings);
        if (error) {
            // The load warning's own words, as the window shows them.
            QString message = file_error_message(
                QCoreApplication::translate("MainWindow", "設定ファイルを読み込めませんでした。"),
                *line.file(), *error);
            if (!error->detail.empty())
                message += QLatin1Char('\n') + QString::fromStdString(error->detail);
            error_print(program, message);
            return failure_status;
        }
    }

    // A reader that has gone shows up as EPIPE from write(), not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    vexel::seeded_random random =
        line.seed() ? vexel::seeded_random(*line.seed()) : vexel::seeded_random::from_clock();
    RollOutput output(STDOUT_FILENO);
    if (line.format() == RollFormat::csv)
        csv_write(settings, random, *line.rolls(), output);
    else
        summary_write(settings, random, *line.rolls(), output);
    output.flush();
    if (output.status() == RollOutput::state::failed) {
        error_print(program, tr("標準出力に書き込めませんでした: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(output.error()))));
        return failure_status;
    }
    return 0;
}
