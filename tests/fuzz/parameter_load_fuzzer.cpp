// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to parameter_load as the content of a file and checks, on
// every input, that the load is all or nothing: either it succeeds and leaves a state
// the rest of the program can rely on, or it fails and leaves state and interval
// exactly as they were.
#include "parameter_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace
{

constexpr int interval_before = 300;

// Valid, and unlike anything a file would bring by chance.
vexel::dice_state state_before()
{
    vexel::dice_state state;
    vexel::palette_fill(state, 0xC0C0C0);
    state.dice_count = 2;
    for (std::size_t d = 0; d < vexel::dice_max; ++d) {
        for (std::size_t f = 0; f < vexel::face_count; ++f)
            state.face_weights[d][f] = static_cast<std::int16_t>((d * 31 + f * 7 + 1) % 101);
        for (std::size_t c = 0; c < vexel::color_count; ++c)
            state.color_weights[d][c] = static_cast<std::int16_t>((d * 13 + c * 29 + 3) % 101);
    }
    vexel::face_cumulative_make(state);
    vexel::color_cumulative_make(state);
    return state;
}

void violated(const char* property)
{
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
}

template <std::size_t N>
bool sums_match(const std::array<std::int16_t, N>& weights, const std::array<std::int16_t, N>& cum)
{
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        sum += weights[i];
        if (cum[i] != sum)
            return false;
    }
    return true;
}

// Every limit the rest of the program relies on (dice_state.h): a dice count it can
// lay out and roll, weights the settings dialog can show, and no table without any
// weight, whose total the roll could not draw from.
template <std::size_t N> bool table_usable(const std::array<std::int16_t, N>& weights)
{
    return std::all_of(weights.begin(), weights.end(),
                       [](std::int16_t w) { return vexel::weight_in_range(w); }) &&
           !vexel::weights_all_zero(weights);
}

bool state_usable(const vexel::dice_state& state)
{
    if (!vexel::dice_count_in_range(state.dice_count))
        return false;
    for (std::size_t d = 0; d < vexel::dice_max; ++d)
        if (!table_usable(state.face_weights[d]) || !table_usable(state.color_weights[d]))
            return false;
    return true;
}

bool tables_match(const vexel::dice_state& state)
{
    for (std::size_t d = 0; d < vexel::dice_max; ++d)
        if (!sums_match(state.face_weights[d], state.face_cumulative[d]) ||
            !sums_match(state.color_weights[d], state.color_cumulative[d]))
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
    static const int fd = ::memfd_create("parameter-file", MFD_CLOEXEC);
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
    static const auto before = state_before();
    auto state = before;
    int interval = interval_before;
    const auto error = vexel::parameter_load(path, state, interval);

    if (error) {
        if (!(state == before) || interval != interval_before)
            violated("a failed load changed the state or the interval");
        using enum vexel::file_problem;
        if (error->problem == cannot_write || error->problem == write_protected ||
            error->problem == may_be_incomplete || error->problem == shared_folder_refused)
            violated("a load reported a write problem");
        if (error->problem != vexel::file_problem::cannot_open &&
            (error->number < 1 || error->number > vexel::parameter_count || error->line < 1 ||
             error->line > line_count(data, size)))
            violated("the error names a number or line the file does not have");
        return 0;
    }
    if (!state_usable(state))
        violated("a load accepted a dice count, weight or table the program cannot use");
    if (!vexel::interval_in_range(interval))
        violated("a load accepted an interval outside 50..1000");
    if (!tables_match(state))
        violated("the cumulative tables do not match the loaded weights");
    if (state.palette != before.palette)
        violated("a load changed the palette");
    return 0;
}
