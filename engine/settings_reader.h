// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/file_error.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace vexel
{

// Reads a settings file's numbers one at a time from an open stream.
//
// A field ends at a comma or a line end (CR, LF or CR LF each count as one), or at the
// end of the file; blanks and line ends before a number are skipped, and nothing
// checks which line a number stands on. A number is an optional minus sign and one to
// five digits that fit a signed 16-bit value. Anything else in a field - a fraction,
// a letter, a plus sign, a blank inside or after the number, an empty field - is not
// a number. Digits are counted, never stored, so an endless run of them costs five
// reads, and the reader never looks further than the end of the number it was
// asked for.
class settings_reader
{
  public:
    explicit settings_reader(std::FILE* file) : file_(file) {}

    // The next number, or the problem that stopped it: ends_early, not_a_number, or
    // cannot_read when the system failed to read (read_errno() then says why).
    std::optional<file_problem> next(std::int16_t& value);

    // The line the last number stood on, or where the last problem was found.
    int line() const { return number_line_; }
    int read_errno() const { return read_errno_; }

  private:
    int get();
    file_problem end_of_input() const;

    std::FILE* file_;
    int line_ = 1; // the line of the next byte to read
    int number_line_ = 1;
    bool after_cr_ = false;
    int read_errno_ = 0;
};

} // namespace vexel
