// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/settings_reader.h"

#include <cerrno>
#include <limits>

namespace vexel
{

namespace
{

// A sixth digit is refused before it is added, so magnitude never overflows; a five-digit 32768
// passes here and fails the 16-bit check below.
constexpr int max_digits = 5; // enough for any signed 16-bit value

bool is_blank(int c)
{
    return c == ' ' || c == '\t';
}
bool is_line_end(int c)
{
    return c == '\r' || c == '\n';
}
bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int settings_reader::get()
{
    // Cleared first so that a failed getc leaves its own errno; EIO is taken when the stream errs
    // without one.
    errno = 0;
    const int c = std::getc(file_);
    if (c == EOF) {
        if (std::ferror(file_))
            read_errno_ = errno != 0 ? errno : EIO;
        return c;
    }
    // CR LF is one line end: the LF right after a CR does not count again.
    if (c == '\r' || (c == '\n' && !after_cr_))
        ++line_;
    // Set on every byte, so "\r\r\n" counts two line ends: each CR counts, the LF after the second
    // does not.
    after_cr_ = c == '\r';
    return c;
}

file_problem settings_reader::end_of_input() const
{
    return read_errno_ != 0 ? file_problem::cannot_read : file_problem::ends_early;
}

std::optional<file_problem> settings_reader::next(std::int16_t& value)
{
    int c = get();
    while (is_blank(c) || is_line_end(c))
        c = get();
    // Taken after the skip, so a failure reports the line where the number starts, or the line
    // reached at the end.
    number_line_ = line_;
    if (c == EOF)
        return end_of_input();

    const bool negative = c == '-';
    if (negative)
        c = get();
    int digits = 0;
    int magnitude = 0;
    for (; is_digit(c); c = get()) {
        if (++digits > max_digits)
            return file_problem::not_a_number;
        magnitude = magnitude * 10 + (c - '0');
    }
    if (digits == 0)
        return file_problem::not_a_number;
    if (c == EOF && read_errno_ != 0)
        return file_problem::cannot_read;
    // The terminator is consumed here, so "1,,2" gives 1 and then not_a_number for the empty
    // second field.
    if (c != ',' && !is_line_end(c) && c != EOF)
        return file_problem::not_a_number;

    const int number = negative ? -magnitude : magnitude;
    if (number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max())
        return file_problem::not_a_number;
    value = static_cast<std::int16_t>(number);
    return std::nullopt;
}

} // namespace vexel
