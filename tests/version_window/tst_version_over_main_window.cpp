// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/support/scripted_random.h"
#include "ui/main_window/main_window.h"
#include "ui/version_window/version_window.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace
{

// Closing a window that deletes itself only queues its deletion; delivering the queued deferred
// deletes makes the window really gone before the next check.
void run_deferred_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads the captions of the labels named die_1 to die_3, in that order, so two readings can be
// compared whole.
QStringList dice_texts(const MainWindow& main)
{
    QStringList texts;
    for (int die = 1; die <= 3; ++die)
        texts << main.findChild<QLabel*>(QStringLiteral("die_%1").arg(die))->text();
    return texts;
}

// The main window's button that starts and stops the roll, found by its object name.
QPushButton& start_stop_button(const MainWindow& main)
{
    return *main.findChild<QPushButton*>(QStringLiteral("start_stop_button"));
}

// Triggering the about_action opens the version window the same way a menu choice would.
void version_command(const MainWindow& main)
{
    main.findChild<QAction*>(QStringLiteral("about_action"))->trigger();
}

} // namespace

// The version window as the main window's version command opens it.
class TestVersionOverMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        // Seven steps, so each die's draw differs from its previous one on every tick.
        auto random = std::make_unique<scripted_random>(spread_values(7));
        // A raw pointer is kept before ownership moves into the window. It lets the test count
        // draws and stays valid while main_ lives.
        random_ = random.get();
        main_ = std::make_unique<MainWindow>(nullptr, std::move(random));
        main_->show();
    }
    void cleanup()
    {
        // The main window is destroyed first, and any deletions it queued are then delivered.
        // Nothing from one case outlives it into the next.
        main_.reset();
        run_deferred_deletes();
    }

    void version_command_opens_it_in_front_of_a_disabled_main_window()
    {
        version_command(*main_);
        auto* form = main_->findChild<VersionWindow*>();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(form->isEnabled());
        // The version window is a child of the main window, yet also a top-level window of its
        // own, as the next check shows.
        QCOMPARE(form->parentWidget(), main_.get());
        QVERIFY(form->isWindow());
        // Disabling the main window also disables everything inside it. The menu bar, the button
        // and the die are checked one by one.
        QVERIFY(!main_->isEnabled());
        QVERIFY(!main_->menuBar()->isEnabled());
        QVERIFY(!start_stop_button(*main_).isEnabled());
        QVERIFY(!main_->findChild<QLabel*>(QStringLiteral("die_1"))->isEnabled());
        // The two icons are compared as 32-pixel images, so they must draw the same picture.
        QCOMPARE(form->windowIcon().pixmap(32).toImage(), main_->windowIcon().pixmap(32).toImage());

        form->findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
        run_deferred_deletes();
        // Once the deferred deletion has run, the main window has no version window child left.
        QVERIFY(main_->findChild<VersionWindow*>() == nullptr);
        QVERIFY(main_->isEnabled());
        QVERIFY(start_stop_button(*main_).isEnabled());
    }

    // The roll timer belongs to the main window alone: the dice must go on rolling
    // behind the version window and still be rolling after it closes.
    void dice_keep_rolling_while_it_is_open()
    {
        start_stop_button(*main_).click();
        QVERIFY(main_->rolling());
        version_command(*main_);
        QPointer<VersionWindow> form = main_->findChild<VersionWindow*>();
        QVERIFY(form);
        QVERIFY(!main_->isEnabled());

        const QStringList before = dice_texts(*main_);
        const int draws_before = random_->taken();
        // Waits for at least 18 more draws, six times three. If they do not come within qWaitFor's
        // default timeout, the check fails.
        QVERIFY(QTest::qWaitFor([&] { return random_->taken() >= draws_before + 6 * 3; }));
        QVERIFY(main_->rolling());
        // The draws must also reach the labels: the shown dice change while the main window is
        // disabled.
        QVERIFY(dice_texts(*main_) != before);
        QVERIFY(form->isVisible());

        form->findChild<QPushButton*>(QStringLiteral("ok_button"))->click();
        run_deferred_deletes();
        // The QPointer turns null only once the window is deleted, not merely hidden.
        QVERIFY(form.isNull());
        QVERIFY(main_->rolling());
        // Closing the version window leaves the roll state alone; the button still offers STOP.
        QCOMPARE(start_stop_button(*main_).text(), QStringLiteral("STOP"));
        start_stop_button(*main_).click();
        QVERIFY(!main_->rolling());
    }

  private:
    scripted_random* random_ = nullptr;
    std::unique_ptr<MainWindow> main_;
};

// QTEST_MAIN creates the widget application and runs each private slot in turn, calling init()
// before each test and cleanup() after it.
QTEST_MAIN(TestVersionOverMainWindow)
#include "tst_version_over_main_window.moc"
