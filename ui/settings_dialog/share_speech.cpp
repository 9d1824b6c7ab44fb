// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/settings_dialog/share_speech.h"

#include <QCoreApplication>

namespace
{

// The context under which the spoken shares are translated.
struct ShareSpeech {
    Q_DECLARE_TR_FUNCTIONS(ShareSpeech)
};

} // namespace

// "パーセント" rather than "%": voices read the sign in different ways, or not at all.
QString share_description(const QString& share)
{
    return ShareSpeech::tr("%1パーセント").arg(share);
}

QString share_speech(int weight, const QString& share)
{
    return ShareSpeech::tr("%1、%2").arg(weight).arg(share_description(share));
}
