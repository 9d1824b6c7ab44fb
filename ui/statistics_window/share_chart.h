// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/statistics.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <vector>

// A table's reference shares and observed shares side by side, one pair of bars per
// row, painted in logical coordinates so that it is sharp at every scale. The colours
// come from the palette (outline_color for the reference, mark_color for the observed),
// which keeps them apart and readable on the window in every light and dark scheme.
//
// While the dice roll the bars move once a second; the legend, the base
// line and the row names do not. Those are drawn once into a pixmap at the screen's
// pixel ratio, and a move repaints only the rows whose bars changed, over that
// pixmap: the chart paints its whole background, so the window and the tab page
// under it are not painted again.
class ShareChart : public QWidget
{
    Q_OBJECT

  public:
    explicit ShareChart(QStringList row_names, QWidget* parent = nullptr);

    // Repaints only the rows whose bars would change.
    void rows_set(std::vector<vexel::row_figures> rows);
    const std::vector<vexel::row_figures>& rows() const { return rows_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct layout {
        int top = 0;
        int base = 0;
        double largest = 0.1;
    };
    layout layout_make(const std::vector<vexel::row_figures>& rows) const;
    // Each row's set and observed bar heights in pixels, at the widget's size now.
    std::vector<int> bar_heights(const std::vector<vexel::row_figures>& rows) const;
    // The top of the tallest bar and the base line, under the legend and over the row
    // names, and the width each row has.
    int bars_top() const { return line_ + line_ / 2; }
    int base_line() const { return height() - line_ - 2; }
    double slot_width() const;
    // Where row r's pair of bars stands, from the top of the bars to the base line.
    QRect row_area(int row) const;
    // The parts that do not move, drawn again when the size, font, colours or pixel
    // ratio change.
    void backdrop_draw();

    const QStringList row_names_;
    std::vector<vexel::row_figures> rows_;
    std::vector<int> heights_;
    int line_ = 0;
    QPixmap backdrop_;
};
