// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/files/file_chooser.h"

// Answers a file dialog at once and counts how often each was asked for. Like a
// real dialog it may leave another folder current, as it does after the user
// browsed there.
class FakeFileChooser final : public FileChooser
{
  public:
    std::optional<QString> open(QWidget* owner) override;
    std::optional<QString> save(QWidget* owner) override;

    std::optional<QString> answer;
    QString browsed_to;
    int opens = 0;
    int saves = 0;

  private:
    std::optional<QString> pick() const;
};
