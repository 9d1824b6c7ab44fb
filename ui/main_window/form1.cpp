// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "form1.h"

#include "announcer.h"
#include "app_icon.h"
#include "dialog_file_chooser.h"
#include "file_chooser.h"
#include "file_error_text.h"
#include "form3.h"
#include "help_viewer.h"
#include "japanese_font.h"
#include "roll_result_text.h"
#include "twips.h"

#include <QAction>
#include <QColor>
#include <QCoreApplication>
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

constexpr int client_width = 2040;
constexpr int client_height = 1080;
constexpr int die_top = 0;
constexpr int die_height = 495;
constexpr int die_point_size = 24;

const QString pmr_filter = QStringLiteral("(*.pmr)");

void program_folder_enter()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

std::filesystem::path native_path(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The dice are what the user watches, also while an open dialog disables the
// window behind it: their digits and colours look the same in either state.
void disabled_look_match(QLabel& die)
{
    QPalette colors = die.palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Window})
        colors.setColor(QPalette::Disabled, role, colors.color(QPalette::Active, role));
    die.setPalette(colors);
}

bool is_parameter_file_name(const QString& path)
{
    // The file type (*.pmr) ignores case, as a name from another system may not.
    return path.endsWith(QStringLiteral(".pmr"), Qt::CaseInsensitive);
}

} // namespace

Form1::Form1(std::unique_ptr<FileChooser> chooser, std::unique_ptr<vexel::random_source> random,
             QWidget* parent)
    : QMainWindow(parent), chooser_(std::move(chooser)), random_(std::move(random))
{
    if (!chooser_)
        chooser_ = std::make_unique<DialogFileChooser>(pmr_filter);
    controls_create();
    menus_create();
    Form_Load();
}

Form1::~Form1() = default;

void Form1::controls_create()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("VEXEL"));
    setWindowIcon(app_icon());

    auto* client = new QWidget(this);
    setCentralWidget(client);

    const QFont die_font = japanese_font(die_point_size);
    const auto& design = dice_layouts[vexel::dice_max - 1];
    for (int d = 1; d <= vexel::dice_max; ++d) {
        auto* label = new QLabel(QStringLiteral("1"), client);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(d));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(die_font);
        disabled_look_match(*label);
        const die_place place = design[vexel::die_index(d)];
        label->setGeometry(twips_rect(place.left, die_top, place.width, die_height));
        label->setAccessibleName(label->text());
        label->setAccessibleDescription(QStringLiteral("ダイス%1").arg(d));
        Label1[vexel::die_index(d)] = label;
    }

    Command1 = new QPushButton(QStringLiteral("START"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips_rect(120, 600, 1815, 375));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    announcer_ = new Announcer(client);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may slip by up to 5 %, and the interval is what the user set.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(vexel::standard_interval_ms);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    setAcceptDrops(true);
}

void Form1::menus_create()
{
    // Captions carry no '&', so Qt gives them no access keys; no entry has a shortcut.
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption,
                              void (Form1::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto menu_add = [this](const QString& name, const QString& caption) {
        QMenu* list = menuBar()->addMenu(caption);
        list->setObjectName(name);
        // Qt names an open list after its window title, which a menu does not have.
        list->setAccessibleName(caption);
        return list;
    };
    const auto separator = [](QMenu* menu, const char* name) {
        QAction* action = menu->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    mnufile = menu_add(QStringLiteral("mnufile"), QStringLiteral("ファイル"));
    mnuparameter =
        entry(mnufile, "mnuparameter", QStringLiteral("設定"), &Form1::mnuparameter_Click);
    mnubar1 = separator(mnufile, "mnubar1");
    mnuload = entry(mnufile, "mnuload", QStringLiteral("設定呼出"), &Form1::mnuload_Click);
    mnusave = entry(mnufile, "mnusave", QStringLiteral("設定保存"), &Form1::mnusave_Click);
    mnubar2 = separator(mnufile, "mnubar2");
    mnuend = entry(mnufile, "mnuend", QStringLiteral("終了"), &Form1::mnuend_Click);

    mnuhelp = menu_add(QStringLiteral("mnuhelp"), QStringLiteral("ヘルプ"));
    mnuhfile = entry(mnuhelp, "mnuhfile", QStringLiteral("ヘルプ"), &Form1::mnuhfile_Click);
    mnuversion =
        entry(mnuhelp, "mnuversion", QStringLiteral("バージョン情報"), &Form1::mnuversion_Click);

    // The client area has the design size; the menu bar comes on top of it, as high as
    // it needs to be at that width.
    const int width = twips(client_width);
    resize(width, twips(client_height) + menuBar()->heightForWidth(width));
}

void Form1::Form_Load()
{
    if (!random_)
        random_ = std::make_unique<vexel::clock_random>();
    program_folder_enter();
    state_ = vexel::startup_state(palette().color(QPalette::Window).rgb() & 0xFFFFFFu);
    dice_arrange();
}

void Form1::dice_arrange()
{
    if (state_.dice_count < 1 || state_.dice_count > vexel::dice_max)
        return;
    const auto& layout = dice_layouts[vexel::die_index(state_.dice_count)];
    for (int d = 1; d <= vexel::dice_max; ++d) {
        QLabel* label = Label1[vexel::die_index(d)];
        if (d > state_.dice_count) {
            label->hide();
            continue;
        }
        const die_place place = layout[vexel::die_index(d)];
        label->move(twips(place.left), label->y());
        label->resize(twips(place.width), label->height());
        label->show();
    }
}

void Form1::Command1_Click()
{
    // Orca 43 does not hear the caption change, and the result is what the press was
    // for; a tick says nothing, as twenty announcements a second would drown the reader.
    if (Timer1->isActive()) {
        Command1->setText(QStringLiteral("START"));
        Timer1->stop();
        state_commands_enable(true);
        announcer_->announce(roll_result());
    } else {
        Command1->setText(QStringLiteral("STOP"));
        Timer1->start();
        state_commands_enable(false);
        announcer_->announce(Command1->text());
    }
}

QString Form1::roll_result() const
{
    std::array<die_result, vexel::dice_max> shown;
    const auto count = static_cast<std::size_t>(std::clamp<int>(state_.dice_count, 1, vexel::dice_max));
    for (std::size_t i = 0; i < count; ++i)
        shown[i] = {Label1[i]->text(), shown_color(*Label1[i])};
    return roll_result_text(std::span(shown).first(count));
}

int Form1::shown_color(const QLabel& die) const
{
    // A die that has not rolled yet shows the window's own colour, palette entry 0.
    // The first match: a fixed colour equal to the window's looks like no colour at all.
    const vexel::rgb background = die.palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
    const auto& palette = state_.palette;
    const auto found = std::find(palette.begin(), palette.end(), background);
    return found == palette.end() ? 0 : static_cast<int>(found - palette.begin());
}

void Form1::state_commands_enable(bool enabled)
{
    mnuparameter->setEnabled(enabled);
    mnuload->setEnabled(enabled);
    mnusave->setEnabled(enabled);
}

void Form1::Timer1_Timer()
{
    vexel::dice_roll(state_, *random_, *this);
}

void Form1::set_die_text(int die, std::string_view text)
{
    QLabel* label = Label1[vexel::die_index(die)];
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (label->text() == caption)
        return;
    label->setText(caption);
    label->setAccessibleName(caption);
}

void Form1::set_die_color(int die, vexel::rgb color)
{
    QLabel* label = Label1[vexel::die_index(die)];
    const QColor background = QColor::fromRgb(color);
    if (label->autoFillBackground() && label->palette().color(QPalette::Window) == background)
        return;
    QPalette colors = label->palette();
    // Every colour group, the disabled one included.
    colors.setColor(QPalette::Window, background);
    label->setPalette(colors);
    label->setAutoFillBackground(true);
}

void Form1::mnuload_Click()
{
    const std::optional<QString> path = chooser_->open(this);
    std::optional<vexel::file_error> error;
    if (path)
        error = parameter_read(*path);
    program_folder_enter();
    if (error)
        load_failure_report(*path, *error);
}

void Form1::parameter_open(const QString& path)
{
    const std::optional<vexel::file_error> error = parameter_read(path);
    if (error)
        load_failure_report(path, *error);
}

std::optional<vexel::file_error> Form1::parameter_read(const QString& path)
{
    int interval = Timer1->interval();
    std::optional<vexel::file_error> error =
        vexel::parameter_load(native_path(path), state_, interval);
    if (!error) {
        dice_arrange();
        Timer1->setInterval(interval);
    }
    return error;
}

void Form1::load_failure_report(const QString& path, const vexel::file_error& error)
{
    failure_report(QStringLiteral("設定呼出"),
                   QStringLiteral("設定ファイルを読み込めませんでした。"), path, error);
}

void Form1::mnusave_Click()
{
    const std::optional<QString> path = chooser_->save(this);
    std::optional<vexel::file_error> error;
    if (path)
        error = vexel::parameter_save(native_path(*path), state_, Timer1->interval());
    program_folder_enter();
    if (error)
        failure_report(QStringLiteral("設定保存"),
                       QStringLiteral("設定ファイルを保存できませんでした。"), *path, *error);
}

void Form1::failure_report(const QString& command, const QString& what, const QString& path,
                           const vexel::file_error& error)
{
    QMessageBox box(QMessageBox::Warning, command, file_error_message(what, path, error),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("file_failure"));
    if (!error.detail.empty())
        box.setDetailedText(QString::fromStdString(error.detail));
    box.exec();
}

void Form1::mnuhfile_Click()
{
    if (!help_viewer_) {
        help_viewer_ = std::make_unique<HelpViewer>(QFileInfo(help_file_name()).absoluteFilePath());
        // Closing the main window ends the program even while the help is open.
        help_viewer_->setAttribute(Qt::WA_QuitOnClose, false);
    } else if (!help_viewer_->isVisible()) {
        help_viewer_->contents_show();
    }
    help_viewer_->show();
    help_viewer_->raise();
    help_viewer_->activateWindow();
}

void Form1::mnuend_Click()
{
    close();
}

void Form1::mnuversion_Click()
{
    auto* window = new Form3(this);
    window->show();
}

std::optional<QString> Form1::droppable_file(const QDropEvent& event) const
{
    // A drop is the load command by other means; it is not available while the
    // dice roll, nor while another window of the program disables this one.
    if (!mnuload->isEnabled() || !isEnabled())
        return std::nullopt;
    // Copy only: a source offering nothing but a move would delete the file once
    // it is read.
    if (!(event.possibleActions() & Qt::CopyAction))
        return std::nullopt;
    const QList<QUrl> urls = event.mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (!is_parameter_file_name(path))
        return std::nullopt;
    return path;
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void Form1::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppable_file(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void Form1::dropEvent(QDropEvent* event)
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
        if (mnuload->isEnabled() && isEnabled())
            parameter_open(file);
    });
}
