// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/engine/temp_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <unistd.h>

temp_folder::temp_folder() : temp_folder(std::filesystem::temp_directory_path()) {}

temp_folder::temp_folder(const std::filesystem::path& base)
{
    std::random_device device;
    // The process id and a random number keep folders apart when tests run in parallel processes,
    // or when one process makes several folders.
    const auto name = "vexel-test-" + std::to_string(::getpid()) + "-" + std::to_string(device());
    // Made absolute so a relative base still names the same folder after the working directory
    // changes.
    path_ = std::filesystem::absolute(base / name);
    std::filesystem::create_directory(path_);
}

temp_folder::~temp_folder()
{
    // Without write permission on a folder, not even its owner may remove what is in it.
    using std::filesystem::perms;
    // Every call here takes this error code, so the destructor never throws and carries on past
    // each failure.
    std::error_code ignored;
    std::filesystem::permissions(path_, perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    // Each folder gets its permissions back before increment tries to enter it.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Symlinks are skipped because permissions follows them, and would otherwise change a
        // target outside the folder.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> temp_folder::entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string file_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void file_write(const std::filesystem::path& path, const std::string& bytes)
{
    // Truncating replaces any earlier, longer content entirely.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
