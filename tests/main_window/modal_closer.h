// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// Closes every message box that comes up, by its OK button, keeping what the last
// one said. on_shown runs first, while the box is still up.
class ModalCloser : public QObject
{
  public:
    ModalCloser();

    std::function<void()> on_shown;
    int seen = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

  private:
    void close_if_shown();

    QTimer poll_;
};

// The file command whose failure a warning box reports.
enum class FileCommand { load, save };

// Checks that closer saw exactly one box, the warning of a failed command on path:
// its icon, its title (the menu entry's), the headline of that command, the file, and
// the reason, or the start of it. Check QTest::currentTestFailed() after it.
void file_warning_verify(const ModalCloser& closer, FileCommand command, const QString& path,
                         const QString& reason);
