// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The bare engine: the raw 64-bit numbers that ROLLS rolls of three dice take from
// the generator, two a die, with nothing drawn from them, kept or written. The floor
// under `vexel --rolls N --format summary`, which adds the weighted draws, counting,
// the process and the statistics.
//   bench_raw_draws ROLLS
#include "dice_settings.h"
#include "random_source.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: bench_raw_draws ROLLS\n", stderr);
        return 2;
    }
    const unsigned long long rolls = std::strtoull(argv[1], nullptr, 10);
    vexel::seeded_random random(1);
    // The generator alone, two numbers for each die of three: what rolling the dice
    // cannot do without. Summed and printed, so the compiler cannot drop them.
    unsigned long long sum = 0;
    for (unsigned long long i = 0; i < rolls * 2 * vexel::dice_max; ++i)
        sum += random.step();
    std::printf("%llu rolls, checksum %llu\n", rolls, sum);
    return 0;
}
