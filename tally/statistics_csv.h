// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class RollTally;

// The tally as a CSV file, UTF-8, the same in either language: the counts, a blank
// line, then the history, each under a header row of its own.
//
//   die,table,row,weight,set_share,observed,observed_share,difference
//   1,digits,0,0,0.000000,0,0.000000,0.000000        one row per digit and colour of
//   1,colours,standard,50,1.000000,12,1.000000,0.000000   each die in use; colours by
//                                                         their ASCII keys
//
//   stop,time,die1_digit,die1_colour,die2_digit,die2_colour,die3_digit,die3_colour
//   2,2026-12-13 14:03:59,7,red,,,,                   every stop kept, newest first, in
//                                                     local time; a die not rolled at
//                                                     that stop is left empty
//
// Shares are fractions of 1 with six decimals, whatever the locale.
QByteArray statistics_csv(const RollTally& tally);
