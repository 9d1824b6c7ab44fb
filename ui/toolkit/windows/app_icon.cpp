// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/windows/app_icon.h"

#include <QGuiApplication>
#include <QString>
#include <array>

namespace
{

// Rendered from icons/vexel.svg by scripts/render_icons.sh and compiled in, so
// the program shows its icon without anything installed beside it. The 256 px
// rendering is left to the installed icon theme: on X11 every size given here is
// decoded and sent to the server as each window maps, and that one alone is 256 kB.
constexpr std::array icon_sizes{16, 32, 48, 128};

QString icon_file(int size)
{
    return QStringLiteral(":/icons/vexel-%1.png").arg(size);
}

} // namespace

QIcon app_icon()
{
    // Every window shares the application's one icon. On X11, Qt caches a window's
    // icon images under the icon's own key, so a fresh QIcon for each window opened
    // would add to that cache with every settings or version window.
    if (QGuiApplication::windowIcon().isNull()) {
        QIcon icon;
        for (const int size : icon_sizes)
            icon.addFile(icon_file(size), QSize(size, size));
        QGuiApplication::setWindowIcon(icon);
    }
    return QGuiApplication::windowIcon();
}

QPixmap app_icon_picture()
{
    return QPixmap(icon_file(32));
}
