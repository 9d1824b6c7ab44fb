// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/settings_file.h"

#include <QString>

// Why a settings file could not be read or written, in the words the user reads in
// the warning box: one or two short sentences in the language in force. A common
// cause (a missing file, a folder, no permission, a read-only file system, a full
// disk, a name too long, too many links) has its own; for any other, the problem
// alone is named and the system's words come with the error's detail.
QString file_error_reason(const vexel::file_error& error);

// The headline of a settings file that could not be read, wherever one is loaded: the
// main window, the statistics window's reference and the command line.
QString settings_load_failed_headline();

// The whole message of the warning box: what failed (headline), which file, and why.
QString file_error_message(const QString& headline, const QString& path,
                           const vexel::file_error& error);
