// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/main_window/main_window_helpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

QMenu& menu(const MainWindow& window, const char* name)
{
    return named<QMenu>(window, QString::fromLatin1(name));
}

QAction& action(const MainWindow& window, const char* name)
{
    return named<QAction>(window, QString::fromLatin1(name));
}

QPushButton& start_stop_button(const MainWindow& window)
{
    return named<QPushButton>(window, QStringLiteral("start_stop_button"));
}

QTimer& roll_timer(const MainWindow& window)
{
    return named<QTimer>(window, QStringLiteral("roll_timer"));
}

qsizetype roll_for(MainWindow& window, int ticks)
{
    // The spy is attached before START is clicked so that a timeout fired right after the click is
    // not missed.
    QSignalSpy fired(&roll_timer(window), &QTimer::timeout);
    start_stop_button(window).click();
    // wait() runs the event loop; five seconds without a tick ends the program. Several timeouts
    // can land during one wait, so the count returned may exceed ticks.
    while (fired.size() < ticks)
        if (!fired.wait(5000))
            qFatal("the roll timer stopped firing");
    start_stop_button(window).click();
    return fired.size();
}

QLabel& die(const MainWindow& window, int d)
{
    return named<QLabel>(window, QStringLiteral("die_%1").arg(d));
}

void dice_count_set(MainWindow& window, int count)
{
    settings_edit(window, [count](vexel::dice_settings& settings) {
        if (!settings.dice_count_set(count))
            qFatal("the settings refuse a dice count of %d", count);
    });
}

QString program_folder()
{
    // canonicalPath resolves symbolic links so the result compares equal with current_folder(),
    // which is canonical too; a folder that no longer exists gives an empty string.
    return QDir(QCoreApplication::applicationDirPath()).canonicalPath();
}

QString current_folder()
{
    return QDir::current().canonicalPath();
}

QByteArray settings_file_text(const QByteArray& first_line, int replaced_line,
                              const QByteArray& replacement, int line_count)
{
    QList<QByteArray> lines{first_line};
    for (int f = 0; f <= 9; ++f)
        lines << (f >= 1 && f <= 6 ? "50,50,50" : "0,0,0");
    for (int c = 0; c <= 7; ++c)
        lines << (c == 0 ? "50,50,50" : "0,0,0");
    // replaced_line counts from 1, so 3 overwrites lines[2], the line of face 1; 0 or less changes
    // nothing.
    if (replaced_line > 0)
        lines[replaced_line - 1] = replacement;
    // Every line ends with CR LF, the last one too; a line_count of 5 keeps the first line and
    // faces 0 to 3.
    return lines.mid(0, line_count).join("\r\n") + "\r\n";
}

bool file_write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure: true only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
