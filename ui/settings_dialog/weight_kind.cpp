// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "weight_kind.h"

#include "dice_state.h"

#include <array>

namespace
{

const std::array<QString, vexel::color_count> color_names = {
    QStringLiteral("標準色"), QStringLiteral("赤"), QStringLiteral("黄"),   QStringLiteral("緑"),
    QStringLiteral("水色"),   QStringLiteral("青"), QStringLiteral("赤紫"), QStringLiteral("白")};

} // namespace

int weight_row_count(WeightKind kind)
{
    return kind == WeightKind::face ? vexel::face_count : vexel::color_count;
}

QString weight_table_stem(int die, WeightKind kind)
{
    return QString::number(die) + (kind == WeightKind::color ? QStringLiteral("b") : QString());
}

QString weight_table_caption(int die, WeightKind kind)
{
    return kind == WeightKind::face ? QStringLiteral("DICE%1(値)").arg(die)
                                    : QStringLiteral("DICE%1(背景色)").arg(die);
}

QString color_name(int index)
{
    return color_names.at(static_cast<std::size_t>(index));
}

QString element_name(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}
