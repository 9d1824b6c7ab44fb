// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// How long the settings command takes to put the filled dialog on screen, set
// against how long the least Qt program of the main window's shape (LeastWindow,
// from the main window's benchmark) takes to start and show its window.
//
// Both sides are timed up to the moment their window is exposed and painted once.
// The start-up is a real one: this executable runs itself again with --least. The
// dialog's first opening in a process pays for fonts and style caches that later
// openings find ready, so it is timed in fresh processes too (--first-opening),
// and later openings in this process. Prints the medians and the ratios against
// their goal, GOAL_DIALOG_OPENING (bench/goals.env) for both; a time of zero, which
// no window takes, is refused.
//   bench_settings_dialog [RUNS]
#include "bench/main_window/least_window.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// Returns once widget's window is on screen and has been painted once.
void wait_shown(QWidget& widget)
{
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From the menu command until the dialog is shown, filled from the settings.
double opening(MainWindow& main)
{
    auto* const command = main.findChild<QAction*>(QStringLiteral("settings_action"));
    if (!command)
        qFatal("the main window has no settings_action");
    QElapsedTimer timer;
    timer.start();
    command->trigger();
    SettingsDialog* const dialog = main.findChild<SettingsDialog*>();
    if (!dialog)
        qFatal("the settings command opened no settings dialog");
    wait_shown(*dialog);
    const double ms = milliseconds(timer);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

int least_program(int argc, char** argv)
{
    const QApplication app(argc, argv);
    LeastWindow window;
    window.show();
    wait_shown(window);
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}

int first_opening_program(int argc, char** argv)
{
    const QApplication app(argc, argv);
    MainWindow main;
    main.show();
    wait_shown(main);
    std::printf("%f\n", opening(main));
    std::fflush(stdout);
    return 0;
}

// Runs this executable with mode; returns the time until its first output line,
// and that line.
std::pair<double, QByteArray> child_run(const QString& mode)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {mode});
    while (!process.canReadLine() && process.waitForReadyRead(10000)) {
    }
    const double ms = milliseconds(timer);
    const QByteArray line = process.readLine().trimmed();
    process.waitForFinished();
    if (line.isEmpty())
        qFatal("%s printed nothing", qPrintable(mode));
    return {ms, line};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--least") == 0)
        return least_program(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--first-opening") == 0)
        return first_opening_program(argc, argv);

    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    const QApplication app(argc, argv);

    // Alternated, so that a busy moment of the machine falls on both sides.
    std::vector<double> startups;
    std::vector<double> firsts;
    for (int i = 0; i < runs; ++i) {
        startups.push_back(child_run(QStringLiteral("--least")).first);
        firsts.push_back(child_run(QStringLiteral("--first-opening")).second.toDouble());
    }

    MainWindow main;
    main.show();
    wait_shown(main);
    opening(main);
    std::vector<double> laters;
    for (int i = 0; i < runs; ++i)
        laters.push_back(opening(main));

    const double startup = median(startups);
    const double first = median(firsts);
    const double later = median(laters);
    std::printf("medians of %d runs, platform %s\n", runs,
                qPrintable(QApplication::platformName()));
    std::printf("least Qt program, start-up until shown:   %8.2f ms\n", startup);
    if (startup <= 0 || first <= 0 || later <= 0) {
        std::printf("not measured: settings dialog openings: a time of zero (least start-up "
                    "%.2f ms, first opening %.2f ms, later openings %.2f ms)\n",
                    startup, first, later);
        return 1;
    }
    constexpr double goal = GOAL_DIALOG_OPENING;
    const auto verdict = [](double ratio) { return ratio <= goal ? "met" : "NOT MET"; };
    std::printf(
        "settings dialog, first opening in process: %8.2f ms  ratio %.2fx  goal <= %.2fx  %s\n",
        first, first / startup, goal, verdict(first / startup));
    std::printf(
        "settings dialog, later openings:           %8.2f ms  ratio %.2fx  goal <= %.2fx  %s\n",
        later, later / startup, goal, verdict(later / startup));
    return first / startup <= goal && later / startup <= goal ? 0 : 1;
}
