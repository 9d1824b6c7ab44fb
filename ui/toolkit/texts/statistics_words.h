// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/evidence.h"
#include "engine/statistics.h"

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
    // What the counts are read against, as running text names it: "the dice's own
    // weights", "an ordinary die", or a settings file's dice by the file's name.
    static QString reference_phrase(vexel::reference_kind kind, const QString& file_name = {});

    // A table's caption: "ダイス1の目" ("Die 1 digits").
    static QString table_caption(int die, vexel::table_kind kind);
    // The history's column for one die's digit or colour ("Die 1 digit").
    static QString history_column(int die, vexel::table_kind kind);
    // The row's name, then weight, chance, reference chance, count, observed share and
    // the difference from the reference.
    static QStringList column_headers(vexel::table_kind kind);
    // A digit, or a colour's name.
    static QString row_name(vexel::table_kind kind, int row);
    // A difference of shares in percentage points: "+3.1 pt".
    static QString points(double difference);
    // The corrected evidence, to as many places as it needs.
    static QString evidence_number(double evidence);

    // What the verdict means, as a sentence; an impossible draw names the rows at fault.
    static QString verdict_words(const vexel::table_report& report, const QString& reference);
    // "N = 600 · evidence 3.2 — " and the verdict's words; the evidence only where the
    // table was tested.
    static QString verdict_text(const vexel::table_report& report, const QString& reference);
    // What the evidence and its levels mean, and what "no clear difference" does not.
    static QString evidence_note();

    // How many rolls someone expecting the reference would likely take to notice this
    // die, and where the count stands.
    static QString detection_text(const vexel::detection_estimate& estimate,
                                  const QString& reference, std::uint64_t rolls);
};
