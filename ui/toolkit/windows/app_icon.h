// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon, the same for every window: every rendered size, so the
// window system picks a sharp one for title bars, task bars and switchers.
QIcon app_icon();
// The 32 x 32, 16-colour picture: the size the version window shows.
QPixmap app_icon_picture();
