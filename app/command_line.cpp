// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include "ui/toolkit/texts/program_language.h"
#include "ui/toolkit/texts/version_text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

namespace
{

// Exit status kept in exit_status_ after any usage error; 0 is used instead after help or version.
constexpr int usage_error_status = 2;
// Inclusive bounds for --scale, checked in scale_value().
constexpr qreal scale_min = 1.0;
constexpr qreal scale_max = 8.0;

// N from 1 to 8; anything else, not a number at all included, gives nothing.
std::optional<qreal> scale_value(const QString& text)
{
    bool number = false;
    // number is false when the text is not a number at all, and the range test below then refuses
    // it. For example, "2.5" gives 2.5, while "0.5" and "9" give nothing.
    const double value = text.toDouble(&number);
    // Written so that a NaN fails too.
    if (!number || !(value >= scale_min && value <= scale_max))
        return std::nullopt;
    return value;
}

// A plain decimal whole number that fits 64 bits: digits only, no sign, no spaces,
// so that "-1" or "1e6" is refused rather than read as something else.
std::optional<std::uint64_t> whole_number(const QString& text)
{
    // An empty value would otherwise pass the loop untouched and come out as 0.
    if (text.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        // Only the ASCII digits pass, so a sign, a space, a decimal point or an exponent ends the
        // parse with nothing.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        // value * 10 + digit fits exactly when value <= (UINT64_MAX - digit) / 10. For example,
        // with "18446744073709551615" the last step has value 1844674407370955161 and digit 5, and
        // the bound is 1844674407370955161, so it passes. With a final 6 the bound drops to
        // 1844674407370955160, so it is refused.
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Help and version are plain options here, with short names h and v. The constructor checks them
// itself after parse(), so nothing here makes Qt print or exit on its own.
void options_add(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        CommandLine::tr("目の出方を自由に決められる 1 個から 3 個のダイスを振ります。") +
        QLatin1Char('\n') +
        CommandLine::tr("ウィンドウなしで振る例: vexel --rolls 1000 --seed 7 "
                        "settings.pmr > rolls.csv"));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      CommandLine::tr("この使い方を表示して終了します。")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      CommandLine::tr("バージョンを表示して終了します。")});
    parser.addOption(
        {QStringLiteral("scale"),
         CommandLine::tr("すべてのウィンドウを N 倍の大きさで表示します（1 から 8、小数も可）。"),
         QStringLiteral("N")});
    parser.addOption({QStringLiteral("rolls"),
                      CommandLine::tr("ウィンドウを開かずに N 回振り、結果を標準出力に書きます"
                                      "（1 から 10^12）。"),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("statistics"),
                      CommandLine::tr("ウィンドウを開かずに、FILE の設定（なければ標準の設定）で"
                                      "これまでに保存された統計を標準出力に書きます。")});
    parser.addOption({QStringLiteral("seed"),
                      CommandLine::tr("乱数の種 S（0 から 2^64-1）。同じ S、同じ設定、同じ N "
                                      "なら、どのコンピューターでも同じ目が出ます。"),
                      QStringLiteral("S")});
    parser.addOption({QStringLiteral("format"),
                      CommandLine::tr("出力形式：csv（--rolls では 1 回 1 行で既定、--statistics "
                                      "では統計ウィンドウの CSV と同じ）、summary（統計の表と判定。"
                                      "--statistics の既定）か json（スクリプト向けの統計）。"),
                      QStringLiteral("FORMAT")});
    parser.addOption({QStringLiteral("against"),
                      CommandLine::tr("summary と json の統計で比べる相手：standard（普通のダイス）"
                                      "か設定ファイル。既定はダイスの設定値です。"),
                      QStringLiteral("REFERENCE")});
    // The third argument, "[FILE]", is how the argument appears in the usage line.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 CommandLine::tr("設定ファイル（.pmr）。ウィンドウは起動したあとに"
                                                 "読み込み、--rolls はその設定で振ります。"),
                                 QStringLiteral("[FILE]"));
}

// Converts to the local 8-bit encoding. An empty text writes nothing.
void print(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty())
        std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments, const QString& current_folder)
{
    // parse() is used rather than process(), so every outcome, errors included, ends up in this
    // object instead of ending the process.
    QCommandLineParser parser;
    options_add(parser);
    // Only the file name of argv[0], without its folder, becomes the prefix of every usage error.
    program_ = QFileInfo(arguments.value(0)).fileName();
    // The first line of the help text is its usage line, repeated under each usage error. It
    // depends only on the options, so it can be taken before parsing.
    usage_ = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    // Qt's order: a malformed line first, then the version, then the help.
    if (!parser.parse(arguments)) {
        usage_error(parser.errorText());
    } else if (parser.isSet(QStringLiteral("version"))) {
        output_ = program_name_and_version() + QLatin1Char('\n');
        exit_status_ = 0;
    } else if (parser.isSet(QStringLiteral("help"))) {
        output_ = parser.helpText();
        exit_status_ = 0;
    } else {
        // Only a well-formed line that asks for neither version nor help has its values read.
        values_take(parser, current_folder);
    }
}

// The checks run in a fixed order: file count, then scale, then the roll values, then --against.
// The first failure stops the rest, and file_ is set only when all of them pass.
void CommandLine::values_take(const QCommandLineParser& parser, const QString& current_folder)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // For example, "vexel a.pmr b.pmr" reports 2.
        usage_error(tr("開くファイルは 1 個だけです（%1 個指定されました）。").arg(files.size()));
        return;
    }
    if (parser.isSet(QStringLiteral("scale"))) {
        const QString text = parser.value(QStringLiteral("scale"));
        const std::optional<qreal> value = scale_value(text);
        if (!value) {
            usage_error(tr("--scale の値「%1」は使えません。1 から 8 "
                           "までの数を指定してください（小数も可）。")
                            .arg(text));
            return;
        }
        scale_ = *value;
    }
    // against_take() must come after roll_values_take(), because it reads format_, which
    // roll_values_take() sets.
    if (!roll_values_take(parser) || !against_take(parser, current_folder))
        return;
    if (!files.isEmpty())
        file_ = QDir(current_folder).absoluteFilePath(files.front());
}

bool CommandLine::roll_values_take(const QCommandLineParser& parser)
{
    const QString rolls = QStringLiteral("rolls");
    const QString seed = QStringLiteral("seed");
    const QString format = QStringLiteral("format");
    // Conflicts between options are checked before any value is read, so a bad combination is
    // reported even when its values are also bad.
    if (parser.isSet(rolls) && parser.isSet(QStringLiteral("scale"))) {
        usage_error(tr("--rolls はウィンドウを開かないので、--scale と一緒には使えません。"));
        return false;
    }
    const QString statistics = QStringLiteral("statistics");
    // Stored before the conflict check, so statistics() is set even when the line is refused.
    statistics_ = parser.isSet(statistics);
    if (statistics_ &&
        (parser.isSet(rolls) || parser.isSet(seed) || parser.isSet(QStringLiteral("scale")))) {
        usage_error(tr("--statistics は --rolls、--seed、--scale と一緒には使えません。"));
        return false;
    }
    // Summary is only the default for --statistics. An explicit --format below replaces it.
    if (statistics_)
        format_ = RollFormat::summary;
    // For example, "vexel --format json" alone is refused here.
    if (parser.isSet(format) && !parser.isSet(rolls) && !statistics_) {
        usage_error(tr("--format は --rolls か --statistics と一緒にだけ使えます。"));
        return false;
    }
    if (parser.isSet(rolls)) {
        const QString text = parser.value(rolls);
        const std::optional<std::uint64_t> value = whole_number(text);
        // whole_number() has already refused signs and exponents. This adds the range, so "0" and
        // "1000000000001" are refused.
        if (!value || *value < 1 || *value > rolls_max) {
            usage_error(tr("--rolls の値「%1」は使えません。1 から 1000000000000 までの"
                           "整数を指定してください。")
                            .arg(text));
            return false;
        }
        rolls_ = *value;
    }
    if (parser.isSet(seed)) {
        const QString text = parser.value(seed);
        // Stored straight into seed_, so 0 is a valid seed. A refused value leaves seed_ empty.
        seed_ = whole_number(text);
        if (!seed_) {
            usage_error(tr("--seed の値「%1」は使えません。0 から 18446744073709551615 "
                           "までの整数を指定してください。")
                            .arg(text));
            return false;
        }
    }
    // Matching is exact and case-sensitive, so "CSV" is refused.
    if (parser.isSet(format)) {
        const QString text = parser.value(format);
        if (text == QLatin1String("csv")) {
            format_ = RollFormat::csv;
        } else if (text == QLatin1String("summary")) {
            format_ = RollFormat::summary;
        } else if (text == QLatin1String("json")) {
            format_ = RollFormat::json;
        } else {
            usage_error(tr("--format の値「%1」は使えません。csv、summary か json を"
                           "指定してください。")
                            .arg(text));
            return false;
        }
    }
    return true;
}

bool CommandLine::against_take(const QCommandLineParser& parser, const QString& current_folder)
{
    const QString against = QStringLiteral("against");
    if (!parser.isSet(against))
        return true;
    // format_ is still the csv default unless --statistics or --format changed it. So --against is
    // refused with plain --rolls, with --format csv, and on a start with a window.
    if (format_ == RollFormat::csv) {
        usage_error(tr("--against は --format summary か json の統計と一緒にだけ使えます。"));
        return false;
    }
    // Kept as typed, because the reference key shown in the JSON uses this text rather than the
    // absolute path.
    against_text_ = parser.value(against);
    if (against_text_ == QLatin1String("standard")) {
        against_ = vexel::reference_kind::standard;
    } else if (against_text_.isEmpty()) {
        usage_error(tr("--against の値が空です。standard か設定ファイルを指定してください。"));
        return false;
    } else {
        // A file that happens to be called "standard" is reached as ./standard.
        against_ = vexel::reference_kind::file;
        // An absolute REFERENCE stays as given; a relative one is read from the folder the program
        // started in.
        against_file_ = QDir(current_folder).absoluteFilePath(against_text_);
    }
    return true;
}

void CommandLine::usage_error(const QString& message)
{
    // For example, with program_ "vexel", this gives "vexel: <message>", then the usage line, then
    // the pointer to "vexel --help". Each caller returns right after calling this, so only the
    // first error is reported.
    error_ = tr("%1: %2\n%3\n詳しくは「%1 --help」を実行してください。\n")
                 .arg(program_, message, usage_);
    // Setting the status is what makes main() end at once.
    exit_status_ = usage_error_status;
}

CommandLine CommandLine::read(int argc, char* argv[])
{
    // A plain start, the usual one, asks for nothing and should not pay for a second
    // application object and a second load of the translation before its window.
    if (argc <= 1)
        return CommandLine();
    // A core application of its own, which needs no display; it ends before the
    // GUI application begins.
    int count = argc;
    // The constructor gets its own copy of argc, because QCoreApplication keeps a reference to it
    // for as long as it lives.
    const QCoreApplication core(count, argv);
    // Installed before parsing, so the option descriptions, the help and the errors all come out
    // in the system's language.
    program_language_install(program_language_of_system());
    CommandLine line(QCoreApplication::arguments(), QDir::currentPath());
    print(stdout, line.output());
    print(stderr, line.error());
    // The returned object keeps its strings after core is destroyed here.
    return line;
}
