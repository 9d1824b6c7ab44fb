// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The floors under `vexel --rolls N`, each without the process, the counting, the
// statistics or any output:
//   bench_raw_draws ROLLS          the raw 64-bit numbers that ROLLS rolls of three
//                                  dice take from the generator, two a die, with
//                                  nothing drawn from them: the floor under
//                                  `--format summary`
//   bench_raw_draws --dice ROLLS   the dice themselves, drawn from the standard
//                                  settings and seed 1 as `vexel --rolls ROLLS --seed 1`
//                                  draws them for its CSV lines, through the same
//                                  dice_roll_each: the CSV run less its formatting
// Prints a checksum of what it drew, so the compiler cannot drop the work, and the
// number of draws, so the caller sees that it did it.
#include "engine/dice_roll.h"
#include "engine/dice_settings.h"
#include "engine/random_source.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

std::uint64_t numbers_raw(std::uint64_t rolls, std::uint64_t& draws)
{
    vexel::seeded_random random(1);
    std::uint64_t sum = 0;
    draws = rolls * 2 * vexel::dice_max;
    for (std::uint64_t i = 0; i < draws; ++i)
        sum += random.step();
    return sum;
}

std::uint64_t dice_draw(std::uint64_t rolls, std::uint64_t& draws)
{
    const vexel::dice_settings settings;
    vexel::seeded_random random(1);
    std::uint64_t sum = 0;
    std::uint64_t faces = 0;
    // Counted down, as the program's own loop counts its stretches of rolls.
    for (std::uint64_t left = rolls; left > 0; --left)
        vexel::dice_roll_each(settings, random, [&](int, vexel::die_face face) {
            sum += face.digit * vexel::color_count + face.color;
            ++faces;
        });
    draws = faces * 2;
    return sum;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool dice = argc == 3 && std::strcmp(argv[1], "--dice") == 0;
    if (argc != 2 && !dice) {
        std::fputs("usage: bench_raw_draws [--dice] ROLLS\n", stderr);
        return 2;
    }
    char* end = nullptr;
    const char* text = argv[argc - 1];
    const unsigned long long rolls = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || rolls == 0) {
        std::fprintf(stderr, "bench_raw_draws: not a number of rolls: %s\n", text);
        return 2;
    }
    std::uint64_t draws = 0;
    const std::uint64_t sum = dice ? dice_draw(rolls, draws) : numbers_raw(rolls, draws);
    std::printf("%llu rolls, %llu %s, checksum %llu\n", rolls,
                static_cast<unsigned long long>(draws), dice ? "weighted draws" : "raw numbers",
                static_cast<unsigned long long>(sum));
    return 0;
}
