// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/command_line.h"

#include <QCoreApplication>

// `vexel --rolls N`: the dice rolled N times as the window rolls them, with no
// window, no display and no GUI application, streamed to standard output as CSV
// lines or summed up as the statistics of the run. Only counts are kept, so memory
// stays the same for any N.
class HeadlessRolls
{
    Q_DECLARE_TR_FUNCTIONS(HeadlessRolls)

  public:
    // Runs what line asks for (its rolls() set) and returns the exit status: 0, or
    // 1 when FILE could not be read or standard output could not be written. A
    // reader that stops reading early ends the run quietly with 0.
    static int run(char* argv[], const CommandLine& line);
};
