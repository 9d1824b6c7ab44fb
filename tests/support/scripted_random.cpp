// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "scripted_random.h"

#include <stdexcept>

scripted_random::scripted_random(std::vector<float> values) : values_(std::move(values))
{
    if (values_.empty())
        throw std::invalid_argument("scripted_random needs at least one value");
}

float scripted_random::next()
{
    return values_[static_cast<std::size_t>(taken_++) % values_.size()];
}

float u_for(int r, int total)
{
    return total == 0 ? 0.5f : static_cast<float>((r - 0.5) / total);
}

std::vector<float> spread_values(int steps)
{
    std::vector<float> values;
    for (int step = 0; step < steps; ++step)
        values.push_back((static_cast<float>(step) + 0.5f) / static_cast<float>(steps));
    return values;
}
