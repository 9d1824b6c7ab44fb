// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace vexel
{

// Where the roll gets its uniform numbers: 64 random bits a call. Tests hand in exact
// values; the program rolls with one seeded_random for its whole run.
class random_source
{
  public:
    virtual ~random_source() = default;
    virtual std::uint64_t next() = 0;

  protected:
    // Copied and moved only as the whole source it is part of, never sliced off one.
    random_source() = default;
    random_source(const random_source&) = default;
    random_source& operator=(const random_source&) = default;
    random_source(random_source&&) = default;
    random_source& operator=(random_source&&) = default;
};

// xoshiro256** seeded through splitmix64: the sequence is fixed by the seed alone,
// so a seeded run gives the same rolls on every machine, compiler and build type,
// which no standard-library engine-and-distribution pair promises.
// clazy:excludeall=copyable-polymorphic (seeded_random is final: nothing can slice it)
class seeded_random final : public random_source
{
  public:
    explicit seeded_random(std::uint64_t seed);
    // Seeds from the high-resolution clock, so two programs started within the same
    // second still roll differently.
    static seeded_random from_clock();
    // The seed from_clock() would take now, for a run that names its seed.
    static std::uint64_t clock_seed();
    std::uint64_t next() override { return step(); }
    // The generator itself, for loops that know their source and skip the virtual call.
    std::uint64_t step()
    {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

  private:
    static constexpr std::uint64_t rotl(std::uint64_t x, int k)
    {
        return (x << k) | (x >> (64 - k));
    }
    std::uint64_t state_[4]{};
};

// The low products that uniform_below draws again: the 2^64 mod bound of them that
// would give the lower results one chance too many. bound is at least 1.
constexpr std::uint64_t uniform_threshold(std::uint64_t bound)
{
    return (0 - bound) % bound;
}

// A whole number below bound (at least 1), each with probability exactly 1/bound:
// the multiply-and-shift of the 64 bits, with the few values that would favour the
// lower results drawn again. Takes one value from the source, rarely more.
template <class Source> std::uint64_t uniform_below(Source& source, std::uint64_t bound)
{
    unsigned __int128 product = static_cast<unsigned __int128>(source.next()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        const std::uint64_t threshold = uniform_threshold(bound);
        while (low < threshold) {
            product = static_cast<unsigned __int128>(source.next()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

// The same draw, with uniform_threshold(bound) worked out once for a bound drawn below
// over and over: one compare a draw. The division that the draw above keeps ready for
// its rare redraw took registers that a loop drawing from six tables needs.
template <class Source>
std::uint64_t uniform_below(Source& source, std::uint64_t bound, std::uint64_t threshold)
{
    for (;;) {
        const unsigned __int128 product = static_cast<unsigned __int128>(source.next()) * bound;
        if (static_cast<std::uint64_t>(product) >= threshold) [[likely]]
            return static_cast<std::uint64_t>(product >> 64);
    }
}

} // namespace vexel
