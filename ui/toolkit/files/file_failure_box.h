// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/file_error.h"

#include <QString>

class QWidget;

// The warning box of a file that could not be read or written, modal over owner:
// title (the command's), what failed, the file and why, the system's words as its
// details.
void file_failure_show(QWidget* owner, const QString& title, const QString& headline,
                       const QString& path, const vexel::file_error& error);
