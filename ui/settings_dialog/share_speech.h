// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What a screen reader says of a weight row's share, worded for a Japanese voice.
// share is the row's share as the 確率 column shows it, "8.3".

// The description of the row's slider and fine bar, spoken after the weight when
// one of them takes the keyboard: "8.3パーセント".
QString share_description(const QString& share);

// Spoken when the user moves the row: the new weight, a pause, its share:
// "2、8.3パーセント".
QString share_speech(int weight, const QString& share);
