// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "roll_result_text.h"

#include "weight_kind.h"

#include <QCoreApplication>
#include <QStringList>

QString roll_result_text(std::span<const die_result> dice)
{
    QStringList parts;
    for (const die_result& die : dice) {
        // The window's own colour is what a die shows when no colour came up, so
        // naming it would only lengthen every result.
        parts << (die.color == 0 ? die.digit : die.digit + u' ' + color_name(die.color));
    }
    return parts.join(QCoreApplication::translate("roll_result_text", "、"));
}
