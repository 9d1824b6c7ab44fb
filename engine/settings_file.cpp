// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/settings_file.h"

#include "engine/file_replace.h"
#include "engine/settings_reader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vexel
{

namespace
{

// Where each number stands in the file: 1 is the dice count, 2 the interval, then the
// face weights face by face with the three dice side by side, then the colour weights.
constexpr int first_face_number = 3;
constexpr int first_color_number = first_face_number + dice_max * face_count;

// ---- writing

void append_line(std::string& text, std::initializer_list<int> values)
{
    bool first = true;
    for (const int value : values) {
        if (!first)
            text += ',';
        first = false;
        char digits[12];
        const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
        text.append(digits, result.ptr);
    }
    text += "\r\n";
}

std::string settings_file_text(const dice_settings& settings)
{
    std::string text;
    append_line(text, {settings.dice_count(), settings.interval_ms()});
    for (std::size_t f = 0; f < face_count; ++f)
        append_line(text, {settings.face_weights(1)[f], settings.face_weights(2)[f],
                           settings.face_weights(3)[f]});
    for (std::size_t c = 0; c < color_count; ++c)
        append_line(text, {settings.color_weights(1)[c], settings.color_weights(2)[c],
                           settings.color_weights(3)[c]});
    return text;
}

// ---- reading

std::optional<file_error> open_for_reading(const std::filesystem::path& path, std::FILE*& file)
{
    // Non-blocking, so that a named pipe cannot hang the program before it is refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return os_error(file_problem::cannot_open, errno);
    struct stat status = {};
    std::optional<file_error> refused;
    if (::fstat(fd, &status) != 0)
        refused = os_error(file_problem::cannot_open, errno);
    else
        refused = regular_file_check(status);
    if (!refused) {
        file = ::fdopen(fd, "rb");
        if (file)
            return std::nullopt;
        refused = os_error(file_problem::cannot_open, errno);
    }
    ::close(fd);
    return refused;
}

// The numbers of a file as read, before they make a settings value.
struct raw_settings {
    int dice_count = 0;
    int interval_ms = 0;
    std::array<face_table, dice_max> faces{};
    std::array<color_table, dice_max> colors{};
};

// Puts a weight into its table, entry after entry with the three dice side by side;
// false when it is the table's last entry and the whole table is 0.
template <std::size_t N>
bool weight_stage(std::array<std::array<std::int16_t, N>, dice_max>& tables, int offset,
                  std::int16_t value)
{
    const auto entry = static_cast<std::size_t>(offset / dice_max);
    auto& table = tables[static_cast<std::size_t>(offset % dice_max)];
    table[entry] = value;
    return entry + 1 < N || !weights_all_zero(table);
}

// Puts number k of the file into the staging record; false when the value, or the
// table it completes, is one the program cannot use. Checking each number as it comes
// is what lets a failure name the number and line at fault.
bool stage(int k, std::int16_t value, raw_settings& staged)
{
    if (k == 1) {
        staged.dice_count = value;
        return dice_count_in_range(value);
    }
    if (k == 2) {
        staged.interval_ms = value;
        return interval_in_range(value);
    }
    if (!weight_in_range(value))
        return false;
    if (k < first_color_number)
        return weight_stage(staged.faces, k - first_face_number, value);
    return weight_stage(staged.colors, k - first_color_number, value);
}

// Reads and checks all 56 numbers into the staging record, stopping at the first
// that fails.
std::optional<file_error> numbers_read(std::FILE* file, raw_settings& staged)
{
    settings_reader reader(file);
    for (int k = 1; k <= settings_file_value_count; ++k) {
        std::int16_t value = 0;
        if (const auto problem = reader.next(value)) {
            file_error error = *problem == file_problem::cannot_read
                                   ? os_error(*problem, reader.read_errno())
                                   : file_error{*problem};
            error.number = k;
            error.line = reader.line();
            return error;
        }
        if (!stage(k, value, staged))
            return file_error{file_problem::out_of_range, k, reader.line(), {}};
    }
    return std::nullopt;
}

} // namespace

std::optional<file_error> settings_file_save(const std::filesystem::path& path,
                                             const dice_settings& settings)
{
    // The whole text exists before any file is touched.
    return file_replace(path, settings_file_text(settings));
}

std::optional<file_error> settings_file_load(const std::filesystem::path& path,
                                             dice_settings& settings)
{
    std::FILE* file = nullptr;
    if (auto refused = open_for_reading(path, file))
        return refused;
    raw_settings staged;
    auto failed = numbers_read(file, staged);
    std::fclose(file);
    if (failed)
        return failed;
    // Every number has passed the check of its own limit, so the value is always made.
    settings =
        dice_settings::make(staged.dice_count, staged.interval_ms, staged.faces, staged.colors)
            .value();
    return std::nullopt;
}

} // namespace vexel
