// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_roll.h"
#include "roll_output.h"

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
    // False once output has ended.
    bool line_write(RollOutput& output, const vexel::roll& rolled)
    {
        if (!output.reserve(line_max))
            return false;
        number_count_up();
        char* out = output.cursor();
        char* const start = out;
        const std::size_t number_length = number_.size() - number_start_;
        std::memcpy(out, number_.data() + number_start_, number_length);
        out += number_length;
        for (int d = 1; d <= dice_count_; ++d) {
            const vexel::die_face face = rolled.die(d);
            const piece& text = pieces_[face.digit * vexel::color_count + face.color];
            std::memcpy(out, text.text.data(), piece_capacity);
            out += text.length;
        }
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
    static constexpr std::size_t number_digits = 20;
    static constexpr std::size_t line_max = number_digits + vexel::dice_max * piece_capacity + 1;

    void number_count_up()
    {
        std::size_t i = number_.size();
        while (i > number_start_ && number_[i - 1] == '9')
            number_[--i] = '0';
        if (i == number_start_)
            number_[--number_start_] = '1';
        else
            ++number_[i - 1];
    }

    int dice_count_;
    std::array<piece, vexel::face_count * vexel::color_count> pieces_{};
    // The roll number's digits, right-aligned; it starts as "0" and is counted up
    // before each line, so the first line is roll 1.
    std::array<char, number_digits> number_{};
    std::size_t number_start_ = number_digits - 1;
};
