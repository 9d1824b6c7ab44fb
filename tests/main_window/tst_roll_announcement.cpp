// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/main_window/main_window_helpers.h"
#include "tests/support/scripted_random.h"
#include "tests/support/weight_tables.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/accessibility/announcer.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <array>
#include <memory>

namespace
{

// What every die is loaded to show: one face and one palette colour, each certain.
struct loaded_die {
    int face;
    int color;
};
using loaded_dice = std::array<loaded_die, vexel::dice_max>;

void dice_load(MainWindow& window, int count, const loaded_dice& dice)
{
    settings_edit(window, [count, &dice](vexel::dice_settings& settings) {
        settings.dice_count_set(count);
        for (int d = 1; d <= vexel::dice_max; ++d) {
            const loaded_die& loaded = dice[vexel::die_index(d)];
            settings.face_weights_set(d, face_only(loaded.face));
            settings.color_weights_set(d, color_only(loaded.color));
        }
    });
}

// The application's palette before any test changed it.
QPalette start_palette;

} // namespace

Q_DECLARE_METATYPE(loaded_dice)

class TestRollAnnouncement : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { start_palette = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(start_palette); }

    void start_announces_the_new_caption();
    void stop_announces_each_shown_die_data();
    void stop_announces_each_shown_die();
    // A die on the standard colour looks the same as one on a fixed colour when the
    // window has that colour, and the reader must still hear which one was drawn.
    void stop_names_the_drawn_colour_when_the_window_has_a_fixed_one_data();
    void stop_names_the_drawn_colour_when_the_window_has_a_fixed_one();
    // Twenty announcements a second would drown everything else the reader says.
    void ticks_announce_nothing();
    // Each event goes to every assistive tool on the desktop, which must process it.
    void rolling_sends_no_accessibility_events_for_the_dice();
};

void TestRollAnnouncement::start_announces_the_new_caption()
{
    MainWindow window;
    QSignalSpy announced(window.announcer(), &Announcer::announced);
    start_stop_button(window).click();
    QVERIFY(announced.wait());
    QCOMPARE(announced.takeFirst().at(0).toString(), QStringLiteral("STOP"));
}

void TestRollAnnouncement::stop_announces_each_shown_die_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<loaded_dice>("dice");
    QTest::addColumn<QString>("said");
    // Colour 0 is the window's own; 1..7 are red, yellow, green, light blue, blue,
    // magenta and white.
    QTest::newRow("one die on the window's colour")
        << 1 << loaded_dice{{{3, 0}, {5, 1}, {7, 2}}} << QStringLiteral("3");
    QTest::newRow("one die on red")
        << 1 << loaded_dice{{{0, 1}, {5, 0}, {7, 0}}} << QStringLiteral("0 赤");
    QTest::newRow("two dice on the window's colour")
        << 2 << loaded_dice{{{9, 0}, {1, 0}, {7, 5}}} << QStringLiteral("9、1");
    QTest::newRow("two dice, the second on magenta")
        << 2 << loaded_dice{{{4, 0}, {4, 6}, {7, 0}}} << QStringLiteral("4、4 赤紫");
    QTest::newRow("three dice on the window's colour")
        << 3 << loaded_dice{{{1, 0}, {2, 0}, {3, 0}}} << QStringLiteral("1、2、3");
    QTest::newRow("three dice as in the help's example")
        << 3 << loaded_dice{{{3, 1}, {5, 0}, {7, 5}}} << QStringLiteral("3 赤、5、7 青");
    QTest::newRow("three dice, the first and last coloured")
        << 3 << loaded_dice{{{6, 2}, {8, 0}, {5, 7}}} << QStringLiteral("6 黄、8、5 白");
    QTest::newRow("three dice on green, light blue and blue")
        << 3 << loaded_dice{{{2, 3}, {2, 4}, {2, 5}}} << QStringLiteral("2 緑、2 水色、2 青");
}

void TestRollAnnouncement::stop_announces_each_shown_die()
{
    QFETCH(int, count);
    QFETCH(loaded_dice, dice);
    QFETCH(QString, said);
    MainWindow window;
    dice_load(window, count, dice);
    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    QSignalSpy announced(window.announcer(), &Announcer::announced);

    start_stop_button(window).click();
    QVERIFY(ticks.wait());
    start_stop_button(window).click();
    QTRY_COMPARE(announced.size(), 2);

    QCOMPARE(announced.at(1).at(0).toString(), said);
    QCOMPARE(start_stop_button(window).text(), QStringLiteral("START"));
}

void TestRollAnnouncement::stop_names_the_drawn_colour_when_the_window_has_a_fixed_one_data()
{
    QTest::addColumn<QColor>("window_color");
    QTest::addColumn<int>("fixed"); // the colour index that looks like the window
    QTest::addColumn<int>("unit");  // of 100: 1..50 draw the standard colour, 51..100 fixed
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("said");
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor red(0xFF, 0x00, 0x00);
    QTest::newRow("white window, white drawn") << white << 7 << 75 << 7 << "4 白";
    QTest::newRow("white window, standard colour drawn") << white << 7 << 25 << 0 << "4";
    QTest::newRow("red window, red drawn") << red << 1 << 100 << 1 << "4 赤";
    QTest::newRow("red window, standard colour drawn") << red << 1 << 1 << 0 << "4";
}

void TestRollAnnouncement::stop_names_the_drawn_colour_when_the_window_has_a_fixed_one()
{
    QFETCH(QColor, window_color);
    QFETCH(int, fixed);
    QFETCH(int, unit);
    QFETCH(int, drawn);
    QFETCH(QString, said);
    QPalette colors = start_palette;
    colors.setColor(QPalette::Window, window_color);
    QApplication::setPalette(colors);
    MainWindow window({}, std::make_unique<scripted_random>(std::vector{value_for(unit, 100)}));
    // Die 1 shows 4, on the standard colour or on the fixed one, half and half.
    settings_edit(window, [fixed](vexel::dice_settings& settings) {
        settings.dice_count_set(1);
        settings.face_weights_set(1, face_only(4));
        vexel::color_table halves{};
        halves[0] = 50;
        halves.at(static_cast<std::size_t>(fixed)) = 50;
        settings.color_weights_set(1, halves);
    });
    QCOMPARE(window.settings().colors(1).total(), 100u);
    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    QSignalSpy announced(window.announcer(), &Announcer::announced);

    start_stop_button(window).click();
    QVERIFY(ticks.wait());
    start_stop_button(window).click();
    QTRY_COMPARE(announced.size(), 2);

    QCOMPARE(int{window.shown_roll().die(1).color}, drawn);
    // Either way the die looks the same: only the roll itself tells them apart.
    QCOMPARE(die(window, 1).palette().color(QPalette::Window), window_color);
    QCOMPARE(announced.at(1).at(0).toString(), said);
}

void TestRollAnnouncement::ticks_announce_nothing()
{
    MainWindow window;
    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    QSignalSpy announced(window.announcer(), &Announcer::announced);
    start_stop_button(window).click();
    QTRY_VERIFY(ticks.size() >= 3);

    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("STOP"));
}

void TestRollAnnouncement::rolling_sends_no_accessibility_events_for_the_dice()
{
    // A changed accessible name is an event for every assistive tool; a label's text
    // changes are none while it has a name of its own. So the names must hold still.
    MainWindow window;
    dice_load(window, 3, loaded_dice{{{7, 1}, {8, 2}, {9, 3}}});
    QStringList names_while_rolling;
    QStringList texts_while_rolling;
    connect(&roll_timer(window), &QTimer::timeout, &window, [&] {
        for (int d = 1; d <= 3; ++d) {
            names_while_rolling << die(window, d).accessibleName();
            texts_while_rolling << die(window, d).text();
        }
    });
    start_stop_button(window).click();
    QTRY_VERIFY(texts_while_rolling.size() >= 6);
    start_stop_button(window).click();

    QCOMPARE(names_while_rolling, QStringList(names_while_rolling.size(), QStringLiteral("1")));
    QCOMPARE(texts_while_rolling.mid(0, 3), (QStringList{"7", "8", "9"}));
    // At STOP the names are true again.
    for (int d = 1; d <= 3; ++d)
        QCOMPARE(die(window, d).accessibleName(), QString::number(6 + d));
}

QTEST_MAIN(TestRollAnnouncement)
#include "tst_roll_announcement.moc"
