// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/file_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexel
{

// Callers must close the descriptor returned here; create first, then write, fsync and close. An
// existing entry of any kind, even a dangling link, fails with EEXIST, which the temporary-name
// loop relies on to try another name.
int file_calls::create(int folder, const char* name)
{
    return ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

int file_calls::fchown(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group);
}

int file_calls::fchmod(int fd, mode_t mode)
{
    return ::fchmod(fd, mode);
}

int file_calls::ftruncate(int fd, off_t length)
{
    return ::ftruncate(fd, length);
}

ssize_t file_calls::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int file_calls::fsync(int fd)
{
    return ::fsync(fd);
}

int file_calls::close(int fd)
{
    return ::close(fd);
}

int file_calls::rename(int folder, const char* from, const char* to)
{
    // The same folder descriptor on both sides keeps the move within one folder, where the
    // replacement of to happens in a single step.
    return ::renameat(folder, from, folder, to);
}

} // namespace vexel
