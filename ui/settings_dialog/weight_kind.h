// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Each die has two weight tables in the settings dialog: one row per face (the
// digit shown) and one row per palette colour (the background).
enum class WeightKind { face, color };

int weight_row_count(WeightKind kind);

// The part that the names of a table's frame and controls share: "die_1_faces" for
// die 1's faces, "die_1_colors" for its colours ("die_1_faces_slider(5)", ...).
QString weight_table_stem(int die, WeightKind kind);

// The frame caption, which also opens the screen-reader name of each row's controls.
QString weight_table_caption(int die, WeightKind kind);

// "name(index)": how one element of a repeated control is named.
QString element_name(const QString& name, int index);
