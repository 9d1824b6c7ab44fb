// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "headless_rolls.h"

#include "dice_roll.h"
#include "file_error_text.h"
#include "parameter_file.h"
#include "program_language.h"
#include "random_source.h"
#include "roll_csv.h"
#include "roll_json.h"
#include "roll_output.h"
#include "roll_progress.h"
#include "roll_summary.h"
#include "statistics.h"
#include "statistics_words.h"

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

// What the statistics are read against, and how the summary and the JSON name it.
struct reference {
    vexel::dice_settings settings;
    QString phrase;
    std::string key;
};

void statistics_write(const vexel::dice_settings& settings, const reference& against,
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

// Loads path into settings, or says why not as the window's load warning does.
bool settings_load(const QString& program, const QString& path, vexel::dice_settings& settings)
{
    const std::optional<vexel::file_error> error = vexel::parameter_load(
        std::filesystem::path(QFile::encodeName(path).toStdString()), settings);
    if (!error)
        return true;
    // The load warning's own words, as the window shows them.
    QString message = file_error_message(
        QCoreApplication::translate("MainWindow", "設定ファイルを読み込めませんでした。"), path,
        *error);
    if (!error->detail.empty())
        message += QLatin1Char('\n') + QString::fromStdString(error->detail);
    error_print(program, message);
    return false;
}

std::optional<reference> reference_take(const QString& program, const CommandLine& line,
                                        const vexel::dice_settings& settings)
{
    reference against{settings, {}, "weights"};
    switch (line.against()) {
    case vexel::reference_kind::weights:
        break;
    case vexel::reference_kind::standard:
        against.settings = vexel::dice_settings();
        against.key = "standard";
        break;
    case vexel::reference_kind::file:
        if (!settings_load(program, line.against_file(), against.settings))
            return std::nullopt;
        against.key = line.against_text().toStdString();
        break;
    }
    against.phrase = StatisticsWords::reference_phrase(line.against(),
                                                       QFileInfo(line.against_file()).fileName());
    return against;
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
    if (line.file() && !settings_load(program, *line.file(), settings))
        return failure_status;
    const std::optional<reference> against = reference_take(program, line, settings);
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
        error_print(program, tr("標準出力に書き込めませんでした: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(output.error()))));
        return failure_status;
    }
    return 0;
}
