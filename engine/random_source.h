// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>

namespace vexel
{

// Where the roll gets its uniform numbers. Tests hand in exact values; the program
// uses one clock_random for its whole run.
class random_source
{
  public:
    virtual ~random_source() = default;
    // A uniform single-precision value u with 0 <= u < 1.
    virtual float next() = 0;
};

class clock_random final : public random_source
{
  public:
    // Seeds from the high-resolution clock, so two programs started within the same
    // second still roll different sequences.
    clock_random();
    explicit clock_random(std::uint64_t seed);
    float next() override;

  private:
    std::mt19937 generator_;
};

// lo + floor(k * u) with k = hi - lo + 1, taking exactly one value from the source.
std::int16_t random_range(random_source& source, std::int16_t lo, std::int16_t hi);

} // namespace vexel
