// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

// The program's help window: shows an HTML help file from its first page, the
// contents, and follows the links inside it. It is a window of its own, so the
// program stays usable beside it; when the file cannot be read it says so in place
// of the text.
class HelpViewer : public QWidget
{
    Q_OBJECT

  public:
    explicit HelpViewer(QString help_file, QWidget* parent = nullptr);

    // Shows the first page of the file, its contents.
    void contents_show();

    QTextBrowser* browser() const { return browser_; }
    const QString& help_file() const { return help_file_; }

  private:
    void missing_show();

    const QString help_file_;
    QTextBrowser* browser_ = nullptr;
    QPushButton* contents_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
};
