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
class Form2;

// The program's main window: owns the one dice state and the roll timer whose
// interval is the roll interval, shows the dice and carries every menu command.
class Form1 : public QMainWindow, private vexel::dice_display
{
    Q_OBJECT

  public:
    // chooser and random are injectable for tests; null means the real ones.
    explicit Form1(std::unique_ptr<FileChooser> chooser = {},
                   std::unique_ptr<vexel::random_source> random = {}, QWidget* parent = nullptr);
    ~Form1() override;

    vexel::dice_state& state() { return state_; }
    const vexel::dice_state& state() const { return state_; }

    void dice_arrange();
    // Copies the open settings dialog's values into the state and the timer; runs
    // when the dialog signals that its apply button was pressed.
    void parameter_set();

    // Menu handlers, public so tests and benchmarks drive them as a click would.
    void mnuparameter_Click();
    void mnuload_Click();
    void mnusave_Click();
    void mnuend_Click();
    void mnuhfile_Click();
    void mnuversion_Click();
    void Command1_Click();

    // Loads the parameter file at path as the load command does with a chosen file,
    // warning when it fails. For a file named on the command line or dropped on the
    // window.
    void parameter_open(const QString& path);

    // What the screen reader is told when the dice start and stop.
    Announcer* announcer() const { return announcer_; }

    // The help window, while one is open.
    HelpViewer* help_viewer() const { return help_viewer_.get(); }

    // The name of the help file, resolved against the current folder when help is
    // asked for.
    static QString help_file_name() { return QStringLiteral("vexel.hlp"); }

    QTimer* Timer1 = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QLabel*, vexel::dice_max> Label1{};
    QMenu* mnufile = nullptr;
    QAction* mnuparameter = nullptr;
    QAction* mnubar1 = nullptr;
    QAction* mnuload = nullptr;
    QAction* mnusave = nullptr;
    QAction* mnubar2 = nullptr;
    QAction* mnuend = nullptr;
    QMenu* mnuhelp = nullptr;
    QAction* mnuhfile = nullptr;
    QAction* mnuversion = nullptr;

  protected:
    // One local .pmr file may be dropped on the window, whenever the load command
    // is available; anything else is refused while it is dragged over.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void controls_create();
    void menus_create();
    void Form_Load();
    void Timer1_Timer();
    void parameter_show();
    void state_commands_enable(bool enabled);
    std::optional<vexel::file_error> parameter_read(const QString& path);
    void load_failure_report(const QString& path, const vexel::file_error& error);
    std::optional<QString> droppable_file(const QDropEvent& event) const;
    QString roll_result() const;
    // The palette index of the colour die shows, for the screen reader to name.
    int shown_color(const QLabel& die) const;
    void failure_report(const QString& command, const QString& what, const QString& path,
                        const vexel::file_error& error);

    void set_die_text(int die, std::string_view text) override;
    void set_die_color(int die, vexel::rgb color) override;

    vexel::dice_state state_;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<FileChooser> chooser_;
    std::unique_ptr<vexel::random_source> random_;
    // A window of its own rather than a child, so that disabling the main window
    // while another of its windows is open leaves the help readable.
    std::unique_ptr<HelpViewer> help_viewer_;
    // The settings dialog while it is open; it deletes itself when it closes.
    QPointer<Form2> settings_dialog_;
};
