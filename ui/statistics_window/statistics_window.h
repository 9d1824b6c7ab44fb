// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "file_chooser.h"
#include "statistics.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTimer;
class RollTally;
class ShareChart;

// Does each die do what its weights say? For every die in use, its digits and its
// colours: weight, set share, count, observed share and difference in a table, the
// two shares side by side in a chart, and the verdict of statistics_report_make; the
// results the dice stopped on, newest first; Reset and a CSV export.
//
// The window reads the tally its owner keeps and is told when it changed. While the
// dice roll it repaints the charts at most five times a second and rewrites the tables
// once a second, so a screen reader hears at most one change a second.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

  public:
    // chooser is injectable for tests; null means the platform's save dialog for CSV.
    explicit StatisticsWindow(RollTally& tally, std::unique_ptr<FileChooser> chooser = {},
                              QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    void chooser_set(std::unique_ptr<FileChooser> chooser);

    // The dice drew once more.
    void roll_note();
    // The dice stopped, or their count or weights changed: everything is shown anew.
    void stop_note();
    void dice_change_note();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct table_view {
        QLabel* verdict = nullptr;
        QTableWidget* table = nullptr;
        ShareChart* chart = nullptr;
    };

    void controls_create();
    QWidget* die_page_create(int die);
    QScrollArea* page_scrolled(QWidget* page);
    void size_initial_set();
    table_view table_create(QWidget* page, int die, vexel::table_kind kind);
    // figures_refresh_spoken also gives the labels and the tables their accessible
    // texts: each new one is an event for every screen reader, so while the dice roll
    // they keep the figures of the last stop and only the visible text moves.
    void figures_refresh(bool spoken);
    void figures_refresh_spoken() { figures_refresh(true); }
    void figures_refresh_silent() { figures_refresh(false); }
    void charts_refresh();
    void table_fill(const table_view& view, const vexel::table_report& report, bool spoken);
    void history_refresh();
    void counts_reset();
    void csv_export();

    RollTally& tally_;
    std::unique_ptr<FileChooser> chooser_;
    QLabel* notice_ = nullptr;
    QLabel* summary_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<std::array<table_view, 2>, vexel::dice_max> views_{};
    std::vector<QScrollArea*> scrollers_;
    QTableWidget* history_ = nullptr;
    QLabel* history_dropped_ = nullptr;
    QTimer* chart_timer_ = nullptr;
    QTimer* table_timer_ = nullptr;
};
