// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_roll.h"

#include <array>
#include <string>
#include <vector>

// Remembers every call a roll makes, in order, and what each die shows last.
class recording_display final : public vexel::dice_display
{
  public:
    void set_die_text(int die, std::string_view text) override;
    void set_die_color(int die, vexel::rgb color) override;

    // "text 1 4", "color 1 ff0000", ... in call order.
    std::vector<std::string> calls;
    std::array<std::string, vexel::dice_max> text{};
    std::array<vexel::rgb, vexel::dice_max> color{};
};
