// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "owned_window.h"

class QLabel;
class QPushButton;
class ImageList;

// The version window: icon, name, version, author and date. Owned by the main
// window, which it disables while it is open; deletes itself when closed, so
// every opening builds it afresh.
class Form3 : public OwnedWindow
{
    Q_OBJECT

  public:
    explicit Form3(QWidget* owner);

    // The name and version that Label1 shows, and the command line's --version too.
    static QString name_and_version() { return QStringLiteral("Vexel ver.1.00"); }

    // Public so tests drive it as a click would.
    void Command1_Click();

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;
    ImageList* ImageList1 = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build_controls();
    void Form_Load();
};
