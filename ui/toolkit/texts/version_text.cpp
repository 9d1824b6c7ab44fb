// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/texts/version_text.h"

#include "ui/toolkit/texts/version.h"

#include <QLatin1Char>

QString program_name_and_version()
{
    // The minor version is shown with two digits, as in "ver.1.00".
    return QStringLiteral("Vexel ver.%1.%2")
        .arg(vexel_version_major)
        .arg(vexel_version_minor, 2, 10, QLatin1Char('0'));
}
