// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/statistics.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QCommandLineParser;

// What --rolls prints: one line per roll, or the statistics of the whole run as text
// or as JSON.
enum class RollFormat { csv, summary, json };

// What the program is asked for when it starts:
//   vexel [--scale N] [--seed S] [FILE]
//   vexel --rolls N [--seed S] [--against standard|REFERENCE] [--format csv|summary|json] [FILE]
//   vexel --statistics [--against standard|REFERENCE] [--format summary|csv|json] [FILE]
// with -h/--help and -v/--version, read by QCommandLineParser's rules. FILE is a
// settings file to load once the main window has started up; a relative name
// means the folder the program was started from. N (1 to 8, fractions allowed)
// shows every window N times as large. --rolls rolls N times with no window at all
// and prints the rolls (csv) or their statistics (summary, json), read against the
// dice's own weights or, with --against, an ordinary die or a settings file's dice;
// S (0 to 2^64 - 1) seeds the draw, so that the same S, FILE and N roll the same dice
// again.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

  public:
    // arguments: the program's name, then its arguments. current_folder: the
    // folder a relative FILE is resolved against. Needs an application object; the
    // texts are in the language installed in it (program_language_install()).
    CommandLine(const QStringList& arguments, const QString& current_folder);

    // Reads the process's arguments before the program has any window or display,
    // and prints what it has to say: help and version on standard output, a usage
    // error on standard error. Must come before the GUI application is created,
    // so that --help and --version work where there is no display at all.
    static CommandLine read(int argc, char* argv[]);

    // Set when the program is to end at once, with this exit status: 0 after the
    // help or the version, 2 after a usage error.
    std::optional<int> exit_status() const { return exit_status_; }
    // What is to be printed on standard output and on standard error.
    const QString& output() const { return output_; }
    const QString& error() const { return error_; }

    qreal scale() const { return scale_; }
    // Set for a run without a window: how many rolls, 1 to rolls_max.
    std::optional<std::uint64_t> rolls() const { return rolls_; }
    static constexpr std::uint64_t rolls_max = 1'000'000'000'000;
    // Set for printing the statistics kept for FILE's settings (or the standard ones).
    bool statistics() const { return statistics_; }
    // The seed asked for, for the window and the run without one alike.
    std::optional<std::uint64_t> seed() const { return seed_; }
    RollFormat format() const { return format_; }
    // What the statistics are read against; for a file, its absolute path in
    // against_file() and its name as given in against_text().
    vexel::reference_kind against() const { return against_; }
    const QString& against_file() const { return against_file_; }
    const QString& against_text() const { return against_text_; }
    // The absolute path of FILE, when one was given.
    const std::optional<QString>& file() const { return file_; }

  private:
    CommandLine() = default;
    void values_take(const QCommandLineParser& parser, const QString& current_folder);
    void usage_error(const QString& message);
    bool roll_values_take(const QCommandLineParser& parser);
    bool against_take(const QCommandLineParser& parser, const QString& current_folder);

    QString program_;
    QString usage_;
    std::optional<int> exit_status_;
    QString output_;
    QString error_;
    qreal scale_ = 1.0;
    std::optional<std::uint64_t> rolls_;
    bool statistics_ = false;
    std::optional<std::uint64_t> seed_;
    RollFormat format_ = RollFormat::csv;
    vexel::reference_kind against_ = vexel::reference_kind::weights;
    QString against_file_;
    QString against_text_;
    std::optional<QString> file_;
};
