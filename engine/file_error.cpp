// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "file_error.h"

#include <cerrno>
#include <system_error>

namespace vexel
{

file_error os_error(file_problem problem, int error)
{
    return file_error{problem, 0, 0, std::generic_category().message(error)};
}

std::optional<file_error> regular_file_check(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return os_error(file_problem::cannot_open, EISDIR);
    if (!S_ISREG(status.st_mode))
        return file_error{file_problem::cannot_open, 0, 0, "not a regular file"};
    return std::nullopt;
}

} // namespace vexel
