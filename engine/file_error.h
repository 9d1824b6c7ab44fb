// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

namespace vexel
{

// What went wrong with a file: the parameter file's reader and writer and the file
// replacement under the writer all report it this way, and the windows turn it into
// the words the user reads.
enum class file_problem {
    cannot_open,       // missing, a folder or not a regular file, no permission, a failed read
    cannot_write,      // a write, the flush or the final rename failed; the old file is whole
    write_protected,   // an existing file this process may not write; it is left as it was
    may_be_incomplete, // writing a file in place failed after its old content was gone
    ends_early,        // the file ends before the 56th number
    not_a_number,      // a field that is not a plain decimal integer, or too long for 16 bits
    out_of_range,      // a value the program cannot represent, or a table that is all zero
};

struct file_error {
    file_problem problem;
    int number = 0; // 1..56: which number failed; 0 when no number is concerned
    // The line that number stands on (CR, LF and CR LF each end one line); for a file
    // that ends early, the line the reader had reached. 0 when no number is concerned.
    int line = 0;
    std::string detail; // the system's own words, for the cannot_* problems
};

// The problem, with the system's words for errno value error.
file_error os_error(file_problem problem, int error);

// Only a regular file is read or written: a folder cannot hold the text, and a
// device or a pipe would be written to or read from instead of a file.
std::optional<file_error> regular_file_check(const struct stat& status);

} // namespace vexel
