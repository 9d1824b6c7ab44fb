// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/statistics.h"

#include <QCoreApplication>
#include <QString>

// The statistics of a run of rolls as plain text in the language in force: for each
// table of the dice in use its rows (weight, chance, reference chance, count, observed
// share, difference), then N, the evidence and the verdict in the statistics window's
// words, and the fixed-sample p that a number of rolls fixed in advance allows. Every
// figure comes from the report; this only lays it out.
class RollSummary
{
    Q_DECLARE_TR_FUNCTIONS(RollSummary)

  public:
    // reference: what the counts were read against, as StatisticsWords names it.
    static QString text(const vexel::statistics_report& report, const QString& reference);

  private:
    static QString table_text(const vexel::table_report& table, const QString& reference);
};
