// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/roll_output.h"
#include "engine/dice_roll.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

// Rolls as CSV lines, ending in LF:
//   roll,die1_digit,die1_colour[,die2_digit,die2_colour[,die3_digit,die3_colour]]
// with only the dice in use, colours by their ASCII keys and rolls numbered from 1.
// This is the hot loop of a long run, so nothing is formatted per field: every
// ",digit,colour" a die can show is made once, and the roll number is kept as
// decimal text and counted up in place.
class RollCsv
{
  public:
    explicit RollCsv(int dice_count);

    void header_write(RollOutput& output) const;
    // Rolls the dice once and writes its line; false once output has ended.
    template <class Source>
    bool line_roll(RollOutput& output, const vexel::dice_settings& settings, Source& source)
    {
        if (!output.reserve(line_max))
            return false;
        number_count_up();
        char* out = output.cursor();
        char* const start = out;
        std::memcpy(out, number_.data(), number_.size());
        out += number_length_;
        vexel::dice_roll_each(settings, source, [this, &out](int, vexel::die_face face) {
            const piece& text = pieces_[face.digit * vexel::color_count + face.color];
            std::memcpy(out, text.text.data(), piece_capacity);
            out += text.length;
        });
        *out++ = '\n';
        output.advance(static_cast<std::size_t>(out - start));
        return true;
    }

  private:
    // ",9,magenta" is the longest; copied whole at a fixed size, counted by length.
    static constexpr std::size_t piece_capacity = 16;
    struct piece {
        std::array<char, piece_capacity> text{};
        std::size_t length = 0;
    };
    // Room for 2^64 - 1, and copied whole at a fixed size like the pieces.
    static constexpr std::size_t number_capacity = 24;
    static constexpr std::size_t line_max = number_capacity + vexel::dice_max * piece_capacity + 1;

    void number_count_up()
    {
        std::size_t i = number_length_;
        while (i > 0 && number_[i - 1] == '9')
            number_[--i] = '0';
        if (i > 0) {
            ++number_[i - 1];
        } else {
            number_[0] = '1';
            number_[number_length_++] = '0';
        }
    }

    int dice_count_;
    std::array<piece, std::size_t{vexel::face_count} * vexel::color_count> pieces_{};
    // The roll number as decimal text; it starts as "0" and is counted up before each
    // line, so the first line is roll 1.
    std::array<char, number_capacity> number_{'0'};
    std::size_t number_length_ = 1;
};
