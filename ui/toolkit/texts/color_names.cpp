// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/texts/color_names.h"

#include "engine/dice_settings.h"

#include <QCoreApplication>
#include <array>

namespace
{

// Colour 0 is the standard colour, the window's own; 1..7 are red, yellow, green,
// cyan, blue, magenta and white. Japanese is the source language.
constexpr std::array<const char*, vexel::color_count> names = {
    QT_TRANSLATE_NOOP("color_names", "標準色"), QT_TRANSLATE_NOOP("color_names", "赤"),
    QT_TRANSLATE_NOOP("color_names", "黄"),     QT_TRANSLATE_NOOP("color_names", "緑"),
    QT_TRANSLATE_NOOP("color_names", "水色"),   QT_TRANSLATE_NOOP("color_names", "青"),
    QT_TRANSLATE_NOOP("color_names", "赤紫"),   QT_TRANSLATE_NOOP("color_names", "白")};

} // namespace

QString color_name(int index)
{
    return QCoreApplication::translate("color_names", names.at(static_cast<std::size_t>(index)));
}
