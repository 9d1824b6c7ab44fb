// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <vector>

namespace
{

// Each appearing and vanishing of a widget, which Qt passes on to the screen reader
// as it happens. (The offscreen platform has no accessibility bridge to watch.)
class ShowsAndHides : public QObject
{
  public:
    explicit ShowsAndHides(QWidget* widget) { widget->installEventFilter(this); }

    std::vector<QEvent::Type> events;

  protected:
    // Only Show and Hide are recorded, and returning false passes every event on to the announcer
    // unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            events.push_back(event->type());
        return false;
    }
};

// A window with a button that has the focus and an announcer beside it.
struct Window {
    QWidget widget;
    // Both are owned by widget through the parent argument and are deleted with it when Window
    // ends.
    QPushButton* button = new QPushButton(QStringLiteral("START"), &widget);
    Announcer* announcer = new Announcer(&widget);

    Window()
    {
        widget.resize(200, 100);
        button->setGeometry(10, 10, 100, 30);
        widget.show();
        // The button holds the focus, so the tests can check that announcing leaves it there.
        button->setFocus();
    }
};

} // namespace

class TestAnnouncer : public QObject
{
    Q_OBJECT

  private slots:
    void is_read_as_a_notification_named_with_the_text();
    void text_appears_only_once_the_event_loop_turns();
    void every_announcement_vanishes_and_appears_anew_data();
    void every_announcement_vanishes_and_appears_anew();
    // A handler that announces twice must not have the reader say both.
    void announcements_in_one_turn_leave_the_last();
    void never_takes_the_focus_or_room_on_screen();
    // Orca speaks a notification in a status bar as the text alone.
    void the_status_line_voice_is_a_notification_in_an_empty_status_bar();
};

void TestAnnouncer::is_read_as_a_notification_named_with_the_text()
{
    Window window;
    // announce runs before the spy exists, yet the spy still catches the signal, because announced
    // is emitted only once wait turns the event loop.
    window.announcer->announce(QStringLiteral("3 赤、5"));
    QSignalSpy announced(window.announcer, &Announcer::announced);
    QVERIFY(announced.wait());

    // The checks read the accessible interface, as a screen reader would: role Notification, the
    // text as its name, and not invisible.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.announcer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("3 赤、5"));
    QVERIFY(!iface->state().invisible);
}

void TestAnnouncer::text_appears_only_once_the_event_loop_turns()
{
    Window window;
    QSignalSpy announced(window.announcer, &Announcer::announced);
    window.announcer->announce(QStringLiteral("STOP"));
    // Right after announce, the announcer is still hidden and nothing has been emitted; both
    // change only inside wait.
    QVERIFY(!window.announcer->isVisible());
    QVERIFY(announced.isEmpty());

    QVERIFY(announced.wait());
    QVERIFY(window.announcer->isVisible());
    QCOMPARE(announced.takeFirst().at(0).toString(), QStringLiteral("STOP"));
}

void TestAnnouncer::every_announcement_vanishes_and_appears_anew_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("the same text twice") << QStringLiteral("STOP") << QStringLiteral("STOP");
    QTest::newRow("a new text") << QStringLiteral("STOP") << QStringLiteral("1、2、3");
}

void TestAnnouncer::every_announcement_vanishes_and_appears_anew()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    Window window;
    QSignalSpy announced(window.announcer, &Announcer::announced);
    window.announcer->announce(first);
    QVERIFY(announced.wait());

    // The watch starts after the first announcement has shown, so only the second one's events are
    // recorded. That is a Hide, then a Show, even when the text is unchanged.
    const ShowsAndHides seen(window.announcer);
    window.announcer->announce(second);
    QVERIFY(announced.wait());

    // The extra parentheses stop the QCOMPARE macro from splitting its arguments at the comma
    // inside the braces.
    QCOMPARE(seen.events, (std::vector{QEvent::Hide, QEvent::Show}));
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.at(1).at(0).toString(), second);
}

void TestAnnouncer::announcements_in_one_turn_leave_the_last()
{
    Window window;
    const ShowsAndHides seen(window.announcer);
    QSignalSpy announced(window.announcer, &Announcer::announced);
    // Two announces come before the loop turns. Only the later text is emitted, once, with a
    // single Show and no Hide, since the announcer had not been shown yet.
    window.announcer->announce(QStringLiteral("STOP"));
    window.announcer->announce(QStringLiteral("4、4、4"));
    QVERIFY(announced.wait());
    // qWait(0) turns the loop once more, so a late second emission would still be counted.
    QTest::qWait(0);

    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("4、4、4"));
    QCOMPARE(seen.events, std::vector{QEvent::Show});
}

void TestAnnouncer::never_takes_the_focus_or_room_on_screen()
{
    Window window;
    // The window must be active before the announcement, so focusWidget reports real focus.
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    QSignalSpy announced(window.announcer, &Announcer::announced);
    window.announcer->announce(QStringLiteral("STOP"));
    QVERIFY(announced.wait());

    QCOMPARE(QApplication::focusWidget(), window.button);
    // Empty geometry and NoFocus keep the visible announcer off the screen and out of the focus
    // chain, both for widgets and through its accessible interface.
    QVERIFY(window.announcer->geometry().isEmpty());
    QCOMPARE(window.announcer->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.announcer);
    QVERIFY(!iface->state().focusable);
    QVERIFY(iface->rect().isEmpty());
}

void TestAnnouncer::the_status_line_voice_is_a_notification_in_an_empty_status_bar()
{
    Window window;
    // This announcer is made in addition to Window's own. With the status_line voice, its parent
    // is not window.widget but a widget in between, whose role is StatusBar and which is itself a
    // child of window.widget.
    auto* const announcer = new Announcer(&window.widget, Announcer::Voice::status_line);
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    QSignalSpy announced(announcer, &Announcer::announced);
    announcer->announce(QStringLiteral("2、8.3パーセント"));
    QVERIFY(announced.wait());

    QWidget* const line = announcer->parentWidget();
    QVERIFY(line != &window.widget);
    QCOMPARE(line->parentWidget(), &window.widget);
    QAccessibleInterface* const line_iface = QAccessible::queryAccessibleInterface(line);
    QCOMPARE(line_iface->role(), QAccessible::StatusBar);
    QVERIFY(line->isVisible());
    // The status bar holder is visible yet takes no room and no focus, the same as a plain
    // announcer.
    QVERIFY(line->geometry().isEmpty());
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("2、8.3パーセント"));
    QVERIFY(announcer->isVisible());
    QCOMPARE(QApplication::focusWidget(), window.button);
}

// QTEST_MAIN is used, not the GUI-less variant, because these tests create and show widgets.
QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
