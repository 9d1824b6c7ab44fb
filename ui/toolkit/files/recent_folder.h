// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Where the file dialogs open: the folder of the settings file last loaded or saved,
// remembered across runs in the user's configuration folder
// ($XDG_CONFIG_HOME/vexel/vexel.conf). Before any, or when that folder is gone, the
// user's documents folder, or the home folder where there is none.
namespace recent_folder
{

QString start();

// Called once a file at path has really been loaded or saved. A settings store that
// cannot be written is left as it is: the next run starts in the documents again.
void remember(const QString& path);

} // namespace recent_folder
