// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/support/unprivileged_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The child uses these codes for its own failures, so body must return less than 126; the parent
// maps both to -1.
constexpr int cannot_drop = 126;
constexpr int cannot_enter = 127;

bool privileges_drop()
{
    // Groups, then gid, then uid, because once setresuid gives up root the process can no longer
    // change its groups or gid. The chain stops at the first failing step.
    return ::setgroups(0, nullptr) == 0 &&
           ::setresgid(unprivileged_gid, unprivileged_gid, unprivileged_gid) == 0 &&
           ::setresuid(unprivileged_uid, unprivileged_uid, unprivileged_uid) == 0;
}

} // namespace

bool privileged()
{
    return ::geteuid() == 0;
}

int unprivileged_run(const std::filesystem::path& folder, const std::function<int()>& body)
{
    // The folder is opened before fork, with the caller's rights, so the child can still fchdir
    // into it after dropping privileges.
    const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        if (privileged() && !privileges_drop())
            ::_exit(cannot_drop);
        if (::fchdir(folder_fd) != 0)
            ::_exit(cannot_enter);
        ::_exit(body());
    }
    ::close(folder_fd);
    int status = 0;
    // A failed fork, a failed wait or a child killed by a signal each give -1.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    const int code = WEXITSTATUS(status);
    return code == cannot_drop || code == cannot_enter ? -1 : code;
}
