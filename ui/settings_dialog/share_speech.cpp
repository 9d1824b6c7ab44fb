// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "share_speech.h"

// "パーセント" rather than "%": voices read the sign in different ways, or not at all.
QString share_description(const QString& share)
{
    return QStringLiteral("%1パーセント").arg(share);
}

QString share_speech(int weight, const QString& share)
{
    return QStringLiteral("%1、%2").arg(weight).arg(share_description(share));
}
