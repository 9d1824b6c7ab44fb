// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

// How the main window asks the user for a settings file. The program uses the
// platform's file dialogs; tests hand in a chooser that answers at once.
class FileChooser
{
  public:
    FileChooser() = default;
    virtual ~FileChooser();
    FileChooser(const FileChooser&) = delete;
    FileChooser& operator=(const FileChooser&) = delete;
    // The chosen path, or nullopt when the user cancelled.
    virtual std::optional<QString> open(QWidget* owner) = 0;
    virtual std::optional<QString> save(QWidget* owner) = 0;
};

// The file dialogs' filter for settings files: its description, then the pattern in
// brackets.
QString settings_file_filter();

// A chosen path as the engine's file calls take it, in the file system's encoding.
std::filesystem::path native_path(const QString& path);
