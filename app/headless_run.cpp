// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/headless_run.h"

#include "app/roll_json.h"
#include "app/roll_summary.h"
#include "engine/settings_file.h"
#include "ui/toolkit/texts/file_error_text.h"
#include "ui/toolkit/texts/program_language.h"
#include "ui/toolkit/texts/statistics_words.h"

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// argc_ is declared before core_, so it is already 1 when core_ is built. Qt therefore sees only
// argv[0].
HeadlessRun::HeadlessRun(char* argv[])
    : core_(argc_, argv), program_(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName())
{
    // Needed before any tr() text, both in error_print() and in the summary.
    program_language_install(program_language_of_system());
}

void HeadlessRun::error_print(const QString& message) const
{
    std::fputs((program_ + QStringLiteral(": ") + message + QLatin1Char('\n')).toLocal8Bit(),
               stderr);
}

bool HeadlessRun::settings_load(const QString& path, vexel::dice_settings& settings) const
{
    // encodeName() gives the byte form of the path that the file system expects.
    const std::optional<vexel::file_error> error = vexel::settings_file_load(
        std::filesystem::path(QFile::encodeName(path).toStdString()), settings);
    if (!error)
        return true;
    // The load warning's own words, as the window shows them.
    QString message = file_error_message(settings_load_failed_headline(), path, *error);
    // The detail, when there is one, goes on a line of its own under the headline.
    if (!error->detail.empty())
        message += QLatin1Char('\n') + QString::fromStdString(error->detail);
    error_print(message);
    return false;
}

bool HeadlessRun::inputs_take(const CommandLine& line, vexel::dice_settings& settings,
                              RollReference& reference) const
{
    if (line.file() && !settings_load(*line.file(), settings))
        return false;
    // The default reference is FILE's own settings under the key "weights". The phrase is filled
    // in below for every kind.
    reference = {settings, {}, "weights"};
    switch (line.against()) {
    case vexel::reference_kind::weights:
        break;
    case vexel::reference_kind::standard:
        // A default-constructed dice_settings stands for the ordinary die.
        reference.settings = vexel::dice_settings();
        reference.key = "standard";
        break;
    case vexel::reference_kind::file:
        if (!settings_load(line.against_file(), reference.settings))
            return false;
        // The key uses the REFERENCE as typed, not its absolute path.
        reference.key = line.against_text().toStdString();
        break;
    }
    reference.phrase = StatisticsWords::reference_phrase(line.against(),
                                                         QFileInfo(line.against_file()).fileName());
    return true;
}

RollOutput HeadlessRun::output_open()
{
    // With SIGPIPE ignored, a write to a reader that has gone fails with EPIPE instead of killing
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    return RollOutput(STDOUT_FILENO);
}

void HeadlessRun::statistics_append(RollOutput& output, const vexel::statistics_report& report,
                                    RollFormat format, const RollReference& reference,
                                    std::optional<std::uint64_t> seed)
{
    if (format == RollFormat::json)
        output.append(roll_json(report, seed, reference.key));
    else
        output.append(RollSummary::text(report, reference.phrase).toLocal8Bit().toStdString());
}

int HeadlessRun::output_close(RollOutput& output) const
{
    output.flush();
    // Any status other than failed counts as success.
    if (output.status() != RollOutput::state::failed)
        return 0;
    error_print(tr("標準出力に書き込めませんでした: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(output.error()))));
    return failure_status;
}
