// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "font_config_preload.h"
#include "unprivileged_run.h"

#include <QtTest>
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>

class TestFontConfigPreload : public QObject
{
    Q_OBJECT

  private slots:
    void program_starts_when_no_thread_can_be_started();
};

// With the process limit reached, starting the thread throws; the program must go on
// and leave the reading to Qt rather than end at start-up.
void TestFontConfigPreload::program_starts_when_no_thread_can_be_started()
{
    constexpr int started = 10;
    const int code = unprivileged_run(QDir::tempPath().toStdString(), [] {
        // The limit counts every process of the user, so none more may start.
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_NPROC, &none) != 0)
            return 1;
        try {
            std::thread([] {}).join();
            return 2; // the limit did not hold, and the case would prove nothing
        } catch (const std::system_error&) {
        }
        try {
            FontConfigPreload preload;
            preload.wait();
        } catch (...) {
            return 3; // would have ended the program
        }
        // fontconfig still answers, reading its configuration on this thread.
        return FcConfigGetCurrent() != nullptr ? started : 4;
    });
    QCOMPARE(code, started);
}

QTEST_GUILESS_MAIN(TestFontConfigPreload)
#include "tst_font_config_preload.moc"
