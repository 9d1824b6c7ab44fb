// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <sys/types.h>

namespace vexel
{

// The system calls a save makes on the file it writes - the temporary file beside the
// target, or the target itself when it is written in place - one virtual each. The
// program uses them as they are; a test overrides one to fail at a chosen point and
// then checks what the save left behind. Each returns what the POSIX call returns and
// leaves errno set on failure. Names are names inside folder, a descriptor of the
// folder that the save holds open from the moment it has found it.
class file_calls
{
  public:
    file_calls() = default;
    virtual ~file_calls() = default;
    file_calls(const file_calls&) = delete;
    file_calls& operator=(const file_calls&) = delete;
    // Creates name exclusively (it must not exist yet) for writing, with mode 0666
    // less the umask, as any new file would get.
    virtual int create(int folder, const char* name);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int fchmod(int fd, mode_t mode);
    virtual int ftruncate(int fd, off_t length);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    // Releases fd whatever it returns, as the system's close does.
    virtual int close(int fd);
    // Renames from to to, both in folder, replacing what to named.
    virtual int rename(int folder, const char* from, const char* to);
};

} // namespace vexel
