// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "file_replace.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vexel
{

namespace
{

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int link_hops_max = 40;

// The file the user means: a link is followed, so that saving through it writes the
// file it names and the link stays a link, also when that file does not exist yet.
// Anything that cannot be looked at is left for the save's own checks to report.
std::optional<file_error> target_find(const std::filesystem::path& path,
                                      std::filesystem::path& target)
{
    if (path.empty())
        return os_error(file_problem::cannot_open, ENOENT);
    target = path;
    for (int hop = 0; hop < link_hops_max; ++hop) {
        if (!target.has_filename())
            return os_error(file_problem::cannot_open, EISDIR);
        struct stat status = {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return std::nullopt;
        std::error_code error;
        const auto named = std::filesystem::read_symlink(target, error);
        if (error)
            return os_error(file_problem::cannot_open, error.value());
        // A relative link is relative to its own folder. The path is never tidied up
        // by hand: "..", seen from behind a linked folder, is for the kernel to find.
        target = named.is_absolute() ? named : target.parent_path() / named;
    }
    return os_error(file_problem::cannot_open, ELOOP);
}

std::string unique_suffix()
{
    // Clock, process and a counter: unique enough that O_EXCL rarely has to retry.
    static std::uint64_t counter = 0;
    std::uint64_t x =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EB;
    x ^= x >> 31;
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 8; ++i, x /= alphabet.size())
        suffix += alphabet[x % alphabet.size()];
    return suffix;
}

// Creates a new file in folder that no one else uses; -1 with errno when it cannot.
int create_temporary(const std::filesystem::path& folder, file_calls& calls,
                     std::filesystem::path& temp)
{
    constexpr int attempts = 100;
    for (int i = 0; i < attempts; ++i) {
        temp = folder / (".vexel-save-" + unique_suffix() + ".tmp");
        const int fd = calls.create(temp.c_str());
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool write_all(file_calls& calls, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. The new content is complete either way, so a
// failure here is no reason to report the save as failed.
void folder_sync(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The refusals that say the folder lets no new name in or no name be replaced, as a
// folder without write permission or a shared sticky folder does; a full disk or a
// failing device is not among them.
bool folder_refusal(int error)
{
    return error == EACCES || error == EPERM;
}

// What an in-place write kept of an existing file and a replacement must be given.
struct file_kept {
    mode_t mode;
    uid_t owner;
    gid_t group;
};

// Opens an existing file for writing without changing a byte of it, so that the
// kernel itself decides whether this process may write it: permission bits, access
// lists, read-only mounts and immutable files alike. The target was found with stat,
// so a refusal here concerns the file, not a folder on the way to it.
std::optional<file_error> open_for_writing(const std::filesystem::path& target, int& fd,
                                           file_kept& kept, nlink_t& links)
{
    fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        const bool protected_file = error == EACCES || error == EPERM || error == EROFS;
        return os_error(protected_file ? file_problem::write_protected : file_problem::cannot_open,
                        error);
    }
    struct stat status = {};
    auto refused = ::fstat(fd, &status) == 0 ? regular_file_check(status)
                                             : os_error(file_problem::cannot_open, errno);
    if (refused) {
        ::close(fd);
        return refused;
    }
    kept = file_kept{status.st_mode & 07777, status.st_uid, status.st_gid};
    links = status.st_nlink;
    return std::nullopt;
}

// Gives the replacement the old file's owner and group. Only a privileged process
// may give a file away; an ordinary one may still keep the group when it belongs to
// it, and otherwise the file becomes its own, as a newly created one would.
bool owner_keep(file_calls& calls, int fd, const file_kept& kept)
{
    if (calls.fchown(fd, kept.owner, kept.group) == 0)
        return true;
    if (errno != EPERM)
        return false;
    return calls.fchown(fd, static_cast<uid_t>(-1), kept.group) == 0 || errno == EPERM;
}

struct replacement {
    std::optional<file_error> error;
    bool folder_refused = false; // the folder let no replacement in: see folder_refusal
};

// Writes all the bytes to a new file beside the target and renames it over the
// target, which is thus replaced whole or not at all. A failure removes the new file.
replacement replace(const std::filesystem::path& target, std::string_view bytes,
                    const std::optional<file_kept>& kept, file_calls& calls)
{
    const auto folder = target.has_parent_path() ? target.parent_path() : ".";
    std::filesystem::path temp;
    const int fd = create_temporary(folder, calls, temp);
    if (fd < 0) {
        const int error = errno;
        return {os_error(file_problem::cannot_open, error), folder_refusal(error)};
    }

    const auto abandon = [&](int error, bool still_open) {
        if (still_open)
            calls.close(fd);
        ::unlink(temp.c_str());
        return replacement{os_error(file_problem::cannot_write, error), false};
    };
    if (kept && !owner_keep(calls, fd, *kept))
        return abandon(errno, true);
    // After fchown, which clears the set-user and set-group bits.
    if (kept && calls.fchmod(fd, kept->mode) != 0)
        return abandon(errno, true);
    if (!write_all(calls, fd, bytes))
        return abandon(errno, true);
    if (calls.fsync(fd) != 0)
        return abandon(errno, true);
    if (calls.close(fd) != 0)
        return abandon(errno, false);
    if (calls.rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        auto abandoned = abandon(error, false);
        abandoned.folder_refused = folder_refusal(error);
        return abandoned;
    }
    folder_sync(folder);
    return {};
}

// Writes the bytes into the target itself and closes fd. The last resort where the
// folder lets no replacement in, and the only way to reach every name of a file with
// more than one hard link. Up to the truncation the old content is whole; after it, a
// failure may leave the file with only part of the new bytes, and says so.
std::optional<file_error> write_in_place(int fd, std::string_view bytes, file_calls& calls)
{
    if (calls.ftruncate(fd, 0) != 0) {
        const int error = errno;
        calls.close(fd);
        return os_error(file_problem::cannot_write, error);
    }
    if (!write_all(calls, fd, bytes) || calls.fsync(fd) != 0) {
        const int error = errno;
        calls.close(fd);
        return os_error(file_problem::may_be_incomplete, error);
    }
    if (calls.close(fd) != 0)
        return os_error(file_problem::may_be_incomplete, errno);
    return std::nullopt;
}

// Saves over an existing regular file: refused when this process may not write it,
// replaced whole where the folder allows it, written in place where it does not or
// where the file has other names.
std::optional<file_error> existing_file_save(const std::filesystem::path& target,
                                             std::string_view bytes, file_calls& calls)
{
    int fd = -1;
    file_kept kept{};
    nlink_t links = 0;
    if (auto refused = open_for_writing(target, fd, kept, links))
        return refused;
    if (links > 1)
        return write_in_place(fd, bytes, calls);
    // Closed during the rename: some network file systems keep a file that is still
    // open alive under another name after it has been replaced.
    ::close(fd);
    auto replaced = replace(target, bytes, kept, calls);
    if (!replaced.folder_refused)
        return replaced.error;
    if (auto refused = open_for_writing(target, fd, kept, links))
        return refused;
    return write_in_place(fd, bytes, calls);
}

} // namespace

std::optional<file_error> file_replace(const std::filesystem::path& path, std::string_view bytes)
{
    file_calls system;
    return file_replace(path, bytes, system);
}

std::optional<file_error> file_replace(const std::filesystem::path& path, std::string_view bytes,
                                       file_calls& calls)
{
    std::filesystem::path target;
    if (auto refused = target_find(path, target))
        return refused;
    struct stat status = {};
    if (::stat(target.c_str(), &status) == 0) {
        if (auto refused = regular_file_check(status))
            return refused;
        return existing_file_save(target, bytes, calls);
    }
    if (errno != ENOENT)
        return os_error(file_problem::cannot_open, errno);
    // A new file: where no replacement can be created, the file itself cannot be either.
    return replace(target, bytes, std::nullopt, calls).error;
}

} // namespace vexel
