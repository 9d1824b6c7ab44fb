// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/event_filter.h"

#include <QAccessible>
#include <QtTest>
#include <optional>

namespace
{

// Stands in for the platform's accessibility bridge: the handler the chain must pass
// every event on to, and put back when the last filter goes.
QStringList reached;
void bridge(QAccessibleEvent* event)
{
    reached << event->object()->objectName();
}

struct Objects {
    QObject first, second, other;
    Objects()
    {
        first.setObjectName(QStringLiteral("first"));
        second.setObjectName(QStringLiteral("second"));
        other.setObjectName(QStringLiteral("other"));
    }
};

// The names of the objects whose event reached the bridge, of one event about each.
QStringList events_passed(Objects& objects)
{
    reached.clear();
    for (QObject* const object : {&objects.first, &objects.second, &objects.other}) {
        QAccessibleEvent event(object, QAccessible::NameChanged);
        // What Qt does with each event while a screen reader listens, which none can
        // on the offscreen platform: call the handler installed.
        const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(installed);
        installed(&event);
    }
    return reached;
}

AccessibilityEventFilter::HoldsBack about(const QObject& object)
{
    return [&object](const QAccessibleEvent& event) { return event.object() == &object; };
}

} // namespace

class TestAccessibilityEventFilter : public QObject
{
    Q_OBJECT

  private slots:
    void init() { QAccessible::installUpdateHandler(bridge); }
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    void filters_whose_lifetimes_overlap_each_hold_back_their_own_events_data()
    {
        QTest::addColumn<bool>("first_ends_first");
        QTest::newRow("the first filter ends first") << true;
        QTest::newRow("the second filter ends first") << false;
    }
    void filters_whose_lifetimes_overlap_each_hold_back_their_own_events()
    {
        QFETCH(const bool, first_ends_first);
        Objects objects;
        std::optional<AccessibilityEventFilter> first(std::in_place, about(objects.first));
        QCOMPARE(events_passed(objects), QStringList({"second", "other"}));
        std::optional<AccessibilityEventFilter> second(std::in_place, about(objects.second));
        QCOMPARE(events_passed(objects), QStringList({"other"}));

        if (first_ends_first) {
            first.reset();
            QCOMPARE(events_passed(objects), QStringList({"first", "other"}));
            second.reset();
        } else {
            second.reset();
            QCOMPARE(events_passed(objects), QStringList({"second", "other"}));
            first.reset();
        }
        QCOMPARE(events_passed(objects), QStringList({"first", "second", "other"}));
        // The bridge is Qt's handler again, not a chain left standing.
        QVERIFY(QAccessible::installUpdateHandler(bridge) == &bridge);
    }

    void a_filter_made_again_after_all_ended_holds_back_once_more()
    {
        Objects objects;
        {
            const AccessibilityEventFilter gone(about(objects.first));
        }
        const AccessibilityEventFilter again(about(objects.other));
        QCOMPARE(events_passed(objects), QStringList({"first", "second"}));
    }
};

QTEST_GUILESS_MAIN(TestAccessibilityEventFilter)
#include "tst_accessibility_event_filter.moc"
