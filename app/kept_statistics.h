// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/command_line.h"

#include <QCoreApplication>

// `vexel --statistics`: the statistics kept for FILE's settings (or the standard
// ones), as the window shows them, printed with no window and no display: the summary
// and the JSON of --rolls (without a fixed-sample p, which kept counts, looked at as
// they grew, do not allow), or the window's CSV export. Reads the store and adds
// nothing to it; where there is none yet, there are no rolls.
class KeptStatistics
{
    Q_DECLARE_TR_FUNCTIONS(KeptStatistics)

  public:
    // Runs what line asks for (its statistics() set) and returns the exit status: 0,
    // or 1 when a file or the store could not be read or output could not be written.
    static int run(char* argv[], const CommandLine& line);
};
