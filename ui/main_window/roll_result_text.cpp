// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/main_window/roll_result_text.h"

#include "ui/toolkit/texts/color_names.h"

#include <QCoreApplication>
#include <QStringList>

QString roll_result_text(const vexel::roll& shown)
{
    QStringList parts;
    for (int d = 1; d <= shown.dice_count; ++d) {
        const vexel::die_face& die = shown.die(d);
        const QString digit = QString::number(die.digit);
        // The standard colour is what a die shows when no colour came up, so naming it
        // would only lengthen every result.
        parts << (die.color == 0 ? digit : digit + u' ' + color_name(die.color));
    }
    return parts.join(QCoreApplication::translate("roll_result_text", "、"));
}
