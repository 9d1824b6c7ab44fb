// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_roll.h"
#include "dice_state.h"
#include "file_chooser.h"
#include "parameter_file.h"
#include "random_source.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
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

// The program's main window: owns the one dice state and the roll timer whose
// interval is the roll interval, shows the dice and carries every menu command.
//
// The windows it opens get copies: the settings dialog hands its edits back through
// settings_apply(), the engine draws from the state and writes the dice through the
// dice_display interface, and nothing else writes the state.
class MainWindow : public QMainWindow, private vexel::dice_display
{
    Q_OBJECT

  public:
    // chooser and random are injectable for tests; null means the real ones.
    explicit MainWindow(std::unique_ptr<FileChooser> chooser = {},
                        std::unique_ptr<vexel::random_source> random = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The client area under the menu bar, in twips.
    static constexpr QSize client_size{2040, 1080};

    const vexel::dice_state& state() const { return state_; }
    int roll_interval() const;
    bool rolling() const;

    // Takes the dice count and weights of state (its cumulative tables rebuilt to
    // match) and the roll interval, and lays the dice out for the count.
    void settings_apply(const vexel::dice_state& state, int interval_ms);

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

  protected:
    // One local .pmr file may be dropped on the window, whenever the load command
    // is available; anything else is refused while it is dragged over.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void controls_create();
    void menus_create();
    void dice_arrange();

    void start_stop();
    void roll_tick();
    void settings_open();
    void settings_load();
    void settings_save();
    void help_show();
    void version_show();

    void state_commands_enable(bool enabled);
    std::optional<vexel::file_error> settings_file_read(const QString& path);
    void load_failure_report(const QString& path, const vexel::file_error& error);
    void failure_report(const QString& command, const QString& what, const QString& path,
                        const vexel::file_error& error);
    std::optional<QString> droppable_file(const QDropEvent& event) const;
    // Each die's accessible name is its digit, made true again when the dice stop.
    void dice_names_update();
    QString roll_result() const;
    // The palette index of the colour die shows, for the screen reader to name.
    int shown_color(const QLabel& die) const;

    void set_die_text(int die, std::string_view text) override;
    void set_die_color(int die, vexel::rgb color) override;

    vexel::dice_state state_;
    QTimer* roll_timer_ = nullptr;
    QPushButton* start_stop_button_ = nullptr;
    std::array<QLabel*, vexel::dice_max> dice_{};
    QAction* settings_action_ = nullptr;
    QAction* load_action_ = nullptr;
    QAction* save_action_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<FileChooser> chooser_;
    std::unique_ptr<vexel::random_source> random_;
    // A window of its own rather than a child, so that disabling the main window
    // while another of its windows is open leaves the help readable.
    std::unique_ptr<HelpViewer> help_viewer_;
};
