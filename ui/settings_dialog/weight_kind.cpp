// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "weight_kind.h"

#include "dice_state.h"

#include <QByteArray>
#include <QCoreApplication>
#include <array>
#include <string_view>

namespace
{

// The engine's colour names once more, where lupdate finds them for translation; the
// compiler holds this list to the engine's.
constexpr std::array<std::string_view, vexel::color_count> color_name_sources = {
    QT_TRANSLATE_NOOP("color_names", "標準色"), QT_TRANSLATE_NOOP("color_names", "赤"),
    QT_TRANSLATE_NOOP("color_names", "黄"),     QT_TRANSLATE_NOOP("color_names", "緑"),
    QT_TRANSLATE_NOOP("color_names", "水色"),   QT_TRANSLATE_NOOP("color_names", "青"),
    QT_TRANSLATE_NOOP("color_names", "赤紫"),   QT_TRANSLATE_NOOP("color_names", "白")};
static_assert(color_name_sources == vexel::color_names,
              "every colour name of the engine is listed here for translation, in its order");

} // namespace

int weight_row_count(WeightKind kind)
{
    return kind == WeightKind::face ? vexel::face_count : vexel::color_count;
}

QString weight_table_stem(int die, WeightKind kind)
{
    return QStringLiteral("die_%1_%2")
        .arg(die)
        .arg(kind == WeightKind::face ? QStringLiteral("faces") : QStringLiteral("colors"));
}

QString weight_table_caption(int die, WeightKind kind)
{
    return kind == WeightKind::face
               ? QCoreApplication::translate("WeightTable", "DICE%1(値)").arg(die)
               : QCoreApplication::translate("WeightTable", "DICE%1(背景色)").arg(die);
}

QString color_name(int index)
{
    const std::string_view name = vexel::color_names.at(static_cast<std::size_t>(index));
    const QByteArray source(name.data(), static_cast<qsizetype>(name.size()));
    return QCoreApplication::translate("color_names", source.constData());
}

QString element_name(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}
