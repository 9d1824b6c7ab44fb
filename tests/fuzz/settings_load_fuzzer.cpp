// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to settings_file_load as the content of a file and checks, on
// every input, that the load is all or nothing: either it succeeds and leaves settings
// the rest of the program can rely on, or it fails and leaves them exactly as they were.
#include "engine/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace
{

// Valid, and unlike anything a file would bring by chance.
vexel::dice_settings settings_before()
{
    std::array<vexel::face_table, vexel::dice_max> faces{};
    std::array<vexel::color_table, vexel::dice_max> colors{};
    for (std::size_t d = 0; d < vexel::dice_max; ++d) {
        for (std::size_t f = 0; f < vexel::face_count; ++f)
            faces[d][f] = static_cast<std::int16_t>((d * 31 + f * 7 + 1) % 101);
        for (std::size_t c = 0; c < vexel::color_count; ++c)
            colors[d][c] = static_cast<std::int16_t>((d * 13 + c * 29 + 3) % 101);
    }
    return vexel::dice_settings::make(2, 300, faces, colors).value();
}

void violated(const char* property)
{
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
}

template <std::size_t N> bool sums_match(const vexel::weighted_table<N>& table)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        sum += static_cast<std::uint32_t>(table.weights[i]);
        if (table.cumulative[i] != sum)
            return false;
    }
    return true;
}

// Every limit the rest of the program relies on (dice_settings.h): a dice count it can
// lay out and roll, an interval the timer takes, weights the settings dialog can show,
// no table without any weight, whose total the roll could not draw from, and running
// totals that match the weights.
bool settings_usable(const vexel::dice_settings& settings)
{
    if (!vexel::dice_count_in_range(settings.dice_count()) ||
        !vexel::interval_in_range(settings.interval_ms()))
        return false;
    for (int d = 1; d <= vexel::dice_max; ++d)
        if (!vexel::weights_usable(settings.face_weights(d)) ||
            !vexel::weights_usable(settings.color_weights(d)) || !sums_match(settings.faces(d)) ||
            !sums_match(settings.colors(d)))
            return false;
    return true;
}

int line_count(const std::uint8_t* data, std::size_t size)
{
    int lines = 1;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == '\r' || (data[i] == '\n' && (i == 0 || data[i - 1] != '\r')))
            ++lines;
    return lines;
}

// The input lives in memory but is opened by path, as the program opens a file.
std::string input_file(const std::uint8_t* data, std::size_t size)
{
    static const int fd = ::memfd_create("settings-file", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0)
        violated("no memory file for the input");
    for (std::size_t done = 0; done < size;) {
        const auto written = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (written <= 0)
            violated("cannot write the input");
        done += static_cast<std::size_t>(written);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = input_file(data, size);
    static const auto before = settings_before();
    auto settings = before;
    const auto error = vexel::settings_file_load(path, settings);

    if (error) {
        if (!(settings == before))
            violated("a failed load changed the settings");
        using enum vexel::file_problem;
        if (error->problem == cannot_write || error->problem == write_protected ||
            error->problem == may_be_incomplete || error->problem == shared_folder_refused)
            violated("a load reported a write problem");
        if (error->problem != vexel::file_problem::cannot_open &&
            (error->number < 1 || error->number > vexel::settings_file_value_count ||
             error->line < 1 || error->line > line_count(data, size)))
            violated("the error names a number or line the file does not have");
        return 0;
    }
    if (!settings_usable(settings))
        violated("a load accepted settings the program cannot use");
    return 0;
}
