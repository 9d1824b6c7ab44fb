// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

namespace vexel
{

// What went wrong with a file: the settings file's reader and writer and the file
// replacement under the writer all report it this way, and the windows turn it into
// the words the user reads.
enum class file_problem {
    cannot_open,       // the file itself: missing, a folder or not a regular file, no permission
    cannot_read,       // reading the open file failed
    cannot_reach,      // the path to a file to save: a folder or link on the way failed
    cannot_create,     // the new file beside the one to replace could not be made
    cannot_write,      // a write, the flush or the final rename failed; the old file is whole
    write_protected,   // an existing file this process may not write; it is left as it was
    may_be_incomplete, // writing a file in place failed after its old content was gone
    ends_early,        // the file ends before the 56th number
    not_a_number,      // a field that is not a plain decimal integer, or too long for 16 bits
    out_of_range,      // a value the program cannot represent, or a table that is all zero
    // A save refused in a shared folder (sticky and world-writable, as /tmp): a link on
    // the way belongs to neither the user nor the folder's owner, or the file itself
    // does. Nothing was written anywhere.
    shared_folder_refused,
};

// Why the system refused, where it was one of the common causes that the windows
// name in words of their own. other: any other cause, or no system call concerned
// (a problem of the file's content, or a refusal of the program's own).
enum class file_cause {
    other,
    not_found,             // ENOENT, ENOTDIR: the file, or a folder on the way to it, is not there
    is_folder,             // EISDIR: the name is a folder's
    no_permission,         // EACCES, EPERM
    read_only_file_system, // EROFS
    disk_full,             // ENOSPC, EDQUOT: no room left on the disk, or in the user's quota
    name_too_long,         // ENAMETOOLONG
    too_many_links,        // ELOOP: more links in a row than are followed, or a loop of them
};

// The cause that errno value error stands for.
file_cause file_cause_of(int error);

struct file_error {
    file_problem problem;
    int number = 0; // 1..56: which number failed; 0 when no number is concerned
    // The line that number stands on (CR, LF and CR LF each end one line); for a file
    // that ends early, the line the reader had reached. 0 when no number is concerned.
    int line = 0;
    // The system's own words, where a call failed for a cause that is other; empty
    // where the cause says it all.
    std::string detail = {};
    file_cause cause = file_cause::other;
};

// The problem, caused by errno value error: its cause, and the system's words for it
// where the cause is other.
file_error os_error(file_problem problem, int error);

// Only a regular file is read or written: a folder cannot hold the text, and a
// device or a pipe would be written to or read from instead of a file.
std::optional<file_error> regular_file_check(const struct stat& status);

} // namespace vexel
