// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/file_error.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace vexel
{

file_cause file_cause_of(int error)
{
    // ENOTDIR counts as not_found because a path part that is not a folder means nothing can be
    // found under it; any other value, 0 included, falls to other.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return file_cause::not_found;
    case EISDIR:
        return file_cause::is_folder;
    case EACCES:
    case EPERM:
        return file_cause::no_permission;
    case EROFS:
        return file_cause::read_only_file_system;
    case ENOSPC:
    case EDQUOT:
        return file_cause::disk_full;
    case ENAMETOOLONG:
        return file_cause::name_too_long;
    case ELOOP:
        return file_cause::too_many_links;
    default:
        return file_cause::other;
    }
}

file_error os_error(file_problem problem, int error)
{
    const file_cause cause = file_cause_of(error);
    std::string detail;
    if (cause == file_cause::other)
        detail = std::generic_category().message(error);
    // number and line stay 0, since no number of the file's content is concerned.
    return file_error{problem, 0, 0, std::move(detail), cause};
}

std::optional<file_error> regular_file_check(const struct stat& status)
{
    // A folder goes through os_error as EISDIR to carry the is_folder cause; a device or pipe has
    // no errno, so it keeps cause other with a fixed detail.
    if (S_ISDIR(status.st_mode))
        return os_error(file_problem::cannot_open, EISDIR);
    if (!S_ISREG(status.st_mode))
        return file_error{file_problem::cannot_open, 0, 0, "not a regular file"};
    return std::nullopt;
}

} // namespace vexel
