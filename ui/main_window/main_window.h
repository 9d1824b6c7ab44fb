// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_roll.h"
#include "engine/dice_settings.h"
#include "engine/random_source.h"
#include "engine/settings_file.h"
#include "tally/roll_tally.h"
#include "ui/toolkit/files/file_chooser.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class Announcer;
class HelpViewer;
class SettingsDialog;
class StatisticsWindow;

// The program's main window: owns the one settings value and the roll timer that
// runs at its interval, shows the dice and carries every menu command.
//
// The windows it opens get copies: the settings dialog hands its edits back through
// settings_apply(). Each tick the engine rolls the settings into a roll value, which
// the window paints and, when the dice stop, announces; nothing else writes the
// settings.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

  public:
    // chooser and random are injectable for tests; null means the real ones.
    explicit MainWindow(std::unique_ptr<FileChooser> chooser = {},
                        std::unique_ptr<vexel::random_source> random = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The client area under the menu bar, in twips.
    static constexpr QSize client_size{2040, 1080};

    const vexel::dice_settings& settings() const { return settings_; }
    // What the dice show: the last roll, or before the first one, 1 on the standard
    // colour for each die.
    const vexel::roll& shown_roll() const { return shown_roll_; }
    bool rolling() const;

    // Takes settings, lays the dice out for their count and rolls at their interval.
    void settings_apply(const vexel::dice_settings& settings);

    // Loads the settings file at path as the load command does with a chosen file,
    // warning when it fails. For a file named on the command line or dropped on the
    // window.
    void settings_file_open(const QString& path);

    // What the screen reader is told when the dice start and stop.
    Announcer* announcer() const { return announcer_; }

    // The help window, while one is open.
    HelpViewer* help_viewer() const { return help_viewer_.get(); }

    // The name of the help file in the language in force, "vexel.hlp" in Japanese and
    // "vexel.en.hlp" in English, resolved against the current folder when help is
    // asked for.
    static QString help_file_name();

    // Keeps what the dice draw and stop on across runs, in the statistics store at
    // path, opened once the window is on screen: start-up waits for no database.
    void statistics_keep(const std::filesystem::path& path);

    // What the dice have drawn and stopped on, counted from start-up whether or not
    // the statistics window is open.
    const RollTally& tally() const { return tally_; }
    // The statistics window, once it has been opened.
    StatisticsWindow* statistics_window() const { return statistics_window_.get(); }

  signals:
    // Each tick's roll, after the tally counted it.
    void rolled(const vexel::roll& rolled);
    // The dice stopped on this roll, which the tally holds in its history.
    void stopped(const vexel::roll& result);
    // The dice count or a weight changed, and the tally started counting again.
    void dice_changed();

  protected:
    // One local .pmr file may be dropped on the window, whenever the load command
    // is available; anything else is refused while it is dragged over.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The first paint comes once the window is on screen; the icon follows it.
    void paintEvent(QPaintEvent* event) override;

  private:
    void controls_create();
    void menus_create();
    void dice_arrange();

    void start_stop();
    void roll_tick();
    void settings_open();
    // The load command: a file chosen in the file dialog, opened as below.
    void settings_file_choose();
    void settings_save();
    void help_show();
    void statistics_show();
    void version_show();

    void state_commands_enable(bool enabled);
    // Opens the store and tells what opening it came to, where that needs telling.
    void statistics_keep_open(const std::filesystem::path& path);
    // Reads the file and, when all of it is good, takes its settings; says nothing
    // of a failure, which its callers report.
    std::optional<vexel::file_error> settings_file_take(const QString& path);
    void load_failure_report(const QString& path, const vexel::file_error& error);
    std::optional<QString> droppable_file(const QDropEvent& event) const;
    // Each die's accessible name is its digit, made true again when the dice stop.
    void dice_names_update();
    void roll_show(const vexel::roll& shown);
    void die_paint(QLabel& label, const vexel::die_face& face) const;

    vexel::dice_settings settings_;
    vexel::roll shown_roll_;
    QTimer* roll_timer_ = nullptr;
    QPushButton* start_stop_button_ = nullptr;
    std::array<QLabel*, vexel::dice_max> dice_{};
    QAction* settings_action_ = nullptr;
    QAction* statistics_action_ = nullptr;
    QAction* load_action_ = nullptr;
    QAction* save_action_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<FileChooser> chooser_;
    std::unique_ptr<vexel::random_source> random_;
    // A window of its own rather than a child, so that disabling the main window
    // while another of its windows is open leaves the help readable.
    std::unique_ptr<HelpViewer> help_viewer_;
    RollTally tally_{settings_};
    // A window of its own, like the help: watching the counts grow beside the dice is
    // what it is for, also while another window disables this one.
    std::unique_ptr<StatisticsWindow> statistics_window_;
    bool icon_given_ = false;
    std::optional<std::filesystem::path> keep_path_;
};
