// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_state.h"
#include "file_calls.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vexel
{

// A parameter file: 19 CRLF lines of comma-separated decimal integers, 56 numbers
// in all (dice count, interval, 30 face weights, 24 colour weights).
inline constexpr int parameter_count = 56;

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

// Writes the whole file beside the target first and renames it over the target, so a
// save that fails leaves an existing file exactly as it was.
// A symbolic link is followed: the file it names is replaced, or created when it does
// not exist yet, and the link stays. A target that exists must be a regular file this
// process may write (write_protected otherwise, and it is not touched); it keeps its
// permission bits, and its owner and group as far as the process may set them. Where
// the folder lets no new file in or no file be replaced, and for a file with more than
// one hard link, the file itself is written instead, the whole text prepared first:
// a failure there is may_be_incomplete. A new file gets 0666 less the umask.
std::optional<file_error> parameter_save(const std::filesystem::path& path, const dice_state& state,
                                         int interval_ms);
// The same, with the calls on the file being written made through calls.
std::optional<file_error> parameter_save(const std::filesystem::path& path, const dice_state& state,
                                         int interval_ms, file_calls& calls);

// All or nothing: on success stores n, the weights and the interval and rebuilds both
// cumulative tables; on any error state and interval_ms are left untouched. The caller
// re-lays the dice after a success.
//
// Accepted: n 1..3, an interval of 50..1000, weights 0..100 and no table whose weights
// are all 0 (reported at that table's last entry, its face 9 or colour 7). Reading
// stops after the 56th number and its terminator; whatever follows is never read.
std::optional<file_error> parameter_load(const std::filesystem::path& path, dice_state& state,
                                         int& interval_ms);

} // namespace vexel
