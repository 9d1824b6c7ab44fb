// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/display_check.h"

#include "ui/toolkit/texts/program_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <cstdio>

bool display_available(const QByteArray& platform, const QByteArray& x11_display,
                       const QByteArray& wayland_display)
{
    // "xcb", "wayland", "wayland;xcb" and Qt's own choice all need a display server.
    const bool needs_server =
        platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    return !needs_server || !x11_display.isEmpty() || !wayland_display.isEmpty();
}

bool display_check()
{
    if (display_available(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                          qgetenv("WAYLAND_DISPLAY")))
        return true;
    // No window will open, so a core application of its own is enough to say it in
    // the user's language.
    int argc = 1;
    char name[] = "vexel";
    char* argv[] = {name, nullptr};
    const QCoreApplication core(argc, argv);
    program_language_install(program_language_of_system());
    const QString text = QCoreApplication::translate(
        "display_check",
        "vexel: ディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。\n"
        "デスクトップのセッションの中で起動してください。画面のない環境では、\n"
        "仮想ディスプレイの上で起動できます: xvfb-run vexel\n"
        "ウィンドウなしで振るだけなら、ディスプレイは要りません: vexel --rolls N\n");
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return false;
}
