// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_roll.h"

#include <QString>

// What the screen reader says when the dice stop: each die's digit in order, followed
// by the name of its colour where one other than the standard colour (0) came up,
// as in "3 赤、5、7 青", in English "3 red, 5, 7 blue".
QString roll_result_text(const vexel::roll& shown);
