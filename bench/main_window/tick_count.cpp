// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Counts the roll timer's ticks over ten seconds of rolling, for the main window and
// for the least window of the same shape, alternately, on whatever display the
// environment names. Prints one line per run: "<program> <ticks> <milliseconds>".
//   tick_count [rounds]
#include "bench/main_window/least_window.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/texts/japanese_translation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace
{

constexpr int window_ms = 10000;

// Rolls from the press of start for ten seconds and counts the timer's ticks.
template <typename Start> void ticks_count(const char* name, QTimer* timer, Start start)
{
    int ticks = 0;
    const auto connection = QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    QEventLoop loop;
    QTimer end;
    end.setTimerType(Qt::PreciseTimer);
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    start();
    clock.start();
    end.start(window_ms);
    loop.exec();
    const qint64 elapsed = clock.elapsed();
    QObject::disconnect(connection);
    std::printf("%s %d %lld\n", name, ticks, static_cast<long long>(elapsed));
    std::fflush(stdout);
}

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    japanese_translation_install();
    japanese_font_substitutes_register();
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int round = 0; round < rounds; ++round) {
        {
            MainWindow window;
            window.show();
            settle();
            // The roll timer and START, found by their names as a user's tools find them.
            auto* const timer = window.findChild<QTimer*>(QStringLiteral("roll_timer"));
            auto* const start = window.findChild<QPushButton*>(QStringLiteral("start_stop_button"));
            if (!timer || !start)
                qFatal("the main window has no roll_timer or start_stop_button");
            ticks_count("vexel", timer, [start] { start->click(); });
        }
        {
            LeastWindow least;
            least.show();
            settle();
            ticks_count("least", least.timer, [&least] { least.button->click(); });
        }
    }
    return 0;
}
