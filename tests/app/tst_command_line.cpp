// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>
#include <limits>
#include <optional>

namespace
{

// Stands for the folder the program was started from, against which relative files are resolved.
const QString started_in = QStringLiteral("/home/user/dice");

CommandLine read(const QStringList& arguments)
{
    // The program name comes first, as argv[0] does.
    return CommandLine(QStringList{QStringLiteral("vexel")} + arguments, started_in);
}

} // namespace

// The command line's rules, read without any window or display: a core
// application is all there is.
class TestCommandLine : public QObject
{
    Q_OBJECT

  private slots:
    void accepted_lines_data();
    void accepted_lines();
    void usage_errors_end_with_status_2_data();
    void usage_errors_end_with_status_2();
    void help_and_version_end_with_status_0_data();
    void help_and_version_end_with_status_0();
};

void TestCommandLine::accepted_lines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<qreal>("scale");
    // The seed and rolls columns hold an empty optional when the option is not given.
    QTest::addColumn<QString>("file"); // empty: none
    QTest::addColumn<std::optional<std::uint64_t>>("seed");
    QTest::addColumn<std::optional<std::uint64_t>>("rolls");
    using count = std::optional<std::uint64_t>;
    const auto row = [](const char* name, const QStringList& arguments, qreal scale,
                        const QString& file, count seed = {}, count rolls = {}) {
        QTest::newRow(name) << arguments << scale << file << seed << rolls;
    };
    row("nothing: start-up as ever", QStringList{}, 1.0, QString());
    row("absolute file", QStringList{"/tmp/a.pmr"}, 1.0, QStringLiteral("/tmp/a.pmr"));
    row("relative file means the folder started from", QStringList{"sets/a.pmr"}, 1.0,
        QStringLiteral("/home/user/dice/sets/a.pmr"));
    row("file of another extension is still the user's choice", QStringList{"a.txt"}, 1.0,
        QStringLiteral("/home/user/dice/a.txt"));
    row("file with a Japanese name", QStringList{"設定.pmr"}, 1.0,
        QStringLiteral("/home/user/dice/設定.pmr"));
    // After "--" an argument that looks like an option is a file name.
    row("file named like an option after --", QStringList{"--", "--scale"}, 1.0,
        QStringLiteral("/home/user/dice/--scale"));
    row("scale 2", QStringList{"--scale", "2"}, 2.0, QString());
    row("scale with =", QStringList{"--scale=3"}, 3.0, QString());
    row("fractional scale", QStringList{"--scale", "1.5"}, 1.5, QString());
    // Both ends of the range 1 to 8 are accepted; 0.99 and 8.01 are refused below.
    row("lowest scale", QStringList{"--scale", "1"}, 1.0, QString());
    row("highest scale", QStringList{"--scale", "8"}, 8.0, QString());
    row("scale and file in either order", QStringList{"b.pmr", "--scale", "2.25"}, 2.25,
        QStringLiteral("/home/user/dice/b.pmr"));
    // The window replays a session from a seed; --rolls rolls without a window.
    row("window with a seed", {"--seed", "42", "a.pmr"}, 1.0,
        QStringLiteral("/home/user/dice/a.pmr"), 42);
    // The largest std::uint64_t is accepted whole.
    row("largest seed", {"--seed=18446744073709551615"}, 1.0, QString(),
        std::numeric_limits<std::uint64_t>::max());
    // A seed of 0 is a given seed, unlike none.
    row("most rolls, with a seed and a file", {"--rolls", "1000000000000", "--seed", "0", "a.pmr"},
        1.0, QStringLiteral("/home/user/dice/a.pmr"), 0, 1'000'000'000'000);
}

void TestCommandLine::accepted_lines()
{
    QFETCH(QStringList, arguments);
    QFETCH(qreal, scale);
    QFETCH(QString, file);
    QFETCH(std::optional<std::uint64_t>, seed);
    QFETCH(std::optional<std::uint64_t>, rolls);
    const CommandLine line = read(arguments);
    // An accepted line leaves no exit status, output or error; an absent file compares as the
    // empty string through value_or().
    QCOMPARE(line.exit_status(), std::nullopt);
    QCOMPARE(line.seed(), seed);
    QCOMPARE(line.rolls(), rolls);
    QCOMPARE(line.output(), QString());
    QCOMPARE(line.error(), QString());
    QCOMPARE(line.scale(), scale);
    QCOMPARE(line.file().value_or(QString()), file);
}

void TestCommandLine::usage_errors_end_with_status_2_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Text the error message must contain for that row.
    QTest::addColumn<QString>("names"); // what the message must quote
    QTest::newRow("two files") << QStringList{"a.pmr", "b.pmr"} << QStringLiteral("2");
    QTest::newRow("unknown long option") << QStringList{"--size", "2"} << QStringLiteral("size");
    QTest::newRow("unknown short option") << QStringList{"-x"} << QStringLiteral("x");
    QTest::newRow("Qt's own option") << QStringList{"-platform", "xcb"} << QStringLiteral("p");
    QTest::newRow("scale without a value") << QStringList{"--scale"} << QStringLiteral("scale");
    QTest::newRow("scale not a number") << QStringList{"--scale", "big"} << QStringLiteral("big");
    // A comma is refused as a decimal mark.
    QTest::newRow("scale with a comma") << QStringList{"--scale", "1,5"} << QStringLiteral("1,5");
    QTest::newRow("scale below 1") << QStringList{"--scale", "0.99"} << QStringLiteral("0.99");
    QTest::newRow("scale 0") << QStringList{"--scale", "0"} << QStringLiteral("0");
    QTest::newRow("negative scale") << QStringList{"--scale=-2"} << QStringLiteral("-2");
    QTest::newRow("scale above 8") << QStringList{"--scale", "8.01"} << QStringLiteral("8.01");
    QTest::newRow("scale not a number at all")
        << QStringList{"--scale", "nan"} << QStringLiteral("nan");
    QTest::newRow("infinite scale") << QStringList{"--scale", "inf"} << QStringLiteral("inf");
    // A bad scale refuses the whole line, so the good file is not taken either.
    QTest::newRow("bad scale beside a good file")
        << QStringList{"a.pmr", "--scale", "9"} << QStringLiteral("9");
}

void TestCommandLine::usage_errors_end_with_status_2()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    const CommandLine line = read(arguments);
    QCOMPARE(line.exit_status(), std::optional<int>(2));
    QCOMPARE(line.output(), QString());
    // Each message names the program, quotes what was wrong and points to --help; QVERIFY2 prints
    // the message when it does not.
    QVERIFY2(line.error().startsWith(QStringLiteral("vexel: ")), qPrintable(line.error()));
    QVERIFY2(line.error().contains(names), qPrintable(line.error()));
    QVERIFY2(line.error().contains(QStringLiteral("--help")), qPrintable(line.error()));
    QCOMPARE(line.file(), std::nullopt);
}

void TestCommandLine::help_and_version_end_with_status_0_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("shown");
    // Parts the help text must contain somewhere.
    const QStringList help{"--help", "-v, --version", "--scale <N>", "[FILE]"};
    // The version window's own words.
    const QStringList version{QStringLiteral("Vexel ver.1.00\n")};
    QTest::newRow("--help") << QStringList{"--help"} << help;
    QTest::newRow("-h") << QStringList{"-h"} << help;
    QTest::newRow("help beside a file") << QStringList{"a.pmr", "-h"} << help;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    // With both given, version wins.
    QTest::newRow("version before help, as Qt's parser has it")
        << QStringList{"--help", "--version"} << version;
}

void TestCommandLine::help_and_version_end_with_status_0()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, shown);
    const CommandLine line = read(arguments);
    QCOMPARE(line.exit_status(), std::optional<int>(0));
    QCOMPARE(line.error(), QString());
    // A single expected part, the version text, must be the whole output; the help text is only
    // checked for containing each part.
    if (shown.size() == 1)
        QCOMPARE(line.output(), shown.front());
    for (const QString& part : shown)
        QVERIFY2(line.output().contains(part), qPrintable(line.output()));
    QCOMPARE(line.file(), std::nullopt);
}

// A core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
