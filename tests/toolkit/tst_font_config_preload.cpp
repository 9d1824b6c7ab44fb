// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/support/unprivileged_run.h"
#include "ui/toolkit/language/font_config_preload.h"

#include <QtTest>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>

namespace
{

// fontconfig reads FONTCONFIG_FILE once, when it first loads its configuration. The
// child names one file before the preload starts and another after it has ended;
// the rescan interval, which each file sets to its own value, then tells which one
// fontconfig loaded, and so whether the configuration was read ahead or only when
// first asked for. Loading the configuration on demand is what fontconfig does
// anyway, so that it answers at all proves nothing.
constexpr int rescan_before = 41; // the file named while the preload runs
constexpr int rescan_after = 43;  // the file named after it

// Child exit codes other than a rescan interval.
constexpr int no_limit = 1;      // the process limit could not be set
constexpr int limit_ignored = 2; // a thread started all the same: the case proves nothing
constexpr int preload_threw = 3; // would have ended the program

enum class Threads { free, none };

// Runs the preload in a child of its own, with no thread to spare when threads is
// none, and returns the child's exit code.
int preload_in_child(Threads threads)
{
    // In the build folder, readable by the ordinary user the child becomes.
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/font_config_preload-XXXXXX"));
    if (!folder.isValid())
        return -1;
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
    const auto config = [&folder](const char* name, int rescan) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QByteArray();
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><config><rescan><int>%1"
                                  "</int></rescan></config></fontconfig>\n")
                       .arg(rescan)
                       .toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        return path.toLocal8Bit();
    };
    const QByteArray before = config("before.conf", rescan_before);
    const QByteArray after = config("after.conf", rescan_after);
    if (before.isEmpty() || after.isEmpty())
        return -1;
    return unprivileged_run(folder.path().toStdString(), [&] {
        if (threads == Threads::none) {
            // The limit counts every process of the user, so none more may start.
            const rlimit zero{0, 0};
            if (::setrlimit(RLIMIT_NPROC, &zero) != 0)
                return no_limit;
            try {
                std::thread([] {}).join();
                return limit_ignored;
            } catch (const std::system_error&) {
            }
        }
        ::setenv("FONTCONFIG_FILE", before.constData(), 1);
        try {
            FontConfigPreload preload;
            preload.wait();
        } catch (...) {
            return preload_threw;
        }
        ::setenv("FONTCONFIG_FILE", after.constData(), 1);
        return FcConfigGetRescanInterval(nullptr);
    });
}

} // namespace

class TestFontConfigPreload : public QObject
{
    Q_OBJECT

  private slots:
    void configuration_is_read_before_the_first_font();
    void program_starts_when_no_thread_can_be_started();
};

void TestFontConfigPreload::configuration_is_read_before_the_first_font()
{
    QCOMPARE(preload_in_child(Threads::free), rescan_before);
}

// With the process limit reached, starting the thread throws; the program must go on
// and leave the reading to Qt rather than end at start-up: nothing is read ahead, and
// fontconfig reads its configuration on this thread when first asked.
void TestFontConfigPreload::program_starts_when_no_thread_can_be_started()
{
    QCOMPARE(preload_in_child(Threads::none), rescan_after);
}

QTEST_GUILESS_MAIN(TestFontConfigPreload)
#include "tst_font_config_preload.moc"
