// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/settings_dialog/weight_kind.h"

#include <QCoreApplication>

class QLabel;
class QWidget;
class SpokenScrollBar;
class SpokenSlider;

// One weight of a table, laid out on one line of its frame: the row key (the
// face as a digit, or the colour as a swatch), the coarse slider that holds the
// weight, the fine bar that nudges it by one, the weight as text and its share of
// the table. The row only builds and greys its controls; how they react to one
// another is the table's business, since that needs the whole table.
class WeightRow
{
    Q_DECLARE_TR_FUNCTIONS(WeightRow)

  public:
    // The controls become children of frame, named after the table (die, kind)
    // with index as their element index: "die_2_colors_slider(5)", "die_2_colors_share(5)".
    WeightRow(QWidget* frame, int die, WeightKind kind, int index);

    QLabel* key() const { return key_; }
    SpokenSlider* slider() const { return slider_; }
    SpokenScrollBar* fine_bar() const { return fine_; }
    QLabel* value_label() const { return value_; }
    QLabel* share_label() const { return share_; }

    void set_enabled(bool enabled) const;

  private:
    QLabel* key_;
    SpokenSlider* slider_;
    SpokenScrollBar* fine_;
    QLabel* value_;
    QLabel* share_;
};
