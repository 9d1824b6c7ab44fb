// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "statistics.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The words of the statistics, in the language in force, for the statistics window
// and the summary that --rolls prints alike, so that both name each figure and each
// verdict the same way. Widget-free: the summary runs with no display.
class StatisticsWords
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsWords)

  public:
    // "ダイス1の目" or "ダイス1の色".
    static QString table_caption(int die, vexel::table_kind kind);
    // The row's name, then weight, set share, observed count, observed share and their
    // difference.
    static QStringList column_headers(vexel::table_kind kind);
    // A digit, or a colour's name.
    static QString row_name(vexel::table_kind kind, int row);
    // What the verdict means, as a sentence; an impossible draw names the rows at fault.
    static QString verdict_words(const vexel::table_report& report);
    // "N = 600, p = 0.412 — " and the verdict's words.
    static QString verdict_text(const vexel::table_report& report);
};
