// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/files/recent_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace
{

constexpr QLatin1StringView folder_key("files/last_folder");

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("vexel"),
                     QStringLiteral("vexel"));
}

bool usable(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

QString first_run_folder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return usable(documents) ? documents : QDir::homePath();
}

} // namespace

namespace recent_folder
{

QString start()
{
    // A store that cannot be read or makes no sense gives no value, like an empty one.
    const QString remembered = store().value(folder_key).toString();
    return usable(remembered) ? remembered : first_run_folder();
}

void remember(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    QSettings settings = store();
    if (settings.value(folder_key).toString() != folder)
        settings.setValue(folder_key, folder);
}

} // namespace recent_folder
