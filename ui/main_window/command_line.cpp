/*
 * Reads the program's command line into what to print, with which exit status, and what to start
 * with. Accepted are help, version, a --scale factor and at most one parameter file. read() builds
 * a short-lived core application, lets the constructor parse, then prints the output text to
 * stdout and the error text to stderr. parse() stops at the first result: a malformed line, then
 * version, then help, then too many files, then a bad scale. Version and help set status 0; each
 * usage error sets status 2 and the error text.
 */
#include "command_line.h"

#include "form3.h"
#include "japanese_translation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace
{

// Exit status for a command line that cannot be used.
constexpr int usage_error_status = 2;
// The scale bounds are inclusive: 1 and 8 themselves are accepted.
constexpr qreal scale_min = 1.0;
constexpr qreal scale_max = 8.0;

const QString scale_name = QStringLiteral("scale");

// N from 1 to 8; anything else, not a number at all included, gives nothing.
std::optional<qreal> scale_value(const QString& text)
{
    bool number = false;
    // For example, "1.5" gives 1.5, while "0.5", "9" and "abc" give nothing.
    const double value = text.toDouble(&number);
    // Written so that a NaN fails too.
    if (!number || !(value >= scale_min && value <= scale_max))
        return std::nullopt;
    return value;
}

void print(std::FILE* stream, const QString& text)
{
    // An empty text prints nothing at all. Otherwise the text is converted to the locale's
    // encoding for the terminal.
    if (!text.isEmpty())
        std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments, const QString& current_folder)
{
    // All the work happens at construction; the results are read back through the accessors.
    parse(arguments, current_folder);
}

void CommandLine::parse(const QStringList& arguments, const QString& current_folder)
{
    // Help and version are plain options, and parse() is used rather than process(). Qt therefore
    // never exits the program here; this class decides what is printed and with which status.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("目の出方を自由に決められる 1 個から 3 個のダイスを振ります。"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この使い方を表示して終了します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示して終了します。"));
    const QCommandLineOption scale(
        scale_name,
        QStringLiteral("すべてのウィンドウを N 倍の大きさで表示します（1 から 8、小数も可）。"),
        QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(scale);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("起動したあとに読み込む設定ファイル（.pmr）。"),
                                 QStringLiteral("[FILE]"));

    // The program name is the bare file name from argv[0], which is empty if the list is empty.
    const QString program = QFileInfo(arguments.value(0)).fileName();
    // The first line of the help text is the usage line, repeated under each error.
    const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    // Qt's order: a malformed line first, then the version, then the help.
    if (!parser.parse(arguments))
        return usage_error(program, usage, parser.errorText());
    if (parser.isSet(version)) {
        output_ = Form3::name_and_version() + QLatin1Char('\n');
        exit_status_ = 0;
        return;
    }
    if (parser.isSet(help)) {
        output_ = parser.helpText();
        exit_status_ = 0;
        return;
    }
    const QStringList files = parser.positionalArguments();
    // For example, "a.pmr b.pmr" is rejected with the count 2 in the message.
    if (files.size() > 1)
        return usage_error(program, usage,
                           QStringLiteral("開くファイルは 1 つだけです（%1 つ指定されました）。")
                               .arg(files.size()));
    if (parser.isSet(scale)) {
        // A present but unusable value is an error, not a silent fallback. For example, "--scale
        // 9" gives status 2.
        const std::optional<qreal> value = scale_value(parser.value(scale));
        if (!value)
            return usage_error(program, usage,
                               QStringLiteral("--scale の値「%1」は使えません。1 から 8 "
                                              "までの数を指定してください（小数も可）。")
                                   .arg(parser.value(scale)));
        scale_ = *value;
    }
    if (!files.isEmpty())
        file_ = QDir(current_folder).absoluteFilePath(files.front());
}

void CommandLine::usage_error(const QString& program, const QString& usage, const QString& message)
{
    // For example: "vexel: <message>", then the usage line, then a line pointing to "vexel
    // --help".
    error_ = QStringLiteral("%1: %2\n%3\n詳しくは %1 --help を見てください。\n")
                 .arg(program, message, usage);
    exit_status_ = usage_error_status;
}

CommandLine CommandLine::read(int argc, char* argv[])
{
    // A core application of its own, which needs no display; it ends before the
    // GUI application begins.
    int count = argc;
    // QCoreApplication keeps a reference to argc, so it gets a local copy. The core application
    // ends when read() returns.
    const QCoreApplication core(count, argv);
    // Installed once the core application exists, before parsing produces any text.
    japanese_translation_install();
    const CommandLine line(QCoreApplication::arguments(), QDir::currentPath());
    print(stdout, line.output());
    print(stderr, line.error());
    return line;
}
