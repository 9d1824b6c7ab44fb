// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QScrollBar>
#include <QSlider>
#include <QString>
#include <functional>

// A slider and a scroll bar that the screen reader hears in the program's words, for a
// value that means more than its number (a weight and its share of a table):
//
// - The accessible description is asked of describe whenever a screen reader reads
//   it, so it is always current and a change costs no event. (Qt 6.4 tells of a set
//   description in a form that Orca 43 fails on, and a table of them changing at once
//   would be a flood.) Orca speaks the description after the name, role and value
//   when the control takes the keyboard.
// - While such a control has the keyboard, Qt does not pass on the value changes of
//   any of them: Orca would speak the bare number, to be cut off at once by the
//   program's own words for it (an Announcer). The value stays readable over AT-SPI
//   at any time, and every other change is passed on as usual.
using Describe = std::function<QString()>;

class SpokenSlider : public QSlider
{
    Q_OBJECT

  public:
    SpokenSlider(Qt::Orientation orientation, QWidget* parent);

    Describe describe;
};

class SpokenScrollBar : public QScrollBar
{
    Q_OBJECT

  public:
    SpokenScrollBar(Qt::Orientation orientation, QWidget* parent);

    Describe describe;
};
