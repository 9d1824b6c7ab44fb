// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// The folder the test program runs from, which the main window keeps current
// whatever folder a file dialog left, and the folder that is current now.
QString program_folder();
QString current_folder();

// The 19-line parameter file of the start-up weights under the given first line
// (dice count, interval), with line replaced_line (1..19) replaced when it is not
// 0, cut after its first line_count lines.
QByteArray parameter_text(const QByteArray& first_line, int replaced_line = 0,
                          const QByteArray& replacement = {}, int line_count = 19);

bool file_write(const QString& path, const QByteArray& bytes);
