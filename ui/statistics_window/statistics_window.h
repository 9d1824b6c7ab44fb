// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/evidence.h"
#include "engine/statistics.h"
#include "ui/toolkit/files/file_chooser.h"

#include <QDialog>
#include <array>
#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QTimer;
class RollTally;
class ShareChart;

// Do the dice draw what a reference says? The reference is the user's choice: the
// dice's own weights (a check of the draw), an ordinary die, or a settings file's
// dice. For every die in use, its digits and its colours: weight, chance, reference
// chance, count, observed share and difference in a table, the reference and observed
// shares side by side in a chart, and the verdict of statistics_report_make, which may
// be read after every roll; against another reference than the weights, how many rolls
// someone expecting it would likely take to notice the die. Then the results the dice
// stopped on, newest first; Reset and a CSV export.
//
// The window reads the tally its owner keeps and is told when it changed. While the
// dice roll it rewrites the tables and repaints the charts of the page in view once a
// second, in one repaint of the window (each costs more than all the counting), so a
// screen reader hears at most one change a second.
class StatisticsWindow : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatisticsWindow)

  public:
    // chooser is injectable for tests; null means the platform's save dialog for CSV.
    explicit StatisticsWindow(RollTally& tally, std::unique_ptr<FileChooser> chooser = {},
                              QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    void chooser_set(std::unique_ptr<FileChooser> chooser);
    // Where a settings file to compare with is chosen; null means the platform's dialog.
    void reference_chooser_set(std::unique_ptr<FileChooser> chooser);

    // The dice drew once more.
    void roll_note();
    // The dice stopped, or their count or weights changed: everything is shown anew.
    void stop_note();
    void dice_change_note();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct table_view {
        QLabel* verdict = nullptr;
        QTableWidget* table = nullptr;
        ShareChart* chart = nullptr;
    };
    // What a die's rolls-to-notice estimate depends on: its tables, the reference's and
    // the number of tables tested.
    using detection_key = std::tuple<vexel::face_table, vexel::color_table, vexel::face_table,
                                     vexel::color_table, int>;

    void controls_create();
    QWidget* reference_row_create();
    void reference_choose(int index);
    // The settings the counts are read against now.
    const vexel::dice_settings& reference_settings() const;
    vexel::statistics_report report_make() const;
    QString reference_phrase() const;
    // The charts beside their tables, or under them where the window is too narrow for
    // both side by side.
    void tables_arrange(bool stacked);
    void detections_refresh(const vexel::statistics_report& report);
    detection_key detection_key_of(int die, int tables_tested) const;
    void detections_compute(int tables_tested);
    void detection_take(const detection_key& key, const vexel::detection_estimate& estimate);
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
    // The charts of the page in view, or of every die.
    void charts_refresh(bool every_die);
    // The die whose page is in view; 0 on the history's.
    int shown_die() const;
    void table_fill(const table_view& view, const vexel::table_report& report, bool spoken);
    void history_refresh();
    void counts_reset();
    void keeping_notice_refresh();
    void csv_export();

    RollTally& tally_;
    std::unique_ptr<FileChooser> chooser_;
    std::unique_ptr<FileChooser> reference_chooser_;
    vexel::reference_kind reference_ = vexel::reference_kind::weights;
    vexel::dice_settings reference_file_settings_;
    QString reference_file_name_;
    QComboBox* reference_box_ = nullptr;
    QLabel* evidence_note_ = nullptr;
    std::array<QLabel*, vexel::dice_max> detections_{};
    std::array<QGridLayout*, vexel::dice_max> grids_{};
    bool stacked_ = false;
    int side_by_side_width_ = 0;
    std::map<detection_key, vexel::detection_estimate> detection_cache_;
    bool detection_running_ = false;
    QLabel* notice_ = nullptr;
    QLabel* keeping_notice_ = nullptr;
    QLabel* summary_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<std::array<table_view, 2>, vexel::dice_max> views_{};
    std::vector<QScrollArea*> scrollers_;
    QTableWidget* history_ = nullptr;
    QLabel* history_dropped_ = nullptr;
    QTimer* table_timer_ = nullptr;
    // Last, so that it is joined before anything it reports to is gone.
    std::jthread detection_thread_;
};
