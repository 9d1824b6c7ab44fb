// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "parameter_file.h"

#include <QString>

// Why a parameter file could not be read or written, in the words the user reads in
// the warning box: one Japanese sentence.
QString file_error_reason(const vexel::file_error& error);

// The whole message of the warning box: what failed (headline), which file, and why.
QString file_error_message(const QString& headline, const QString& path,
                           const vexel::file_error& error);
