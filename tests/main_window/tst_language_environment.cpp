// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The real program, started with the language variables of a desktop, answers in
// the language they ask for: its --help, a usage error and the message for a start
// without a display, all said before any window exists.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace
{

// Matches any Hiragana, Katakana or Han character, or any character in U+3000–U+303F (CJK symbols
// and punctuation) or U+FF00–U+FFEF (halfwidth and fullwidth forms), so Japanese punctuation alone
// also counts; the expression is static, so it is compiled once and shared by every call.
bool has_japanese(const QString& text)
{
    static const QRegularExpression japanese(QStringLiteral(
        "[\\p{Hiragana}\\p{Katakana}\\p{Han}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

// A default-built result, with status -1 and empty texts, is what program_run returns when the
// program could not run to a normal end, so each status comparison in the tests fails on it.
struct run_result {
    int status = -1;
    QString output;
    QString error;
};

// Runs the program with no display and with only the given language variables.
run_result program_run(const QStringList& language_variables, const QStringList& arguments)
{
    // Starts from the test's own environment and strips the language, display and Qt platform
    // variables, so neither the host's locale nor its display leaks in; every run therefore lacks
    // a display, and only the row's variables pick the language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY",
                             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Each entry is split at its first '=': "LANG=ja_JP.UTF-8" gives the name "LANG" and the value
    // "ja_JP.UTF-8", and section(u'=', 1) keeps any later '=' in the value.
    for (const QString& variable : language_variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VEXEL_PROGRAM), arguments);
    // waitForFinished(-1) waits with no time limit; a program that fails to start or crashes makes
    // this return the default result instead of a half-read one.
    if (!program.waitForFinished(-1) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

class TestLanguageEnvironment : public QObject
{
    Q_OBJECT

  private slots:
    // Each test is paired with a _data slot that QtTest runs first to fill the rows the test then
    // fetches.
    void help_in_the_language_asked_for_data();
    void help_in_the_language_asked_for();
    void usage_error_in_the_language_asked_for_data();
    void usage_error_in_the_language_asked_for();
    void missing_display_in_the_language_asked_for_data();
    void missing_display_in_the_language_asked_for();
};

void TestLanguageEnvironment::help_in_the_language_asked_for_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("english");
    // Rows pair an environment with whether English (true) or Japanese (false) is expected; the
    // "over" rows check precedence, e.g. LANGUAGE=de:ja is a list in which de gives no Japanese
    // text, ja does, and LC_ALL=C outranks a Japanese LANG.
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << false;
    QTest::newRow("LANG=ja") << QStringList{"LANG=ja"} << false;
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << true;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << true;
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << true;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << true;
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << true;
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << true;
    // With every language variable removed the program must fall back to English.
    QTest::newRow("no language variable at all") << QStringList{} << true;
    QTest::newRow("LANGUAGE=ja over LANG=C.UTF-8")
        << QStringList{"LANGUAGE=ja", "LANG=C.UTF-8"} << false;
    QTest::newRow("LANGUAGE=de:ja over LANG=de_DE.UTF-8")
        << QStringList{"LANGUAGE=de:ja", "LANG=de_DE.UTF-8"} << false;
    QTest::newRow("LANGUAGE=en over LANG=ja_JP.UTF-8")
        << QStringList{"LANGUAGE=en", "LANG=ja_JP.UTF-8"} << true;
    QTest::newRow("LC_ALL=en_US.UTF-8 over LANG=ja_JP.UTF-8")
        << QStringList{"LC_ALL=en_US.UTF-8", "LANG=ja_JP.UTF-8"} << true;
    QTest::newRow("LC_MESSAGES=ja_JP.UTF-8 over LANG=en_US.UTF-8")
        << QStringList{"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"} << false;
    QTest::newRow("LC_ALL=C over LANG=ja_JP.UTF-8")
        << QStringList{"LC_ALL=C", "LANG=ja_JP.UTF-8"} << true;
}

void TestLanguageEnvironment::help_in_the_language_asked_for()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, english);
    // --help must succeed with status 0, print only to standard output and leave standard error
    // empty.
    const run_result run = program_run(variables, {QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.error, QString());
    if (english) {
        QVERIFY2(run.output.contains(
                     QStringLiteral("Rolls one to three dice whose chances you set yourself.")),
                 qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("Show every window N times as large")),
                 qPrintable(run.output));
        // The English text must also carry no Japanese characters at all, so a half-translated
        // help fails too.
        QVERIFY2(!has_japanese(run.output), qPrintable(run.output));
    } else {
        QVERIFY2(run.output.contains(QStringLiteral(
                     "目の出方を自由に決められる 1 個から 3 個のダイスを振ります。")),
                 qPrintable(run.output));
    }
}

void TestLanguageEnvironment::usage_error_in_the_language_asked_for_data()
{
    // Reuses the help rows, so the usage error is checked under every same environment.
    help_in_the_language_asked_for_data();
}

void TestLanguageEnvironment::usage_error_in_the_language_asked_for()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, english);
    // A --scale of 9 is refused as a usage error: status 2, nothing on standard output, and both
    // the complaint and the pointer to --help on standard error.
    const run_result run = program_run(variables, {QStringLiteral("--scale"), QStringLiteral("9")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.output, QString());
    const QString said = english ? QStringLiteral("\"9\" is not a valid --scale value.")
                                 : QStringLiteral("--scale の値「9」は使えません。");
    QVERIFY2(run.error.contains(said), qPrintable(run.error));
    const QString more = english ? QStringLiteral("Try 'vexel --help' for more information.")
                                 : QStringLiteral("詳しくは「vexel --help」を実行してください。");
    QVERIFY2(run.error.contains(more), qPrintable(run.error));
    if (english)
        QVERIFY2(!has_japanese(run.error), qPrintable(run.error));
}

void TestLanguageEnvironment::missing_display_in_the_language_asked_for_data()
{
    // Reuses the help rows for the no-display message as well.
    help_in_the_language_asked_for_data();
}

void TestLanguageEnvironment::missing_display_in_the_language_asked_for()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, english);
    // No arguments and no display: the program must stop with status 1, its message beginning the
    // error output and naming the xvfb-run way to start it.
    const run_result run = program_run(variables, {});
    QCOMPARE(run.status, 1);
    const QString said = english ? QStringLiteral("vexel: no display found")
                                 : QStringLiteral("vexel: ディスプレイが見つかりません");
    QVERIFY2(run.error.startsWith(said), qPrintable(run.error));
    QVERIFY2(run.error.contains(QStringLiteral("xvfb-run vexel")), qPrintable(run.error));
    // Rolls need no display at all.
    QVERIFY2(run.error.contains(QStringLiteral("vexel --rolls")), qPrintable(run.error));
    if (english)
        QVERIFY2(!has_japanese(run.error), qPrintable(run.error));
}

// The test only starts other processes, so it needs no widgets and runs with a GUI-less
// application.
QTEST_GUILESS_MAIN(TestLanguageEnvironment)
#include "tst_language_environment.moc"
