// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/settings_dialog/weight_kind.h"

#include "engine/dice_settings.h"

#include <QCoreApplication>

// Face tables have vexel::face_count rows and colour tables vexel::color_count; any kind other
// than face is treated as colour.
int weight_row_count(WeightKind kind)
{
    return kind == WeightKind::face ? vexel::face_count : vexel::color_count;
}

QString weight_table_stem(int die, WeightKind kind)
{
    // The die number goes in unpadded: die 3's colours give "die_3_colors".
    return QStringLiteral("die_%1_%2")
        .arg(die)
        .arg(kind == WeightKind::face ? QStringLiteral("faces") : QStringLiteral("colors"));
}

QString weight_table_caption(int die, WeightKind kind)
{
    // Translated under the "WeightTable" context, the same one the table's column headers use.
    return kind == WeightKind::face
               ? QCoreApplication::translate("WeightTable", "DICE%1(値)").arg(die)
               : QCoreApplication::translate("WeightTable", "DICE%1(背景色)").arg(die);
}

QString element_name(const QString& name, int index)
{
    // element_name("die_1_faces_slider", 5) gives "die_1_faces_slider(5)".
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}
