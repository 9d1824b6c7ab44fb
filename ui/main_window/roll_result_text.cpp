// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "roll_result_text.h"

#include "dice_state.h"

#include <QStringList>

namespace
{

QString color_name(int index)
{
    const std::string_view name = vexel::color_names.at(static_cast<std::size_t>(index));
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

QString roll_result_text(std::span<const die_result> dice)
{
    QStringList parts;
    for (const die_result& die : dice) {
        // The window's own colour is what a die shows when no colour came up, so
        // naming it would only lengthen every result.
        parts << (die.color == 0 ? die.digit : die.digit + u' ' + color_name(die.color));
    }
    return parts.join(u'、');
}
