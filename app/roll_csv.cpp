// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/roll_csv.h"

// Each digit and colour pair gets one stored piece, ",digit,colour key", at index digit *
// color_count + color. For example, digit 3 with colour 1 sits at 3 * color_count + 1.
RollCsv::RollCsv(int dice_count) : dice_count_(dice_count)
{
    for (int digit = 0; digit < vexel::face_count; ++digit)
        for (int color = 0; color < vexel::color_count; ++color) {
            const std::string text =
                ',' + std::to_string(digit) + ',' +
                std::string(vexel::color_keys[static_cast<std::size_t>(color)]);
            piece& entry = pieces_[(static_cast<std::size_t>(digit) * vexel::color_count) + color];
            text.copy(entry.text.data(), text.size());
            entry.length = text.size();
        }
}

void RollCsv::header_write(RollOutput& output) const
{
    // For example, two dice give "roll,die1_digit,die1_colour,die2_digit,die2_colour".
    std::string header = "roll";
    for (int d = 1; d <= dice_count_; ++d) {
        const std::string die = "die" + std::to_string(d);
        header += ',';
        header += die + "_digit,";
        header += die + "_colour";
    }
    output.append(header + '\n');
}
