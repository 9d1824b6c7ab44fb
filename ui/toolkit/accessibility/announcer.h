// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

class QTimer;

// Has the screen reader speak a short text, such as the outcome of a command, without
// moving the focus or showing anything on screen. Qt's AT-SPI bridge sends a changed
// name or text in a form that Orca 43 cannot read, so a changed caption goes unspoken;
// what Orca does speak is a notification that appears. The announcer is that
// notification: an empty child widget that the screen reader sees as one, shown anew
// for every text.
class Announcer : public QWidget
{
    Q_OBJECT

  public:
    // How the screen reader introduces each text.
    enum class Voice {
        // As a notification: Orca says "notification" (in Japanese 「通知」) first. For
        // the outcome of a command.
        notification,
        // As the text alone. For texts heard many times in a row, such as a control's
        // value as it moves. Orca 43 speaks a notification inside a status bar as a
        // status line, without its role; the announcer then sits in an empty status
        // bar of its own, the same size as itself.
        status_line,
    };

    explicit Announcer(QWidget* parent, Voice voice = Voice::notification);

    // Replaces whatever is still pending; the screen reader hears text once control is
    // back in the event loop.
    void announce(const QString& text);

  signals:
    // The text has just been handed to the screen reader.
    void announced(const QString& text);

  private:
    void present();

    QTimer* pending_;
};

// The empty status bar that holds an announcer of the status-line voice.
class AnnouncerStatusLine : public QWidget
{
    Q_OBJECT

  public:
    explicit AnnouncerStatusLine(QWidget* parent);
};
