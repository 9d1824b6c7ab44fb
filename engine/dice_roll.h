// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_state.h"
#include "random_source.h"

#include <string_view>

namespace vexel
{

// What a roll needs of whoever shows the dice; dice are numbered 1..3.
class dice_display
{
  public:
    virtual ~dice_display() = default;
    virtual void set_die_text(int die, std::string_view text) = 0;
    virtual void set_die_color(int die, rgb color) = 0;
};

// Rolls dice 1..dice_count: for each die a face, then a colour, so a tick takes two
// values a die from the source. Dice above the count are not touched.
void dice_roll(const dice_state& state, random_source& source, dice_display& display);

} // namespace vexel
