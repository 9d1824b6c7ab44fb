// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_roll.h"

#include <array>

// Keeps what a roll shows, as a window would, but costs next to nothing, so a
// benchmark measures the roll rather than the display.
class sink_display final : public vexel::dice_display
{
  public:
    void set_die_text(int die, std::string_view text) override
    {
        text_[vexel::die_index(die)] = text.data();
    }
    void set_die_color(int die, vexel::rgb color) override
    {
        color_[vexel::die_index(die)] = color;
    }

  private:
    std::array<const char*, vexel::dice_max> text_{};
    std::array<vexel::rgb, vexel::dice_max> color_{};
};
