// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/file_replace.h"

#include "engine/save_target.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vexel
{

namespace
{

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
int create_temporary(int folder, file_calls& calls, std::string& temp)
{
    constexpr int attempts = 100;
    for (int i = 0; i < attempts; ++i) {
        temp = ".vexel-save-" + unique_suffix() + ".tmp";
        const int fd = calls.create(folder, temp.c_str());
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
void folder_sync(int folder)
{
    const descriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable)
        ::fsync(readable.get());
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

// Whether what made O_NOFOLLOW fail is a link that another user has put in a shared
// folder since the file was found: the save is refused for that reason, and the
// kernel's ELOOP, which speaks of too many links, would tell the user nothing.
bool link_swapped_in_refused(const save_target& target)
{
    struct stat status = {};
    return ::fstatat(target.folder.get(), target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode) && !entry_trusted(target.folder.get(), status);
}

// Opens an existing file for writing without changing a byte of it, so that the
// kernel itself decides whether this process may write it: permission bits, access
// lists, read-only mounts and immutable files alike. The target was found in its
// folder, so a refusal here concerns the file, not a folder on the way to it. What
// has come to stand under its name since is not followed if it is a link, does not
// block if it is a pipe, and is refused unless it is a regular file the save may
// write by the shared-folder rule, checked again on the very file now open.
std::optional<file_error> open_for_writing(const save_target& target, int& fd, file_kept& kept,
                                           nlink_t& links)
{
    fd = ::openat(target.folder.get(), target.name.c_str(),
                  O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP && link_swapped_in_refused(target))
            return shared_folder_refusal();
        const bool protected_file = error == EACCES || error == EPERM || error == EROFS;
        return os_error(protected_file ? file_problem::write_protected : file_problem::cannot_open,
                        error);
    }
    struct stat status = {};
    auto refused = ::fstat(fd, &status) == 0 ? regular_file_check(status)
                                             : os_error(file_problem::cannot_open, errno);
    if (!refused && !entry_trusted(target.folder.get(), status))
        refused = shared_folder_refusal();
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
replacement replace(const save_target& target, std::string_view bytes,
                    const std::optional<file_kept>& kept, file_calls& calls)
{
    const int folder = target.folder.get();
    std::string temp;
    const int fd = create_temporary(folder, calls, temp);
    if (fd < 0) {
        const int error = errno;
        return {os_error(file_problem::cannot_create, error), folder_refusal(error)};
    }

    const auto abandon = [&](int error, bool still_open) {
        if (still_open)
            calls.close(fd);
        ::unlinkat(folder, temp.c_str(), 0);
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
    if (calls.rename(folder, temp.c_str(), target.name.c_str()) != 0) {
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
std::optional<file_error> existing_file_save(const save_target& target, std::string_view bytes,
                                             file_calls& calls)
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
    save_target target;
    if (auto refused = save_target_find(path, target))
        return refused;
    if (!target.existing) {
        // A new file: where no replacement can be created, the file itself cannot be
        // either.
        return replace(target, bytes, std::nullopt, calls).error;
    }
    if (auto refused = regular_file_check(*target.existing))
        return refused;
    // Before the kernel has its say on writing it: another user's file in a shared
    // folder is that, whether or not its permissions would let the user write it.
    if (!entry_trusted(target.folder.get(), *target.existing))
        return shared_folder_refusal();
    return existing_file_save(target, bytes, calls);
}

} // namespace vexel
