// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/settings_dialog/dialog_controls.h"

// Builds the lookups the dialog tests share: a row control's object name as name(index), a table's
// row count from its stem's ending, and numbers as decimal texts.
QString element(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

int rows_of(const QString& stem)
{
    return stem.endsWith(QStringLiteral("colors")) ? 8 : 10;
}

QStringList texts_of(const QList<int>& numbers)
{
    QStringList out;
    for (const int n : numbers)
        out << QString::number(n);
    return out;
}
