// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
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
