// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "random_source.h"

#include <chrono>

namespace vexel
{

namespace
{

std::mt19937 seeded(std::uint64_t seed)
{
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    return std::mt19937(sequence);
}

std::uint64_t clock_seed()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

clock_random::clock_random() : generator_(seeded(clock_seed())) {}

clock_random::clock_random(std::uint64_t seed) : generator_(seeded(seed)) {}

float clock_random::next()
{
    // The top 24 bits fill a float's mantissa exactly, so the result is one of 2^24
    // evenly spaced values in [0, 1) and can never round up to 1, whatever the
    // standard library does with generate_canonical.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(generator_() >> 8) * scale;
}

std::int16_t random_range(random_source& source, std::int16_t lo, std::int16_t hi)
{
    const auto count = static_cast<std::int16_t>(hi - lo + 1);
    // k * u is exact in double precision and |k * u| < 2^16, so truncating and
    // stepping down for a negative fraction is the floor, without the library call
    // that would cost the roll a good part of its time.
    const double product = count * static_cast<double>(source.next());
    auto whole = static_cast<int>(product);
    if (whole > product)
        --whole;
    return static_cast<std::int16_t>(lo + whole);
}

} // namespace vexel
