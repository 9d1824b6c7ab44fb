// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Opens and closes the settings dialog and the version window many times through
// the main window's own menu commands and the windows' own buttons, and checks that
// the process's resident memory comes back to its level: whatever a window takes
// when it opens must go when it closes.
//
// One cycle opens the settings dialog (the settings command of the file menu), waits
// until it is on screen, presses its cancel button, lets the deferred deletion run;
// then the same for the version window (the version command of the help menu, OK). Resident memory
// is read after a warm-up of 20 cycles, which fills Qt's font, style and pixmap caches, and again
// every 50 cycles, with the heap in use beside it. The goal: at most GOAL_CHURN_KB
// (bench/goals.env, 512 kB) above the warm-up level at the end.
// glibc keeps some freed memory for reuse, so the level wobbles by a few pages even
// when nothing leaks; a window left behind costs far more than 512 kB over hundreds
// of cycles.
//
// Under AddressSanitizer the quarantine keeps freed memory on purpose, so resident
// memory is not judged there; LeakSanitizer reports at exit instead.
//
// Runs on the display the environment names, offscreen when none is named. Only a
// real window system shows all: on X11 every window puts its icon on its X window
// for the window manager, by way of Qt's pixmap cache; scripts/soak.sh and
// bench/report.sh run it on an Xvfb of their own.
// Exits 1 when a window does not go away on closing or memory grows past the goal.
//   churn [CYCLES]    (300 by default, after the warm-up)
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/texts/japanese_translation.h"
#include "ui/version_window/version_window.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>

namespace
{

constexpr int warm_up_cycles = 20;
constexpr int sample_every = 50;
constexpr long growth_goal_kb = GOAL_CHURN_KB;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool memory_judged = false;
#else
constexpr bool memory_judged = true;
#endif

long resident_kb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// What the program holds on the heap now, without the freed memory that malloc keeps
// for reuse: when resident memory grows, this tells a leak from the allocator.
long heap_in_use_kb()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// One row of the table; returns the resident memory it shows.
long sample_print(int cycles, const char* note)
{
    const long resident = resident_kb();
    if (memory_judged)
        std::printf("%8d  %12ld  %12ld%s\n", cycles, resident, heap_in_use_kb(), note);
    else // the sanitizer's allocator keeps no malloc statistics
        std::printf("%8d  %12ld  %12s%s\n", cycles, resident, "-", note);
    std::fflush(stdout);
    return resident;
}

void wait_shown(QWidget& widget)
{
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// Runs what closing left queued, the window's own deletion included.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The one window of type W that the main window owns and shows now.
template <typename W> W* shown_window(const MainWindow& main)
{
    for (W* const window : main.findChildren<W*>(Qt::FindDirectChildrenOnly))
        if (window->isVisible())
            return window;
    return nullptr;
}

// Opens a window through the menu command named command, closes it with the
// button named button, and reports whether it is gone afterwards and the main
// window usable again.
template <typename W> bool window_cycle(MainWindow& main, const char* command, const char* button)
{
    auto* const open = main.findChild<QAction*>(QString::fromLatin1(command));
    if (!open)
        qFatal("the main window has no %s", command);
    open->trigger();
    const QPointer<W> window = shown_window<W>(main);
    if (!window)
        return false;
    wait_shown(*window);
    auto* const close = window->template findChild<QPushButton*>(QString::fromLatin1(button));
    if (!close)
        qFatal("the window has no %s", button);
    close->click();
    settle();
    return window.isNull() && main.isEnabled();
}

bool cycle(MainWindow& main)
{
    return window_cycle<SettingsDialog>(main, "settings_action", "cancel_button") &&
           window_cycle<VersionWindow>(main, "about_action", "ok_button");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int cycles = argc > 1 ? std::max(sample_every, std::atoi(argv[1])) : 300;
    const QApplication app(argc, argv);
    japanese_translation_install();
    japanese_font_substitutes_register();

    MainWindow main;
    main.show();
    wait_shown(main);

    std::printf("churn: %d cycles after %d of warm-up; each opens and closes the settings "
                "dialog and the version window once; platform %s\n",
                cycles, warm_up_cycles, qPrintable(QApplication::platformName()));
    for (int i = 0; i < warm_up_cycles; ++i) {
        if (!cycle(main)) {
            std::printf("FAIL: a window stayed after closing (warm-up cycle %d)\n", i + 1);
            return 1;
        }
    }
    std::printf("%8s  %12s  %12s\n", "cycles", "resident kB", "heap kB");
    const long level = sample_print(warm_up_cycles, "  (after warm-up)");
    long last = level;
    for (int i = 1; i <= cycles; ++i) {
        if (!cycle(main)) {
            std::printf("FAIL: a window stayed after closing (cycle %d)\n", warm_up_cycles + i);
            return 1;
        }
        if (i % sample_every == 0 || i == cycles)
            last = sample_print(warm_up_cycles + i, "");
    }

    const long growth = last - level;
    if (!memory_judged) {
        std::printf("churn growth after warm-up: %ld kB, not judged under AddressSanitizer "
                    "(its quarantine keeps freed memory); every window went on closing\n",
                    growth);
        std::fflush(stdout);
        return 0;
    }
    const bool met = growth <= growth_goal_kb;
    std::printf("churn growth after warm-up: %ld kB  goal <= %ld kB  %s\n", growth, growth_goal_kb,
                met ? "PASS" : "FAIL");
    std::fflush(stdout);
    return met ? 0 : 1;
}
