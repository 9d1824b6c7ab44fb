// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/command_line.h"
#include "app/roll_output.h"
#include "engine/dice_settings.h"
#include "engine/statistics.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string>

// What the statistics of a run without a window are read against, and how the
// summary and the JSON name it.
struct RollReference {
    vexel::dice_settings settings;
    QString phrase;
    std::string key;
};

// What every run without a window shares: a core application that only carries the
// translation (it needs no display and loads no platform plugin; Qt is told nothing
// of the arguments), the settings files it reads, and standard output, whose failure
// it reports.
class HeadlessRun
{
    Q_DECLARE_TR_FUNCTIONS(HeadlessRun)

  public:
    static constexpr int failure_status = 1;

    explicit HeadlessRun(char* argv[]);

    // "vexel: " and the message, on standard error.
    void error_print(const QString& message) const;
    // Loads path into settings, or says why not as the window's load warning does.
    bool settings_load(const QString& path, vexel::dice_settings& settings) const;
    // FILE's settings (the standard ones without FILE), and the reference line asks for;
    // false, said, when a file cannot be read.
    bool inputs_take(const CommandLine& line, vexel::dice_settings& settings,
                     RollReference& reference) const;
    // Standard output, with a reader that has gone seen as EPIPE rather than a signal.
    static RollOutput output_open();
    // report as the summary in the language in force or as JSON (format), naming
    // reference, and seed in the JSON (null where the counts are not one seeded run).
    static void statistics_append(RollOutput& output, const vexel::statistics_report& report,
                                  RollFormat format, const RollReference& reference,
                                  std::optional<std::uint64_t> seed);
    // Writes out what output holds: 0, or failure_status, said, when it could not.
    int output_close(RollOutput& output) const;

  private:
    int argc_ = 1;
    QCoreApplication core_;
    QString program_;
};
