// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/files/dialog_file_chooser.h"

#include "ui/toolkit/files/recent_folder.h"
#include "ui/toolkit/windows/window_place.h"

#include <utility>

DialogFileChooser::DialogFileChooser(QString filter) : filter_(std::move(filter)) {}

std::optional<QString> DialogFileChooser::open(QWidget* owner)
{
    return run(owner, QFileDialog::AcceptOpen);
}

std::optional<QString> DialogFileChooser::save(QWidget* owner)
{
    return run(owner, QFileDialog::AcceptSave);
}

void DialogFileChooser::configure(QFileDialog& dialog, QFileDialog::AcceptMode mode) const
{
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(filter_);
    // Not the current folder: that is the program's own, which users may not write.
    dialog.setDirectory(recent_folder::start());
}

std::optional<QString> DialogFileChooser::run(QWidget* owner, QFileDialog::AcceptMode mode) const
{
    QFileDialog dialog(owner);
    configure(dialog, mode);
    // At a large scale its natural size may not fit the screen; it may be resized.
    dialog.adjustSize();
    window_inside_place(dialog, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}
