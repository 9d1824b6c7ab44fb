// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The roll runs on every tick and loading runs on a click; both should cost next to
// nothing beside what they cannot avoid: the random values and the file system.
#include "bench/engine/ratio_reporter.h"
#include "engine/dice_roll.h"
#include "engine/random_source.h"
#include "engine/settings_file.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace
{

// The machine is shared, so each figure is the fastest of several runs: the one that
// shows what the code costs rather than what the neighbours cost.
double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

void repeated(benchmark::internal::Benchmark* bench)
{
    bench->Repetitions(10)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
}

// One tick of three dice: six draws and six table scans, through the random source's
// interface as the window rolls.
void dice_roll_three(benchmark::State& bench)
{
    const vexel::dice_settings settings;
    vexel::seeded_random seeded = vexel::seeded_random::from_clock();
    vexel::random_source& source = seeded;
    for (auto _ : bench)
        benchmark::DoNotOptimize(vexel::dice_roll(settings, source));
}
BENCHMARK(dice_roll_three)->Apply(repeated);

// What a tick of three dice cannot do without: six values from the same source.
void raw_draws_six(benchmark::State& bench)
{
    vexel::seeded_random source = vexel::seeded_random::from_clock();
    vexel::random_source& random = source;
    for (auto _ : bench)
        for (int i = 0; i < 6; ++i)
            benchmark::DoNotOptimize(random.next());
}
BENCHMARK(raw_draws_six)->Apply(repeated);

void settings_file_load_valid(benchmark::State& bench)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("vexel-bench-" + std::to_string(::getpid()) + ".pmr");
    if (vexel::settings_file_save(path, vexel::dice_settings{})) {
        bench.SkipWithError("cannot write the file to load");
        return;
    }
    vexel::dice_settings settings;
    for (auto _ : bench)
        if (vexel::settings_file_load(path, settings))
            bench.SkipWithError("the file did not load");
    std::filesystem::remove(path);
}
BENCHMARK(settings_file_load_valid)->Apply(repeated);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A benchmark that did not run leaves no time, and no ratio is made of that.
    const double roll = reporter.nanoseconds("dice_roll_three");
    const double raw = reporter.nanoseconds("raw_draws_six");
    const double load = reporter.nanoseconds("settings_file_load_valid");
    int status = 0;
    if (roll > 0 && raw > 0) {
        constexpr double goal = GOAL_ROLL_DRAWS;
        std::printf("\ndice_roll of three dice / six raw draws (fastest of 10): %.2fx "
                    "(goal <= %.2fx) %s\n",
                    roll / raw, goal, roll / raw <= goal ? "met" : "NOT MET");
        status = roll / raw <= goal ? 0 : 1;
    } else {
        std::printf("\nnot measured: dice_roll of three dice / six raw draws: %s gave no time\n",
                    roll > 0 ? "raw_draws_six" : "dice_roll_three");
        status = 1;
    }
    if (load > 0) {
        std::printf("settings_file_load of a valid file: %.1f us\n", load / 1000.0);
    } else {
        std::printf(
            "not measured: settings_file_load of a valid file: settings_file_load_valid gave no "
            "time\n");
        status = 1;
    }
    return status;
}
