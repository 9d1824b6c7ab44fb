// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Statistics kept across runs, as the user meets them: a tally per settings that goes
// on after a restart and is read back by `vexel --statistics`, a file that is not
// this program's kept aside and named, and rolling that goes on where nothing can be
// kept.

#include "tally/roll_tally.h"
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/modal_closer.h"
#include "tests/support/scripted_random.h"
#include "ui/main_window/main_window.h"
#include "ui/statistics_window/statistics_window.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace
{

std::unique_ptr<MainWindow> window_make()
{
    return std::make_unique<MainWindow>(nullptr,
                                        std::make_unique<scripted_random>(spread_values(7)));
}

// A window keeping its statistics at path, shown until the store is open.
std::unique_ptr<MainWindow> keeping_window(const QString& path)
{
    auto window = window_make();
    window->statistics_keep(QFile::encodeName(path).toStdString());
    window->show();
    if (!QTest::qWaitFor(
            [&] { return window->tally().keeping_state() != RollTally::keeping::off; }))
        qFatal("the store was never opened");
    return window;
}

void one_loaded_die(vexel::dice_settings& settings)
{
    settings.dice_count_set(1);
    settings.face_weights_set(1, {0, 100, 20, 20, 20, 20, 20, 0, 0, 0});
}

void standard(vexel::dice_settings& settings)
{
    settings = vexel::dice_settings{};
}

QString temp_folder()
{
    QDir temp(QStringLiteral(TEST_TEMP_FOLDER));
    if (!(temp.removeRecursively() || !temp.exists()) || !QDir().mkpath(temp.path()))
        qFatal("no temporary folder");
    return temp.path();
}

} // namespace

class TestKeptStatistics : public QObject
{
    Q_OBJECT

  private slots:
    void each_settings_keeps_its_tally_across_runs_and_the_command_line_reads_it();
    void a_file_that_is_not_a_statistics_database_is_kept_aside_and_named();
    void rolling_goes_on_where_nothing_can_be_kept_and_the_window_says_so();
};

void TestKeptStatistics::each_settings_keeps_its_tally_across_runs_and_the_command_line_reads_it()
{
    const QString folder = temp_folder();
    const QString path = folder + QStringLiteral("/data/vexel/statistics.sqlite");
    qsizetype standard_ticks = 0;
    qsizetype loaded_ticks = 0;
    {
        auto window = keeping_window(path);
        QCOMPARE(window->tally().keeping_state(), RollTally::keeping::on);
        standard_ticks = roll_for(*window, 3);
        settings_edit(*window, one_loaded_die);
        loaded_ticks = roll_for(*window, 2);
        QCOMPARE(window->tally().counts().rolls(), std::uint64_t(loaded_ticks));
        // Back to the standard settings: their tally goes on.
        settings_edit(*window, standard);
        QCOMPARE(window->tally().counts().rolls(), std::uint64_t(standard_ticks));
        standard_ticks += roll_for(*window, 1);
    }
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    // As a new run sees it: the quitting run's rolls are all there, stops too.
    auto window = keeping_window(path);
    QCOMPARE(window->tally().counts().rolls(), std::uint64_t(standard_ticks));
    QCOMPARE(window->tally().stop_total(), std::uint64_t(2));
    QCOMPARE(window->tally().history().front().number, std::uint64_t(2));

    // The command line reads the same tally, with no display.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(
        QStringLiteral(VEXEL_PROGRAM),
        {QStringLiteral("--statistics"), QStringLiteral("--format"), QStringLiteral("json")});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(program.readAllStandardOutput()).object();
    QCOMPARE(json.value(QStringLiteral("rolls")).toInteger(), standard_ticks);
    QCOMPARE(json.value(QStringLiteral("tables")).toArray().size(), 6);
    QVERIFY(json.value(QStringLiteral("seed")).isNull());

    // Reset drops the standard settings' tally only, after saying what it drops.
    StatisticsWindow* statistics = nullptr;
    action(*window, "statistics_action").trigger();
    statistics = window->statistics_window();
    QVERIFY(statistics);
    ModalCloser closer;
    named<QPushButton>(*statistics, QStringLiteral("reset_button")).click();
    QCOMPARE(closer.seen, 1);
    QVERIFY2(closer.text.contains(QString::number(standard_ticks)), qPrintable(closer.text));
    QCOMPARE(window->tally().counts().rolls(), std::uint64_t(0));
    settings_edit(*window, one_loaded_die);
    QCOMPARE(window->tally().counts().rolls(), std::uint64_t(loaded_ticks));
    window.reset();
    QVERIFY(QDir(folder).removeRecursively());
}

void TestKeptStatistics::a_file_that_is_not_a_statistics_database_is_kept_aside_and_named()
{
    const QString folder = temp_folder();
    const QString path = folder + QStringLiteral("/statistics.sqlite");
    const QByteArray garbage("these are not the rolls you kept\n");
    QVERIFY(file_write(path, garbage));
    ModalCloser closer;
    auto window = keeping_window(path);
    QTRY_COMPARE(closer.seen, 1);
    QCOMPARE(window->tally().keeping_state(), RollTally::keeping::on);
    // One message names both files; the old bytes are still there, under the new name.
    QVERIFY2(closer.text.contains(path), qPrintable(closer.text));
    const QStringList aside = QDir(folder).entryList({QStringLiteral("statistics.sqlite.*.bad")});
    QCOMPARE(aside.size(), 1);
    QVERIFY2(closer.text.contains(aside.front()), qPrintable(closer.text));
    QFile kept(folder + QLatin1Char('/') + aside.front());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), garbage);
    // And the fresh database keeps rolls.
    const qsizetype ticks = roll_for(*window, 1);
    window.reset();
    auto again = keeping_window(path);
    QCOMPARE(again->tally().counts().rolls(), std::uint64_t(ticks));
    again.reset();
    QVERIFY(QDir(folder).removeRecursively());
}

void TestKeptStatistics::rolling_goes_on_where_nothing_can_be_kept_and_the_window_says_so()
{
    const QString folder = temp_folder();
    // A folder cannot be made under a file, for root as for anyone.
    QVERIFY(file_write(folder + QStringLiteral("/plain"), "a file\n"));
    auto window = keeping_window(folder + QStringLiteral("/plain/vexel/statistics.sqlite"));
    QCOMPARE(window->tally().keeping_state(), RollTally::keeping::stopped);
    const qsizetype ticks = roll_for(*window, 2);
    QCOMPARE(window->tally().counts().rolls(), std::uint64_t(ticks));
    action(*window, "statistics_action").trigger();
    const QLabel& notice =
        named<QLabel>(*window->statistics_window(), QStringLiteral("keeping_notice"));
    QVERIFY(notice.isVisibleTo(window->statistics_window()));
    QVERIFY2(notice.text().contains(QStringLiteral("保存されません")), qPrintable(notice.text()));
    window.reset();
    QVERIFY(QDir(folder).removeRecursively());
}

QTEST_MAIN(TestKeptStatistics)
#include "tst_kept_statistics.moc"
