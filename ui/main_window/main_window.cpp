// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/main_window/main_window.h"

#include "ui/main_window/roll_result_text.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/toolkit/accessibility/announcer.h"
#include "ui/toolkit/accessibility/unseen_window_quiet.h"
#include "ui/toolkit/files/dialog_file_chooser.h"
#include "ui/toolkit/files/file_chooser.h"
#include "ui/toolkit/files/file_failure_box.h"
#include "ui/toolkit/files/recent_folder.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/die_colors.h"
#include "ui/toolkit/look/field_colors.h"
#include "ui/toolkit/look/twips.h"
#include "ui/toolkit/texts/file_error_text.h"
#include "ui/toolkit/texts/program_language.h"
#include "ui/toolkit/windows/app_icon.h"
#include "ui/toolkit/windows/help_viewer.h"
#include "ui/toolkit/windows/owned_window.h"
#include "ui/toolkit/windows/window_place.h"
#include "ui/version_window/version_window.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace
{

// Left edge and width of each shown die, in twips, for one, two and three dice. All
// layouts cover the span of the START button, 120 to 1935.
struct die_place {
    int left;
    int width;
};
constexpr std::array<std::array<die_place, vexel::dice_max>, vexel::dice_max> dice_layouts = {{
    {{{120, 1815}, {0, 0}, {0, 0}}},
    {{{120, 915}, {1020, 915}, {0, 0}}},
    {{{120, 615}, {720, 615}, {1320, 615}}},
}};

constexpr int client_width = MainWindow::client_size.width();
constexpr int client_height = MainWindow::client_size.height();
constexpr int die_top = 0;
constexpr int die_height = 495;
constexpr int die_point_size = 24;

void program_folder_enter()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

// The dice are what the user watches, also while an open dialog disables the
// window behind it: their digits and colours look the same in either state.
QPalette disabled_look_matched(QPalette colors)
{
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window})
        colors.setColor(QPalette::Disabled, role, colors.color(QPalette::Active, role));
    return colors;
}

bool is_settings_file_name(const QString& path)
{
    // The file type (*.pmr) ignores case, as a name from another system may not.
    return path.endsWith(QStringLiteral(".pmr"), Qt::CaseInsensitive);
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<FileChooser> chooser,
                       std::unique_ptr<vexel::random_source> random, QWidget* parent)
    : QMainWindow(parent), chooser_(std::move(chooser)), random_(std::move(random))
{
    if (!chooser_)
        chooser_ = std::make_unique<DialogFileChooser>(settings_file_filter());
    controls_create();
    menus_create();
    if (!random_)
        random_ = std::make_unique<vexel::seeded_random>(vexel::seeded_random::from_clock());
    program_folder_enter();
    shown_roll_.dice_count = settings_.dice_count();
    dice_arrange();
}

MainWindow::~MainWindow() = default;

QString MainWindow::help_file_name()
{
    return program_language() == ProgramLanguage::english ? QStringLiteral("vexel.en.hlp")
                                                          : QStringLiteral("vexel.hlp");
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // On X11 every size of the icon is decoded and sent to the server as a window
    // maps, which held the first window back; given once it is on screen, the icon
    // goes to the window manager as a changed icon does, and every window has it
    // from then on as the application's.
    if (!icon_given_) {
        icon_given_ = true;
        QTimer::singleShot(0, this, [] { app_icon(); });
    }
    if (keep_path_) {
        QTimer::singleShot(0, this, [this, path = *keep_path_] { statistics_keep_open(path); });
        keep_path_.reset();
    }
}

void MainWindow::statistics_keep(const std::filesystem::path& path)
{
    keep_path_ = path;
}

void MainWindow::statistics_keep_open(const std::filesystem::path& path)
{
    const vexel::store_open_result result = tally_.keep_open(path);
    if (statistics_window_)
        statistics_window_->dice_change_note();
    const QString file = QFile::decodeName(path.c_str());
    QString message;
    if (result.state == vexel::store_state::moved_aside)
        message =
            tr("統計のファイルが壊れていたか、Vexel のものではなかったため、別の名前で残して、"
               "新しいファイルで始めました。\n\n元のファイル：%1\n残したファイル：%2")
                .arg(file, QFile::decodeName(result.moved_to.c_str()));
    else if (result.state == vexel::store_state::newer)
        message =
            tr("統計のファイルは新しいバージョンの Vexel で書かれているため、そのままにしています。"
               "今回振った分は保存されません。\n\nファイル：%1")
                .arg(file);
    if (message.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("統計"), message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("statistics_file_notice"));
    box.setFont(dialog_font());
    box.exec();
}

void MainWindow::controls_create()
{
    setObjectName(QStringLiteral("main_window"));
    setWindowTitle(QStringLiteral("VEXEL"));
    // The window's own captions, whatever font the desktop sets.
    setFont(dialog_font());

    auto* client = new QWidget(this);
    setCentralWidget(client);

    const QFont die_font = layout_font(die_point_size);
    const auto& three_dice = dice_layouts[vexel::dice_max - 1];
    for (int d = 1; d <= vexel::dice_max; ++d) {
        auto* label = new QLabel(QStringLiteral("1"), client);
        label->setObjectName(QStringLiteral("die_%1").arg(d));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(die_font);
        label->setPalette(disabled_look_matched(label->palette()));
        const die_place place = three_dice[vexel::die_index(d)];
        label->setGeometry(twips_rect(place.left, die_top, place.width, die_height));
        label->setAccessibleName(label->text());
        label->setAccessibleDescription(tr("ダイス%1").arg(d));
        dice_[vexel::die_index(d)] = label;
    }

    start_stop_button_ = new QPushButton(QStringLiteral("START"), client);
    start_stop_button_->setObjectName(QStringLiteral("start_stop_button"));
    start_stop_button_->setGeometry(twips_rect(120, 600, 1815, 375));
    connect(start_stop_button_, &QPushButton::clicked, this, &MainWindow::start_stop);

    announcer_ = new Announcer(client);

    roll_timer_ = new QTimer(this);
    roll_timer_->setObjectName(QStringLiteral("roll_timer"));
    // A coarse timer may slip by up to 5 %, and the interval is what the user set.
    roll_timer_->setTimerType(Qt::PreciseTimer);
    roll_timer_->setInterval(settings_.interval_ms());
    connect(roll_timer_, &QTimer::timeout, this, &MainWindow::roll_tick);

    setAcceptDrops(true);
}

void MainWindow::menus_create()
{
    // Captions carry no '&', so Qt gives them no access keys; no entry has a shortcut.
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto menu_add = [this](const QString& name, const QString& caption) {
        QMenu* list = menuBar()->addMenu(caption);
        list->setObjectName(name);
        // A list is a window of its own and takes no font from the menu bar.
        list->setFont(dialog_font());
        // Qt names an open list after its window title, which a menu does not have.
        list->setAccessibleName(caption);
        return list;
    };

    QMenu* const file_menu = menu_add(QStringLiteral("file_menu"), tr("ファイル"));
    settings_action_ =
        entry(file_menu, "settings_action", tr("設定", "menu entry"), &MainWindow::settings_open);
    statistics_action_ = entry(file_menu, "statistics_action", tr("統計", "menu entry"),
                               &MainWindow::statistics_show);
    file_menu->addSeparator();
    load_action_ = entry(file_menu, "load_action", tr("設定呼出", "menu entry"),
                         &MainWindow::settings_file_choose);
    save_action_ =
        entry(file_menu, "save_action", tr("設定保存", "menu entry"), &MainWindow::settings_save);
    file_menu->addSeparator();
    entry(file_menu, "exit_action", tr("終了"), &MainWindow::close);

    QMenu* const help_menu = menu_add(QStringLiteral("help_menu"), tr("ヘルプ", "menu"));
    entry(help_menu, "help_action", tr("ヘルプ", "menu entry"), &MainWindow::help_show);
    entry(help_menu, "about_action", tr("バージョン情報"), &MainWindow::version_show);

    // The client area has its fixed size; the menu bar comes on top of it, as high as
    // it needs to be at that width.
    const int width = twips(client_width);
    resize(width, twips(client_height) + menuBar()->heightForWidth(width));
}

void MainWindow::dice_arrange()
{
    const auto& layout = dice_layouts[vexel::die_index(settings_.dice_count())];
    for (int d = 1; d <= vexel::dice_max; ++d) {
        QLabel* label = dice_[vexel::die_index(d)];
        if (d > settings_.dice_count()) {
            label->hide();
            continue;
        }
        const die_place place = layout[vexel::die_index(d)];
        label->move(twips(place.left), label->y());
        label->resize(twips(place.width), label->height());
        label->show();
    }
}

bool MainWindow::rolling() const
{
    return roll_timer_->isActive();
}

void MainWindow::settings_open()
{
    // The dialog's rows speak through a status line of this window, for as long as the
    // dialog is open.
    auto* const row_announcer = new Announcer(centralWidget(), Announcer::Voice::status_line);
    auto* const dialog = owned_window_make<SettingsDialog>(this, settings_, *row_announcer);
    connect(dialog, &QObject::destroyed, row_announcer->parentWidget(), &QObject::deleteLater);
    connect(dialog, &SettingsDialog::applied, this, &MainWindow::settings_apply);
    dialog->show();
}

void MainWindow::settings_apply(const vexel::dice_settings& settings)
{
    settings_ = settings;
    // Dice that come back into use show again what they showed before.
    shown_roll_.dice_count = settings_.dice_count();
    dice_arrange();
    roll_timer_->setInterval(settings_.interval_ms());
    if (tally_.settings_change(settings_))
        emit dice_changed();
}

void MainWindow::start_stop()
{
    // Orca 43 does not hear the caption change, and the result is what the press was
    // for; a tick says nothing, as twenty announcements a second would drown the reader.
    if (roll_timer_->isActive()) {
        start_stop_button_->setText(QStringLiteral("START"));
        roll_timer_->stop();
        state_commands_enable(true);
        dice_names_update();
        tally_.stop_add(shown_roll_, QDateTime::currentDateTime());
        emit stopped(shown_roll_);
        announcer_->announce(roll_result_text(shown_roll_));
    } else {
        start_stop_button_->setText(QStringLiteral("STOP"));
        roll_timer_->start();
        state_commands_enable(false);
        announcer_->announce(start_stop_button_->text());
    }
}

void MainWindow::dice_names_update()
{
    for (QLabel* const die : dice_) {
        if (die->accessibleName() != die->text())
            die->setAccessibleName(die->text());
    }
}

void MainWindow::state_commands_enable(bool enabled)
{
    settings_action_->setEnabled(enabled);
    load_action_->setEnabled(enabled);
    save_action_->setEnabled(enabled);
}

void MainWindow::roll_tick()
{
    const vexel::roll rolled = vexel::dice_roll(settings_, *random_);
    tally_.roll_add(rolled);
    roll_show(rolled);
    emit this->rolled(rolled);
}

void MainWindow::roll_show(const vexel::roll& shown)
{
    shown_roll_ = shown;
    for (int d = 1; d <= shown.dice_count; ++d)
        die_paint(*dice_[vexel::die_index(d)], shown.die(d));
}

void MainWindow::die_paint(QLabel& label, const vexel::die_face& face) const
{
    const QString caption = QString::number(face.digit);
    // The accessible name stays what it was until the dice stop: a name change is an
    // event for every screen reader on the desktop, twenty a second while rolling.
    if (label.text() != caption)
        label.setText(caption);
    const QColor background = die_color(face.color, palette());
    if (label.autoFillBackground() && label.palette().color(QPalette::Window) == background)
        return;
    // The digit's colour goes with the background: the window's text colour where
    // it reads well, black or white where a dark desktop palette's light text would
    // vanish. Every colour group looks the same, the disabled one included.
    label.setPalette(
        disabled_look_matched(field_palette(label.parentWidget()->palette(), background)));
    label.setAutoFillBackground(true);
}

void MainWindow::settings_file_choose()
{
    const std::optional<QString> path = chooser_->open(this);
    std::optional<vexel::file_error> error;
    if (path)
        error = settings_file_take(*path);
    program_folder_enter();
    if (error)
        load_failure_report(*path, *error);
}

void MainWindow::settings_file_open(const QString& path)
{
    const std::optional<vexel::file_error> error = settings_file_take(path);
    if (error)
        load_failure_report(path, *error);
}

std::optional<vexel::file_error> MainWindow::settings_file_take(const QString& path)
{
    vexel::dice_settings loaded = settings_;
    std::optional<vexel::file_error> error = vexel::settings_file_load(native_path(path), loaded);
    if (!error) {
        settings_apply(loaded);
        recent_folder::remember(path);
    }
    return error;
}

void MainWindow::load_failure_report(const QString& path, const vexel::file_error& error)
{
    file_failure_show(this, tr("設定呼出", "warning box title"), settings_load_failed_headline(),
                      path, error);
}

void MainWindow::settings_save()
{
    const std::optional<QString> path = chooser_->save(this);
    std::optional<vexel::file_error> error;
    if (path)
        error = vexel::settings_file_save(native_path(*path), settings_);
    if (path && !error)
        recent_folder::remember(*path);
    program_folder_enter();
    if (error)
        file_failure_show(this, tr("設定保存", "warning box title"),
                          tr("設定ファイルを保存できませんでした。"), *path, *error);
}

void MainWindow::help_show()
{
    if (!help_viewer_) {
        help_viewer_ = std::make_unique<HelpViewer>(QFileInfo(help_file_name()).absoluteFilePath());
        // Closing the main window ends the program even while the help is open.
        help_viewer_->setAttribute(Qt::WA_QuitOnClose, false);
    } else if (!help_viewer_->isVisible()) {
        help_viewer_->contents_show();
    }
    // Beside the dice, not over them: the help is read while playing.
    if (!help_viewer_->isVisible())
        window_beside_place(*help_viewer_, *this);
    help_viewer_->show();
    help_viewer_->raise();
    help_viewer_->activateWindow();
}

void MainWindow::statistics_show()
{
    const UnseenWindowQuiet quiet;
    if (!statistics_window_) {
        statistics_window_.reset(
            static_cast<StatisticsWindow*>(layout_window_build(this, [this] {
                                               return std::make_unique<StatisticsWindow>(tally_);
                                           }).release()));
        // Closing the main window ends the program even while the statistics are open.
        statistics_window_->setAttribute(Qt::WA_QuitOnClose, false);
        StatisticsWindow* const window = statistics_window_.get();
        connect(this, &MainWindow::rolled, window, &StatisticsWindow::roll_note);
        connect(this, &MainWindow::stopped, window, &StatisticsWindow::stop_note);
        connect(this, &MainWindow::dice_changed, window, &StatisticsWindow::dice_change_note);
    }
    if (!statistics_window_->isVisible())
        window_beside_place(*statistics_window_, *this);
    statistics_window_->show();
    statistics_window_->raise();
    statistics_window_->activateWindow();
}

void MainWindow::version_show()
{
    auto* window = owned_window_make<VersionWindow>(this);
    window->show();
}

std::optional<QString> MainWindow::droppable_file(const QDropEvent& event) const
{
    // A drop is the load command by other means; it is not available while the
    // dice roll, nor while another window of the program disables this one.
    if (!load_action_->isEnabled() || !isEnabled())
        return std::nullopt;
    // Copy only: a source offering nothing but a move would delete the file once
    // it is read.
    if (!(event.possibleActions() & Qt::CopyAction))
        return std::nullopt;
    const QList<QUrl> urls = event.mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (!is_settings_file_name(path))
        return std::nullopt;
    return path;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppable_file(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = droppable_file(*event);
    if (!path) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Loaded once the drop is over: a warning box must not hold up the program
    // the file came from, which waits for the drop to finish.
    QTimer::singleShot(0, this, [this, file = *path] {
        if (load_action_->isEnabled() && isEnabled())
            settings_file_open(file);
    });
}
