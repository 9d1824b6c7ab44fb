// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "engine/save_target.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace vexel
{

namespace
{

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int link_hops_max = 40;

// Opens the folder name in folder for looking names up in it; a link is not
// followed but refused with ENOTDIR, as anything else that is no folder is.
int folder_open(int folder, const char* name)
{
    return ::openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A folder where anyone may add a name but only its owner or the name's may take it
// away again, such as /tmp: a name there may have been put there by another user.
bool shared_folder(const struct stat& folder)
{
    return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

// Puts the names of path, first to last, in front of names. A path that ends in "/"
// names a folder, and gets "." as its last name so that the walk sees one.
void names_push_front(std::deque<std::string>& names, const std::string& path)
{
    std::vector<std::string> split;
    std::size_t begin = 0;
    while (begin < path.size()) {
        const auto end = std::min(path.find('/', begin), path.size());
        if (end > begin)
            split.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    if (!path.empty() && path.back() == '/')
        split.emplace_back(".");
    names.insert(names.begin(), split.begin(), split.end());
}

// Follows the link name in folder, whose own status is link: refused in a shared
// folder when it belongs to another user; otherwise the names it holds come next,
// from the root for an absolute link and from folder for a relative one. ".." is
// left for the kernel to find from the folder the walk is really in, also behind a
// linked folder.
std::optional<file_error> link_follow(descriptor& folder, const std::string& name,
                                      const struct stat& link, std::deque<std::string>& names,
                                      int& hops)
{
    if (++hops > link_hops_max)
        return os_error(file_problem::cannot_reach, ELOOP);
    if (!entry_trusted(folder.get(), link))
        return shared_folder_refusal();
    std::vector<char> buffer(PATH_MAX);
    const ssize_t size = ::readlinkat(folder.get(), name.c_str(), buffer.data(), buffer.size());
    if (size < 0)
        return os_error(file_problem::cannot_reach, errno);
    if (static_cast<std::size_t>(size) >= buffer.size())
        return os_error(file_problem::cannot_reach, ENAMETOOLONG);
    const std::string named(buffer.data(), static_cast<std::size_t>(size));
    if (named.front() == '/') {
        folder = descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder)
            return os_error(file_problem::cannot_reach, errno);
    }
    names_push_front(names, named);
    return std::nullopt;
}

} // namespace

bool entry_trusted(int folder, const struct stat& entry)
{
    struct stat status = {};
    if (::fstat(folder, &status) != 0)
        return false;
    return !shared_folder(status) || entry.st_uid == ::geteuid() || entry.st_uid == status.st_uid;
}

file_error shared_folder_refusal()
{
    return file_error{file_problem::shared_folder_refused};
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one list of cases in order
std::optional<file_error> save_target_find(const std::filesystem::path& path, save_target& found)
{
    const std::string& text = path.native();
    if (text.empty())
        return os_error(file_problem::cannot_reach, ENOENT);
    std::deque<std::string> names;
    names_push_front(names, text);
    descriptor folder(::open(text.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return os_error(file_problem::cannot_reach, errno);
    int hops = 0;
    while (!names.empty()) {
        const std::string name = std::move(names.front());
        names.pop_front();
        struct stat status = {};
        if (names.empty()) {
            // The file itself: a link, or whatever the save will find there.
            if (::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT)
                    return os_error(file_problem::cannot_reach, errno);
                found = save_target{std::move(folder), name, std::nullopt};
                return std::nullopt;
            }
            if (!S_ISLNK(status.st_mode)) {
                found = save_target{std::move(folder), name, status};
                return std::nullopt;
            }
        } else {
            // A folder on the way, or a link to one.
            descriptor next(folder_open(folder.get(), name.c_str()));
            if (next) {
                folder = std::move(next);
                continue;
            }
            if (errno != ENOTDIR)
                return os_error(file_problem::cannot_reach, errno);
            if (::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                return os_error(file_problem::cannot_reach, errno);
            if (!S_ISLNK(status.st_mode))
                return os_error(file_problem::cannot_reach, ENOTDIR);
        }
        if (auto refused = link_follow(folder, name, status, names, hops))
            return refused;
    }
    return os_error(file_problem::cannot_reach, ENOENT); // a link names at least one name
}

} // namespace vexel
