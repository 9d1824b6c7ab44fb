// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "statistics.h"

#include <QStringList>
#include <QWidget>
#include <vector>

// A table's set shares and observed shares side by side, one pair of bars per row,
// painted in logical coordinates so that it is sharp at every scale. The colours are
// palette roles (Mid for the set share, Highlight for the observed one), which every
// light and dark scheme keeps apart from the window and from each other.
class ShareChart : public QWidget
{
    Q_OBJECT

  public:
    explicit ShareChart(QStringList row_names, QWidget* parent = nullptr);

    // Repaints only when a bar would change.
    void rows_set(std::vector<vexel::row_figures> rows);
    const std::vector<vexel::row_figures>& rows() const { return rows_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct layout {
        int top = 0;
        int base = 0;
        double largest = 0.1;
    };
    layout layout_make(const std::vector<vexel::row_figures>& rows) const;
    // Each row's set and observed bar heights in pixels, at the widget's size now.
    std::vector<int> bar_heights(const std::vector<vexel::row_figures>& rows) const;

    const QStringList row_names_;
    std::vector<vexel::row_figures> rows_;
};
