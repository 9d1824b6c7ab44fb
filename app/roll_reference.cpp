// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "roll_reference.h"

#include "file_error_text.h"
#include "parameter_file.h"
#include "statistics_words.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

void RollReference::error_print(const QString& program, const QString& message)
{
    // The whole line is put together first, converted to the local 8-bit encoding, then written
    // with one fputs.
    std::fputs((program + QStringLiteral(": ") + message + QLatin1Char('\n')).toLocal8Bit(),
               stderr);
}

bool RollReference::settings_load(const QString& program, const QString& path,
                                  vexel::dice_settings& settings)
{
    // QFile::encodeName gives the path in the file system's own byte encoding; an empty result
    // means the load succeeded.
    const std::optional<vexel::file_error> error = vexel::parameter_load(
        std::filesystem::path(QFile::encodeName(path).toStdString()), settings);
    if (!error)
        return true;
    // The load warning's own words, as the window shows them.
    QString message = file_error_message(
        QCoreApplication::translate("MainWindow", "設定ファイルを読み込めませんでした。"), path,
        *error);
    // The error's detail, when there is one, goes on a line of its own under the message.
    if (!error->detail.empty())
        message += QLatin1Char('\n') + QString::fromStdString(error->detail);
    error_print(program, message);
    return false;
}

std::optional<RollReference> RollReference::take(const QString& program, const CommandLine& line,
                                                 const vexel::dice_settings& settings)
{
    // Starts as the dice's own settings under the key weights, which the weights case leaves as
    // they are.
    RollReference against{settings, {}, "weights"};
    switch (line.against()) {
    case vexel::reference_kind::weights:
        break;
    case vexel::reference_kind::standard:
        against.settings = vexel::dice_settings();
        against.key = "standard";
        break;
    case vexel::reference_kind::file:
        // On a failed load the message has already been printed, so the caller only gets nothing
        // back; the key then comes from against_text() rather than the path that was loaded.
        if (!settings_load(program, line.against_file(), against.settings))
            return std::nullopt;
        against.key = line.against_text().toStdString();
        break;
    }
    // The phrase is made for every kind; QFileInfo keeps only the last part of the path, so
    // /tmp/a.pmr is named a.pmr.
    against.phrase = StatisticsWords::reference_phrase(line.against(),
                                                       QFileInfo(line.against_file()).fileName());
    return against;
}
