// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSpinBox>

class QLabel;

// A bare pair of vertical arrows that steps an integer value, with the value shown
// by a separate label beside it rather than in an edit field of its own. Built on
// QSpinBox so that keyboard stepping, auto-repeat, the wheel and the screen
// reader's spin-box role with its value all come from Qt.
class ArrowSpinner : public QSpinBox
{
    Q_OBJECT

  public:
    explicit ArrowSpinner(QWidget* parent = nullptr);

    // label shows the value from now on, whoever changes it.
    void bind(QLabel* label);
};
