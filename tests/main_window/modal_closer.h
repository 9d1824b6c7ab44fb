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
