// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "command_line.h"
#include "dice_settings.h"

#include <QString>
#include <optional>
#include <string>

// What the statistics of a run without a window are read against, and how the
// summary and the JSON name it; and the settings files such a run reads.
struct RollReference {
    vexel::dice_settings settings;
    QString phrase;
    std::string key;

    // The reference line asks for: the dice's own settings, an ordinary die or a
    // settings file's dice; nothing when that file cannot be read, which is said.
    static std::optional<RollReference> take(const QString& program, const CommandLine& line,
                                             const vexel::dice_settings& settings);
    // Loads path into settings, or says why not as the window's load warning does.
    static bool settings_load(const QString& program, const QString& path,
                              vexel::dice_settings& settings);
    // "vexel: " and the message, on standard error.
    static void error_print(const QString& program, const QString& message);
};
