// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/random_source.h"

#include <chrono>

namespace vexel
{

namespace
{

std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
}

} // namespace

seeded_random::seeded_random(std::uint64_t seed)
{
    // splitmix64 never gives four zero words, the one state xoshiro cannot leave.
    for (std::uint64_t& word : state_)
        word = splitmix64(seed);
}

std::uint64_t seeded_random::clock_seed()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

seeded_random seeded_random::from_clock()
{
    return seeded_random(clock_seed());
}

} // namespace vexel
