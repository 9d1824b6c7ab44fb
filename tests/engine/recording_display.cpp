// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "recording_display.h"

#include <cstdio>

void recording_display::set_die_text(int die, std::string_view shown)
{
    calls.push_back("text " + std::to_string(die) + " " + std::string(shown));
    // at() throws std::out_of_range if die_index maps past dice_max, and by then the call is
    // already logged.
    text.at(vexel::die_index(die)) = shown;
}

void recording_display::set_die_color(int die, vexel::rgb shown)
{
    char hex[8];
    // Six zero-padded lowercase hex digits, so 0xff0000 logs as ff0000.
    std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(shown));
    calls.push_back("color " + std::to_string(die) + " " + hex);
    color.at(vexel::die_index(die)) = shown;
}
