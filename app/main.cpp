// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "command_line.h"
#include "display_check.h"
#include "display_scale.h"
#include "japanese_font.h"
#include "main_window.h"
#include "program_language.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const CommandLine command_line = CommandLine::read(argc, argv);
    if (command_line.exit_status())
        return *command_line.exit_status();
    if (!display_check())
        return 1;
    // The command line is read; Qt is told nothing of it, not even its own options.
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    program_language_install(program_language_of_system());
    japanese_font_substitutes_register();
    display_scale_apply(command_line.scale());
    MainWindow window;
    window.show();
    if (command_line.file())
        window.settings_file_open(*command_line.file());
    return app.exec();
}
