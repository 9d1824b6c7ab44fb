// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "store/store_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vexel::store_file
{
namespace
{

// Builds the error from errno, so it must run straight after the failing call, before anything
// else can change errno.
std::error_code last_error()
{
    return {errno, std::generic_category()};
}

constexpr std::size_t header_size = 100;
// sizeof counts the closing NUL, so sniff compares 16 bytes, the full magic string that starts
// every SQLite database file.
constexpr char sqlite_magic[] = "SQLite format 3";
// Big-endian 32-bit fields of the header.
constexpr std::size_t user_version_offset = 60;
// Both offsets fall inside the 100-byte header that sniff reads: user_version sits at 60 and
// application_id at 68.
constexpr std::size_t application_id_offset = 68;
// Past this many taken names something else is wrong with the folder.
constexpr int aside_attempts_max = 1000;

// Reads the four bytes most significant first; for example, bytes 00 00 01 02 give 0x00000102,
// which is 258.
std::uint32_t big_endian_read(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Appends the suffix to the file name itself instead of adding a path component:
// "statistics.sqlite" with "-wal" gives "statistics.sqlite-wal", where operator/ would give
// "statistics.sqlite/-wal".
std::filesystem::path suffixed(const std::filesystem::path& path, const char* suffix)
{
    std::filesystem::path with = path;
    with += suffix;
    return with;
}

} // namespace

// Walks up with stat until a path exists, collecting the missing ones. For a/b/c where only a
// exists, missing is [a/b/c, a/b]; it is reversed and made in that order. Errors other than ENOENT
// end the walk at once.
std::error_code folder_make(const std::filesystem::path& folder)
{
    // From the deepest existing folder down, so that only the folders made here get
    // 0700 and an existing one keeps what its owner chose.
    std::vector<std::filesystem::path> missing;
    std::filesystem::path at = folder.empty() ? std::filesystem::path(".") : folder;
    struct stat status {
    };
    while (::stat(at.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return last_error();
        missing.push_back(at);
        const auto parent = at.parent_path();
        // A relative path runs out of parents (empty) and the root is its own parent, so either
        // one ends the walk.
        if (parent.empty() || parent == at)
            break;
        at = parent;
    }
    // status describes folder itself only when nothing was missing, so only then can it be checked
    // to be a directory.
    if (missing.empty() && !S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::not_a_directory);
    // Outermost first.
    std::reverse(missing.begin(), missing.end());
    for (const auto& folder : missing) {
        // EEXIST is accepted because another process may make the same folder between stat and
        // mkdir; that folder then keeps the mode its maker gave it.
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return last_error();
    }
    return {};
}

descriptor::~descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// The self-check keeps a self-move from closing the descriptor it would then take back.
descriptor& descriptor::operator=(descriptor&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

// Hands over the descriptor without closing it and leaves this one empty (-1), so the destructor
// closes nothing.
int descriptor::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool rename_new(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // RENAME_NOREPLACE makes the rename fail with EEXIST if the target already exists, rather than
    // replace it; callers read errno to tell this case from other failures.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

fresh_file::fresh_file(const std::filesystem::path& target, std::error_code& error)
{
    std::string name = target.string() + ".new-XXXXXX";
    // mkostemp replaces the XXXXXX with unique characters and creates the file exclusively. On
    // failure path_ stays empty and error carries errno.
    fd_ = descriptor(::mkostemp(name.data(), O_CLOEXEC));
    if (fd_)
        path_ = name;
    else
        error = last_error();
}

fresh_file::~fresh_file()
{
    // A temporary file that never reached its place is removed here, including when another
    // process placed its file first.
    if (fd_ && !placed_)
        ::unlink(path_.c_str());
}

bool fresh_file::put_in_place(const std::filesystem::path& target)
{
    placed_ = rename_new(path_, target);
    // EEXIST means another process put a file at target first; that counts as success, and this
    // process's temporary file is unlinked in the destructor.
    return placed_ || errno == EEXIST;
}

folder_lock::folder_lock(const std::filesystem::path& path, std::error_code& error)
{
    const auto folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    fd_ = descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int locked = -1;
    if (fd_) {
        // flock blocks until no other process holds the folder's lock and is retried when a signal
        // interrupts it. The lock lasts as long as fd_ stays open.
        do
            locked = ::flock(fd_.get(), LOCK_EX);
        while (locked != 0 && errno == EINTR);
    }
    // If the folder could not be opened, locked is still -1, and error reports open's errno.
    if (locked != 0)
        error = last_error();
}

std::optional<file_identity> identity_of(const std::filesystem::path& path)
{
    struct stat status {
    };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    // Device and inode together identify the file, so callers can tell whether a path still names
    // the file they saw before.
    return file_identity{status.st_dev, status.st_ino};
}

std::optional<sniffed> sniff(const std::filesystem::path& path)
{
    const descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {
    };
    if (!fd || ::fstat(fd.get(), &status) != 0)
        return std::nullopt;
    sniffed seen{{status.st_dev, status.st_ino}, std::nullopt, status.st_size == 0};
    std::array<unsigned char, header_size> bytes{};
    // A file shorter than 100 bytes or with a different magic keeps header empty. A zero-length
    // file also sets the empty flag, which marks a file not yet written rather than a foreign one.
    if (::pread(fd.get(), bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
        std::memcmp(bytes.data(), sqlite_magic, sizeof sqlite_magic) == 0)
        seen.header = sqlite_header{big_endian_read(&bytes[user_version_offset]),
                                    big_endian_read(&bytes[application_id_offset])};
    return seen;
}

std::optional<std::string> write_refusal(const std::filesystem::path& path)
{
    const auto folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    // SQLite makes its write-ahead log and shared-memory files in the folder.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        return last_error().message();
    // Also says whether the file system is read-only, which the permission bits do not;
    // the file is not opened, which would drop this process's locks on it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return last_error().message();
    return std::nullopt;
}

// For attempt 2 this gives "<name>.<stamp>-2.bad" in the same folder; the 15-character stamp fits
// in the 32-byte buffer.
std::filesystem::path aside_name(const std::filesystem::path& path, std::time_t when, int attempt)
{
    std::tm local{};
    ::localtime_r(&when, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
    std::string name = path.filename().string();
    name.append(".").append(stamp.data());
    if (attempt > 0)
        name.append("-").append(std::to_string(attempt));
    name.append(".bad");
    return path.parent_path() / name;
}

std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path, std::time_t when,
                                                std::error_code& error)
{
    error.clear();
    std::optional<std::filesystem::path> moved;
    // Tries numbered names in turn: EEXIST moves on to the next, and any other error stops at
    // once.
    for (int attempt = 0; !moved && attempt < aside_attempts_max; ++attempt) {
        const auto to = aside_name(path, when, attempt);
        if (rename_new(path, to))
            moved = to;
        else if (errno != EEXIST) {
            error = last_error();
            return std::nullopt;
        }
    }
    if (!moved) {
        error = std::make_error_code(std::errc::file_exists);
        return std::nullopt;
    }
    // Side files that do not exist (ENOENT) are skipped. If one cannot be moved, the main file
    // stays under its aside name.
    for (const char* suffix : side_suffixes) {
        if (!rename_new(suffixed(path, suffix), suffixed(*moved, suffix)) && errno != ENOENT) {
            // Left beside a fresh database, it would be read as that one's.
            error = last_error();
            return std::nullopt;
        }
    }
    return moved;
}

std::optional<std::filesystem::path> orphans_move_aside(const std::filesystem::path& path,
                                                        std::time_t when, std::error_code& error)
{
    error.clear();
    std::vector<const char*> found;
    for (const char* suffix : side_suffixes) {
        if (std::filesystem::exists(suffixed(path, suffix), error))
            found.push_back(suffix);
        if (error)
            return std::nullopt;
    }
    if (found.empty())
        return std::nullopt;
    for (int attempt = 0; attempt < aside_attempts_max; ++attempt) {
        const auto aside = aside_name(path, when, attempt);
        // A name counts as free only if neither the aside nor any of its suffixed names exists, so
        // the side files moved here never join an earlier group.
        const bool taken =
            std::filesystem::exists(aside, error) ||
            std::any_of(std::begin(side_suffixes), std::end(side_suffixes),
                        [&](const char* suffix) {
                            return std::filesystem::exists(suffixed(aside, suffix), error);
                        });
        if (error)
            return std::nullopt;
        if (taken)
            continue;
        for (const char* suffix : found) {
            if (!rename_new(suffixed(path, suffix), suffixed(aside, suffix)) && errno != ENOENT) {
                error = last_error();
                return std::nullopt;
            }
        }
        // No main file exists at aside, so the path of the first side file moved stands for the
        // group.
        return suffixed(aside, found.front());
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

} // namespace vexel::store_file
