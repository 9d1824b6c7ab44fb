// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/files/file_chooser.h"

#include <QCoreApplication>
#include <QFile>

// Defined here so the interface's vtable lives in one object file.
FileChooser::~FileChooser() = default;

QString settings_file_filter()
{
    return QCoreApplication::translate("FileChooser", "(*.pmr)");
}

std::filesystem::path native_path(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}
