// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Opening a settings file without the file dialog: named on the command line or
// dropped on the main window, loaded as the load command loads a chosen file.
#include "tests/main_window/fake_file_chooser.h"
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/modal_closer.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace
{

// A 19-line file for one die at 300 ms.
const QByteArray one_die = settings_file_text("1,300");

// The window as start-up leaves it and nothing else changed: its settings, the
// interval among them, and the dice laid out for them.
bool in_start_up_state(const MainWindow& window)
{
    // A fresh window supplies the start-up settings to compare against. The current directory is
    // then set back to the program's folder, as cleanup does.
    MainWindow fresh;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Die 3 must still show and die 1 must keep its start-up width, so both the layout and the
    // settings must be untouched.
    return fresh.settings() == window.settings() && die(window, 3).isVisibleTo(&window) &&
           die(window, 1).width() == 41;
}

// Each kind of drag event is sent on its own, so a test can send any sequence of them, or start
// the dice between two of them.
enum class Drag { enter, move, drop };

// Sends one event of a drag of urls over die 2, as a file manager's drag does,
// and tells whether the window accepted it.
bool drag_event(MainWindow& window, Drag kind, const QList<QUrl>& urls, Qt::DropActions actions)
{
    // The mime data lives on the stack for the whole synchronous send, so the event never outlives
    // it.
    QMimeData data;
    data.setUrls(urls);
    QLabel* const target = &die(window, 2);
    // Every event lands on the centre of die 2, so any widget of the window that forwards or
    // handles drags is reached the same way.
    const QPoint at = target->rect().center();
    const auto send = [&](QDropEvent& event) {
        QCoreApplication::sendEvent(target, &event);
        // An accepted event counts as taken only with the copy action. Accepting as a move is
        // treated as a refusal.
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    };
    switch (kind) {
    case Drag::enter: {
        QDragEnterEvent event(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        return send(event);
    }
    case Drag::move: {
        QDragMoveEvent event(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        return send(event);
    }
    case Drag::drop: {
        QDropEvent event(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        return send(event);
    }
    }
    // Reached only for a value outside the three kinds.
    return false;
}

} // namespace

class TestFileOpen : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void named_file_loads_and_lays_out_its_dice();
    void refused_named_file_warns_and_keeps_the_start_up_state_data();
    void refused_named_file_warns_and_keeps_the_start_up_state();

    void drop_is_taken_only_when_the_load_command_is_data();
    void drop_is_taken_only_when_the_load_command_is();
    void drag_is_refused_from_the_moment_the_dice_roll();
    void dropped_file_that_cannot_be_read_warns_as_the_load_command_does();
    // A drop that was accepted must not load once START has made loading
    // unavailable: the load happens after the drop has finished.
    void drop_accepted_just_before_start_loads_nothing();

  private:
    // Rebuilt by init for every test function and row, so no state carries over from one test to
    // the next.
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestFileOpen::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    // The fake chooser keeps the load and save commands from opening a real file dialog.
    window_ = std::make_unique<MainWindow>(std::make_unique<FakeFileChooser>());
    window_->show();
    // Waiting until the window is exposed means die geometry and the drag handling see a laid-out
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestFileOpen::cleanup()
{
    window_.reset();
    folder_.reset();
    // Objects scheduled for deferred deletion, such as closed windows, are destroyed now rather
    // than lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Tests compare the current folder with the program's folder, so each test starts from the
    // program's folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

void TestFileOpen::named_file_loads_and_lays_out_its_dice()
{
    // A non-ASCII file name checks that the path reaches the loader intact.
    const QString path = folder_->filePath(QStringLiteral("一個.pmr"));
    QVERIFY(file_write(path, one_die));
    // no_box.seen must stay 0: opening a good file raises no modal window.
    ModalCloser no_box;

    window_->settings_file_open(path);

    QCOMPARE(no_box.seen, 0);
    QCOMPARE(window_->settings().dice_count(), 1);
    QCOMPARE(window_->settings().interval_ms(), 300);
    QCOMPARE(die(*window_, 1).geometry(), QRect(8, 0, 121, 33));
    QVERIFY(die(*window_, 2).isHidden());
    QVERIFY(die(*window_, 3).isHidden());
    // Opening a named file leaves the current folder where it was.
    QCOMPARE(current_folder(), program_folder());
}

void TestFileOpen::refused_named_file_warns_and_keeps_the_start_up_state_data()
{
    // With empty content nothing is written, so the path names a file that does not exist.
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QByteArray()
                                  << QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    QTest::newRow("one die, then letters on line 12")
        << settings_file_text("1,300", 12, "50,x,50")
        << QStringLiteral("12 行目に数値でないものがあります。");
    QTest::newRow("interval out of range")
        << settings_file_text("1,40") << QStringLiteral("1 行目の値が範囲外です。");
    QTest::newRow("file ends early") << settings_file_text("1,300", 0, {}, 18)
                                     << QStringLiteral("ファイルが途中で終わっています");
}

void TestFileOpen::refused_named_file_warns_and_keeps_the_start_up_state()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = folder_->filePath(QStringLiteral("bad.pmr"));
    // Only rows with content create the file.
    if (!content.isEmpty())
        QVERIFY(file_write(path, content));
    ModalCloser closer;

    window_->settings_file_open(path);

    file_warning_verify(closer, FileCommand::load, path, reason);
    // A failure inside the helper only leaves the helper, so the test checks for it and stops
    // before making further checks.
    if (QTest::currentTestFailed())
        return;
    // A refused file leaves the window exactly as start-up made it, settings and layout both.
    QVERIFY(in_start_up_state(*window_));
}

void TestFileOpen::drop_is_taken_only_when_the_load_command_is_data()
{
    // A name starting with "https:" becomes a remote URL. Every other name becomes a file in the
    // test folder holding one_die.
    QTest::addColumn<QStringList>("names"); // files in the folder; "http..." is remote
    QTest::addColumn<Qt::DropActions>("actions");
    QTest::addColumn<bool>("rolling");
    QTest::addColumn<bool>("version_window_open");
    QTest::addColumn<bool>("taken");
    const QStringList one{"一個.pmr"};
    const Qt::DropActions copy_or_move = Qt::CopyAction | Qt::MoveAction;
    QTest::newRow("one .pmr file while stopped") << one << copy_or_move << false << false << true;
    QTest::newRow("upper-case .PMR")
        << QStringList{"ONE.PMR"} << copy_or_move << false << false << true;
    QTest::newRow("offered as copy only")
        << one << Qt::DropActions(Qt::CopyAction) << false << false << true;
    // The drop is refused while the dice roll, and also while the version window is open.
    QTest::newRow("while the dice roll") << one << copy_or_move << true << false << false;
    QTest::newRow("while the version window is open")
        << one << copy_or_move << false << true << false;
    // Two files are refused even though each alone would be taken.
    QTest::newRow("two files") << QStringList{"一個.pmr", "ONE.PMR"} << copy_or_move << false
                               << false << false;
    QTest::newRow("remote file") << QStringList{"https://example.invalid/one.pmr"} << copy_or_move
                                 << false << false << false;
    QTest::newRow("not a .pmr name")
        << QStringList{"one.txt"} << copy_or_move << false << false << false;
    QTest::newRow("no file at all") << QStringList{} << copy_or_move << false << false << false;
    // Taking a move would have the source delete the user's file.
    QTest::newRow("offered as move only")
        << one << Qt::DropActions(Qt::MoveAction) << false << false << false;
}

void TestFileOpen::drop_is_taken_only_when_the_load_command_is()
{
    QFETCH(QStringList, names);
    QFETCH(Qt::DropActions, actions);
    QFETCH(bool, rolling);
    QFETCH(bool, version_window_open);
    QFETCH(bool, taken);
    QList<QUrl> urls;
    for (const QString& name : names) {
        if (name.startsWith(QStringLiteral("https:"))) {
            urls << QUrl(name);
            continue;
        }
        const QString path = folder_->filePath(name);
        QVERIFY(file_write(path, one_die));
        urls << QUrl::fromLocalFile(path);
    }
    // The state is set up before the drag starts, so every event of the drag sees it.
    if (rolling)
        start_stop_button(*window_).click();
    if (version_window_open)
        action(*window_, "about_action").trigger();
    ModalCloser no_box;

    // Accepting or refusing the enter and every move is what sets the cursor. The
    // whole drag is sent before anything is compared, so that Qt's drag target
    // ends with the drop whatever the outcome.
    const bool entered = drag_event(*window_, Drag::enter, urls, actions);
    const bool moved = drag_event(*window_, Drag::move, urls, actions);
    const bool dropped = drag_event(*window_, Drag::drop, urls, actions);
    QCOMPARE(entered, taken);
    QCOMPARE(moved, taken);
    QCOMPARE(dropped, taken);
    // The load runs after the drop has returned, so pending events are processed before the
    // results are checked.
    QCoreApplication::processEvents();

    QCOMPARE(no_box.seen, 0);
    // A taken drop loads one die at 300 ms. A refused one leaves the start-up three dice at 50 ms.
    QCOMPARE(window_->settings().dice_count(), taken ? 1 : 3);
    QCOMPARE(window_->settings().interval_ms(), taken ? 300 : 50);
    QCOMPARE(die(*window_, 3).isHidden(), taken);
    // The drag never starts or stops the dice.
    QCOMPARE(window_->rolling(), rolling);
}

void TestFileOpen::drag_is_refused_from_the_moment_the_dice_roll()
{
    const QString path = folder_->filePath(QStringLiteral("一個.pmr"));
    QVERIFY(file_write(path, one_die));
    const QList<QUrl> urls{QUrl::fromLocalFile(path)};

    const bool entered = drag_event(*window_, Drag::enter, urls, Qt::CopyAction);
    // Start is clicked between the enter and the move, so the same drag goes from accepted to
    // refused.
    start_stop_button(*window_).click();
    const bool moved = drag_event(*window_, Drag::move, urls, Qt::CopyAction);
    const bool dropped = drag_event(*window_, Drag::drop, urls, Qt::CopyAction);
    QCoreApplication::processEvents();

    QVERIFY(entered);
    QVERIFY(!moved);
    QVERIFY(!dropped);
    QCOMPARE(window_->settings().dice_count(), 3);
    QCOMPARE(window_->settings().interval_ms(), 50);
}

void TestFileOpen::dropped_file_that_cannot_be_read_warns_as_the_load_command_does()
{
    const QString path = folder_->filePath(QStringLiteral("four dice.pmr"));
    QVERIFY(file_write(path, settings_file_text("4,50")));
    ModalCloser closer;

    QVERIFY(drag_event(*window_, Drag::enter, {QUrl::fromLocalFile(path)}, Qt::CopyAction));
    QVERIFY(drag_event(*window_, Drag::drop, {QUrl::fromLocalFile(path)}, Qt::CopyAction));
    // No warning can show during the drop itself, because the load happens later. QTRY then waits
    // for that later warning.
    QCOMPARE(closer.seen, 0);
    QTRY_COMPARE(closer.seen, 1);

    file_warning_verify(closer, FileCommand::load, path,
                        QStringLiteral("1 行目の値が範囲外です。"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(in_start_up_state(*window_));
}

void TestFileOpen::drop_accepted_just_before_start_loads_nothing()
{
    const QString path = folder_->filePath(QStringLiteral("一個.pmr"));
    QVERIFY(file_write(path, one_die));

    QVERIFY(drag_event(*window_, Drag::enter, {QUrl::fromLocalFile(path)}, Qt::CopyAction));
    QVERIFY(drag_event(*window_, Drag::drop, {QUrl::fromLocalFile(path)}, Qt::CopyAction));
    // Start is clicked after the drop is accepted but before the event loop runs the load, so the
    // pending load must find loading unavailable and do nothing.
    start_stop_button(*window_).click();
    QCoreApplication::processEvents();

    QCOMPARE(window_->settings().dice_count(), 3);
    QCOMPARE(window_->settings().interval_ms(), 50);
}

// Uses QtTest's standard main, so this test takes no --scale option.
QTEST_MAIN(TestFileOpen)
#include "tst_file_open.moc"
