// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/files/file_chooser.h"

#include <QFileDialog>

// The platform's open and save dialogs, modal over their owner, offering one filter
// and opening in the folder last used (recent_folder.h). Nothing else is set: no
// title of our own and no default suffix, so a name typed without an extension is
// used as it was typed.
class DialogFileChooser final : public FileChooser
{
  public:
    // filter: one name filter in QFileDialog's form, e.g. "(*.pmr)", which the dialog
    // shows as it is and whose parenthesised part decides which names are listed.
    explicit DialogFileChooser(QString filter);

    std::optional<QString> open(QWidget* owner) override;
    std::optional<QString> save(QWidget* owner) override;

    // Everything open() and save() set on their dialog before showing it.
    void configure(QFileDialog& dialog, QFileDialog::AcceptMode mode) const;

  private:
    std::optional<QString> run(QWidget* owner, QFileDialog::AcceptMode mode) const;

    const QString filter_;
};
