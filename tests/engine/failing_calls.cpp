// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/engine/failing_calls.h"

#include <algorithm>
#include <cerrno>

// Reports failure as a system call does: errno gets the chosen error and the result is -1. Each
// override returns this in place of the real call, but only when it is the chosen call.
int failing_calls::fail()
{
    errno = error_;
    return -1;
}

int failing_calls::create(int folder, const char* name)
{
    return failing_ == call::create ? fail() : file_calls::create(folder, name);
}

int failing_calls::fchown(int fd, uid_t owner, gid_t group)
{
    return failing_ == call::fchown ? fail() : file_calls::fchown(fd, owner, group);
}

int failing_calls::fchmod(int fd, mode_t mode)
{
    return failing_ == call::fchmod ? fail() : file_calls::fchmod(fd, mode);
}

int failing_calls::ftruncate(int fd, off_t length)
{
    return failing_ == call::ftruncate ? fail() : file_calls::ftruncate(fd, length);
}

// Calls other than write pass straight through. A failing write lets bytes through until
// bytes_before_failure (20) have gone, then fails. For example, a 100-byte write is cut to
// min(100, 20 - 0) = 20 bytes and returns 20, and the next write fails.
ssize_t failing_calls::write(int fd, const void* data, std::size_t size)
{
    if (failing_ != call::write)
        return file_calls::write(fd, data, size);
    if (written_ >= bytes_before_failure)
        return fail();
    const auto part = std::min(size, bytes_before_failure - written_);
    const auto result = file_calls::write(fd, data, part);
    // Only bytes the real write took count towards the limit, so a short or failed real write
    // leaves room for later bytes.
    if (result > 0)
        written_ += static_cast<std::size_t>(result);
    return result;
}

int failing_calls::fsync(int fd)
{
    return failing_ == call::fsync ? fail() : file_calls::fsync(fd);
}

int failing_calls::close(int fd)
{
    // The descriptor is gone after a failing close, as after the system's own.
    const int result = file_calls::close(fd);
    // The real close's own result is dropped when close is the chosen call.
    return failing_ == call::close ? fail() : result;
}

int failing_calls::rename(int folder, const char* from, const char* to)
{
    return failing_ == call::rename ? fail() : file_calls::rename(folder, from, to);
}
