// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/headless_rolls.h"
#include "app/kept_statistics.h"
#include "store/statistics_store.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/language/font_config_preload.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/display_scale.h"
#include "ui/toolkit/look/twips.h"
#include "ui/toolkit/texts/program_language.h"
#include "ui/toolkit/windows/window_place.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSize>
#include <memory>

// NOLINTNEXTLINE(bugprone-exception-escape): one out of main ends the program, as it should
int main(int argc, char* argv[])
{
    const CommandLine command_line = CommandLine::read(argc, argv);
    if (command_line.exit_status())
        return *command_line.exit_status();
    if (command_line.rolls())
        return HeadlessRolls::run(argv, command_line);
    if (command_line.statistics())
        return KeptStatistics::run(argv, command_line);
    if (!display_check())
        return 1;
    // The command line is read; Qt is told nothing of it, not even its own options.
    desktop_scale_take_over();
    FontConfigPreload font_config;
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    font_config.wait();
    program_language_install(program_language_of_system());
    japanese_font_substitutes_register();
    // The scale asked for, or the largest below it at which the main window fits the
    // screen it opens on: its client area and the menu bar on top, about a line of
    // the menu font high with its margins. Each other window fits its owner's screen
    // as it opens.
    QScreen* const screen = window_start_screen();
    const int menu_twips =
        (QFontMetrics(QApplication::font("QMenuBar")).height() + 8) * twips_per_pixel;
    display_scale_apply(window_scale_fitting(MainWindow::client_size + QSize(0, menu_twips), screen,
                                             window_frame_estimate(nullptr),
                                             command_line.scale() * desktop_scale_read()));
    MainWindow window({}, command_line.seed()
                              ? std::make_unique<vexel::seeded_random>(*command_line.seed())
                              : nullptr);
    window_start_place(window, screen);
    if (const auto kept = vexel::statistics_store::default_path())
        window.statistics_keep(*kept);
    window.show();
    if (command_line.file())
        window.settings_file_open(*command_line.file());
    return QApplication::exec();
}
