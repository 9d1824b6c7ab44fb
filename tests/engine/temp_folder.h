// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary directory, or under base, removed with
// everything in it when the test ends, also when a test took the write permission
// away from some folder in it.
class temp_folder
{
  public:
    temp_folder();
    explicit temp_folder(const std::filesystem::path& base);
    ~temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const
    {
        return path_ / name;
    }
    // Names of the entries in the folder, sorted; hidden ones included.
    std::vector<std::string> entries() const;

  private:
    std::filesystem::path path_;
};

std::string file_bytes(const std::filesystem::path& path);
void file_write(const std::filesystem::path& path, const std::string& bytes);
