// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The engine alone rolling the standard settings, with nothing kept and nothing
// written: the floor under `vexel --rolls N --format summary`, which rolls the same
// dice and only adds counting, the process and the statistics.
//   bench_raw_draws ROLLS
#include "dice_roll.h"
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
    const vexel::dice_settings settings;
    vexel::seeded_random random(1);
    // Summed and printed, so the compiler cannot drop the draws it would otherwise see
    // are never used.
    unsigned long long sum = 0;
    for (unsigned long long i = 0; i < rolls; ++i) {
        const vexel::roll rolled = vexel::dice_roll(settings, random);
        for (const vexel::die_face& face : rolled.dice)
            sum += face.digit + face.color;
    }
    std::printf("%llu rolls, checksum %llu\n", rolls, sum);
    return 0;
}
