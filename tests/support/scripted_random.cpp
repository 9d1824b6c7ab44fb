// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/support/scripted_random.h"

#include <stdexcept>

scripted_random::scripted_random(std::vector<std::uint64_t> values) : values_(std::move(values))
{
    // next takes its index modulo the list size, so an empty list would divide by zero.
    if (values_.empty())
        throw std::invalid_argument("scripted_random needs at least one value");
}

std::uint64_t scripted_random::next()
{
    // taken_ counts every call and the modulo wraps it onto the list, so with three values the
    // fourth call returns the first again.
    return values_[static_cast<std::size_t>(taken_++) % values_.size()];
}

namespace
{

// (2 * numerator + 1) / (2 * denominator) of the 64-bit range.
std::uint64_t middle_of(std::uint64_t numerator, std::uint64_t denominator)
{
    // half is 2^63 held in 128 bits, so (2n + 1) * 2^63 cannot overflow before the division. For
    // example, middle_of(0, 2) gives 2^62, the middle of the lower half.
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << 63;
    return static_cast<std::uint64_t>((2 * numerator + 1) * half / denominator);
}

} // namespace

std::uint64_t value_for(int r, int total)
{
    // r is 1-based: value_for(1, 4) is middle_of(0, 4), which is 2^61.
    return middle_of(static_cast<std::uint64_t>(r - 1), static_cast<std::uint64_t>(total));
}

std::vector<std::uint64_t> spread_values(int steps)
{
    std::vector<std::uint64_t> values;
    for (int step = 0; step < steps; ++step)
        values.push_back(
            middle_of(static_cast<std::uint64_t>(step), static_cast<std::uint64_t>(steps)));
    return values;
}
