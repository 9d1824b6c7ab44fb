// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Each die has two weight tables in the settings dialog: one row per face (the
// digit shown) and one row per palette colour (the background).
enum class WeightKind { face, color };

int weight_row_count(WeightKind kind);

// The part that the names of a table's frame and controls share: "1" for die 1's
// faces (Frame1, Slider1, Label1v), "1b" for its colours (Frame1b, Slider1b, Label1bv).
QString weight_table_stem(int die, WeightKind kind);

// The frame caption, which also opens the screen-reader name of each row's controls.
QString weight_table_caption(int die, WeightKind kind);

// What a screen reader calls palette colour index (0..7): 0 is the standard colour, the
// window's own, and 1..7 are named after the fixed colours.
QString color_name(int index);

// "Name(index)": how one element of a repeated control is named.
QString element_name(const QString& name, int index);
