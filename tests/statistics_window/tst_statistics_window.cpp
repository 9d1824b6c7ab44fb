// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The statistics window as the user reaches it, through the main window's menu: what
// it counts and when it starts counting again, the history of stops, the CSV export,
// the menu entry, and where the window opens.

#include "tally/roll_tally.h"
#include "tests/main_window/fake_file_chooser.h"
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/modal_closer.h"
#include "tests/support/scripted_random.h"
#include "ui/main_window/main_window.h"
#include "ui/statistics_window/statistics_window.h"
#include "ui/toolkit/texts/color_names.h"
#include "ui/toolkit/windows/window_place.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace
{

// The chooser pointer is taken before ownership moves into the window, so tests can still set its
// answers and read its counts afterwards.
struct Fixture {
    FakeFileChooser* chooser = nullptr;
    std::unique_ptr<MainWindow> window;
};

// `get()` has to be called before `std::move(chooser)`, because after the move the local
// unique_ptr is empty. The window field starts as nullptr and is assigned once the chooser pointer
// is recorded. Each roll draws from the scripted source built from `spread_values(7)`.
Fixture window_make()
{
    auto chooser = std::make_unique<FakeFileChooser>();
    Fixture fixture{chooser.get(), nullptr};
    fixture.window = std::make_unique<MainWindow>(
        std::move(chooser), std::make_unique<scripted_random>(spread_values(7)));
    return fixture;
}

// One die that can only show a 7 on red.
void seven_on_red(vexel::dice_settings& settings)
{
    // Every face weight except face 7 stays zero, and every colour weight except colour 1 does
    // too. So each draw must be 7 on colour 1. The weight 40 still comes out as a 100 % share,
    // because it is the only non-zero colour weight.
    vexel::face_table faces{};
    faces[7] = 100;
    vexel::color_table colors{};
    colors[1] = 40;
    settings.dice_count_set(1);
    settings.face_weights_set(1, faces);
    settings.color_weights_set(1, colors);
}

// qFatal aborts the whole test run, so the dereference on the return line is never reached with no
// window.
StatisticsWindow& statistics_open(MainWindow& window)
{
    action(window, "statistics_action").trigger();
    if (!window.statistics_window())
        qFatal("the statistics entry opened no window");
    return *window.statistics_window();
}

QString cell(const QWidget& window, const QString& table, int row, int column)
{
    // A missing item yields an empty string, so a comparison against it fails with a message
    // instead of dereferencing null.
    const QTableWidgetItem* item = named<QTableWidget>(window, table).item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// Each private slot is a test case, and a slot ending in `_data` supplies the rows for the test
// slot of the same name.
class TestStatisticsWindow : public QObject
{
    Q_OBJECT

  private slots:
    void menu_entry_follows_settings_and_stays_enabled_while_rolling();
    void choosing_the_entry_again_brings_back_the_same_window();
    void single_possible_row_shows_every_draw_there_and_nothing_to_test();
    void an_ordinary_die_as_reference_reads_the_counts_against_it_and_tells_when_it_shows();
    void a_settings_file_as_reference_is_loaded_and_a_bad_one_leaves_the_reference();
    void charts_go_under_their_tables_in_a_narrow_window();
    void counts_restart_only_when_the_dice_change_data();
    void counts_restart_only_when_the_dice_change();
    void history_lists_stops_newest_first();
    void history_keeps_the_newest_thousand_and_counts_the_rest();
    void reset_clears_counts_and_history();
    void export_writes_counts_and_history_as_csv();
    void window_opens_beside_the_main_window_data();
    void window_opens_beside_the_main_window();
    void window_opens_clear_of_the_dice();
};

// Reads the File menu in order, writing each separator as "-" so the expected list can name where
// the separators fall. While dice roll, the settings entry is disabled but the statistics entry
// stays enabled. The second click stops the rolling, so the window is idle again when the fixture
// is destroyed.
void TestStatisticsWindow::menu_entry_follows_settings_and_stays_enabled_while_rolling()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    QStringList names;
    for (const QAction* entry : menu(window, "file_menu").actions())
        names << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
    QCOMPARE(names, (QStringList{"settings_action", "statistics_action", "-", "load_action",
                                 "save_action", "-", "exit_action"}));
    QCOMPARE(action(window, "statistics_action").text(), QStringLiteral("統計"));

    start_stop_button(window).click();
    QVERIFY(!action(window, "settings_action").isEnabled());
    QVERIFY(action(window, "statistics_action").isEnabled());
    start_stop_button(window).click();
}

// Closing the window and choosing the entry again must give back the very same object, not a new
// one. With WA_QuitOnClose off, closing the statistics window does not count towards Qt quitting
// when the last window closes.
void TestStatisticsWindow::choosing_the_entry_again_brings_back_the_same_window()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    window.show();
    StatisticsWindow& first = statistics_open(window);
    QVERIFY(first.isVisible());
    // isWindow confirms it is a top-level window rather than a widget embedded in the main window.
    QVERIFY(!first.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(first.isWindow());
    first.close();
    StatisticsWindow& second = statistics_open(window);
    QCOMPARE(&second, &first);
    QVERIFY(second.isVisible());
    StatisticsWindow& third = statistics_open(window);
    QCOMPARE(&third, &first);
    // Open beside a main window that another of its windows disabled, the statistics
    // stay usable.
    window.setEnabled(false);
    QVERIFY(third.isEnabled());
    QVERIFY(named<QPushButton>(third, "reset_button").isEnabled());
}

void TestStatisticsWindow::single_possible_row_shows_every_draw_there_and_nothing_to_test()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    settings_edit(window, seven_on_red);
    // roll_for returns the number of draws, which the table must show as the count of face 7.
    const qsizetype ticks = roll_for(window, 3);
    StatisticsWindow& statistics = statistics_open(window);

    const QString n = QString::number(ticks);
    // In the digits table, column 1 holds the weight and columns 2 and 3 hold shares. Column 4
    // holds the observed count, column 5 the observed share and column 6 the difference in points.
    // Face 3 can never show, so its count stays "0".
    QCOMPARE(cell(statistics, "die_1_digits_table", 7, 1), QStringLiteral("100"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 7, 2), QStringLiteral("100.0 %"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 7, 3), QStringLiteral("100.0 %"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 7, 4), n);
    QCOMPARE(cell(statistics, "die_1_digits_table", 7, 5), QStringLiteral("100.0 %"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 7, 6), QStringLiteral("0.0 ポイント"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 3, 4), QStringLiteral("0"));
    // Colour row 1 carries the name of colour 1, which the export names red, and it holds every
    // observation.
    QCOMPARE(cell(statistics, "die_1_colours_table", 1, 0), QStringLiteral("赤"));
    QCOMPARE(cell(statistics, "die_1_colours_table", 1, 5), QStringLiteral("100.0 %"));
    // Each table prefix names both a `_table` and a `_verdict` widget, so one loop checks digits
    // and colours alike.
    for (const QString table : {"die_1_digits", "die_1_colours"}) {
        const QLabel& verdict = named<QLabel>(statistics, table + "_verdict");
        // A table where one row alone can come up has no evidence to weigh, nor a p.
        QCOMPARE(verdict.text(), "N = " + n +
                                     " — 出る可能性があるのは 1 つだけなので、"
                                     "調べることはありません。");
        // The verdict is read with its table.
        QCOMPARE(verdict.buddy(), &named<QTableWidget>(statistics, table + "_table"));
        // The table's accessible description mirrors the verdict text exactly, so the verdict can
        // be read out together with the table.
        QCOMPARE(named<QTableWidget>(statistics, table + "_table").accessibleDescription(),
                 verdict.text());
    }
    // Only the die in use has its page.
    const auto& tabs = named<QTabWidget>(statistics, "statistics_tabs");
    // With the dice count set to 1, only tab 0 (die 1) stays visible.
    QVERIFY(tabs.isTabVisible(0));
    QVERIFY(!tabs.isTabVisible(1));
}

// Die 1 shows 1 half the time rather than one time in six.
void one_loaded_die(vexel::dice_settings& settings)
{
    // The total weight is 100 + 5 × 20 = 200, so face 1 gets 100 / 200 = 50 % and faces 2 to 6 get
    // 10 % each. Faces 0, 7, 8 and 9 cannot show.
    settings.dice_count_set(1);
    settings.face_weights_set(1, {0, 100, 20, 20, 20, 20, 20, 0, 0, 0});
}

QComboBox& reference_box(const StatisticsWindow& statistics)
{
    return named<QComboBox>(statistics, QStringLiteral("reference_box"));
}

// As the user picks an entry of the list.
void reference_pick(StatisticsWindow& statistics, int index)
{
    // setCurrentIndex alone does not emit `activated`, which Qt emits only for user choices. The
    // explicit emit drives the window's reaction as a real pick would.
    QComboBox& box = reference_box(statistics);
    box.setCurrentIndex(index);
    emit box.activated(index);
}

void TestStatisticsWindow::
    an_ordinary_die_as_reference_reads_the_counts_against_it_and_tells_when_it_shows()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    settings_edit(window, one_loaded_die);
    const qsizetype ticks = roll_for(window, 3);
    StatisticsWindow& statistics = statistics_open(window);
    const QLabel& detection = named<QLabel>(statistics, "die_1_detection");
    QVERIFY(!detection.isVisibleTo(&statistics));
    // Before a reference is chosen, column 3 shows the settings' own share for face 1: 50 %.
    QCOMPARE(cell(statistics, "die_1_digits_table", 1, 3), QStringLiteral("50.0 %"));

    // Index 1 selects an ordinary die. Column 2 keeps the settings' 50 %, while column 3 changes
    // to the reference's 1/6 ≈ 16.67 %, shown as "16.7 %".
    reference_pick(statistics, 1);
    QCOMPARE(cell(statistics, "die_1_digits_table", 1, 2), QStringLiteral("50.0 %"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 1, 3), QStringLiteral("16.7 %"));
    const QString verdict = named<QLabel>(statistics, "die_1_digits_verdict").text();
    QVERIFY2(verdict.contains("普通のダイス"), qPrintable(verdict));
    // Half the rolls on 1 against one in six: a few dozen rolls show it.
    QVERIFY(detection.isVisibleTo(&statistics));
    // QTRY_VERIFY2 polls until the detection text is filled in, since it may appear after further
    // events rather than at once.
    QTRY_VERIFY2(detection.text().contains("普通のダイスだと思っている人なら、およそ "),
                 qPrintable(detection.text()));
    // The pattern captures three figures: the expected number of rolls until the bias shows, the
    // bound reached in 80 % of cases, and the rolls so far. The last must equal the draws made.
    const QRegularExpression figures(
        QStringLiteral("およそ (\\d+) 回.*（80% の場合は (\\d+) 回までに）。"
                       "これまで (\\d+) 回です。"));
    const QRegularExpressionMatch found = figures.match(detection.text());
    QVERIFY2(found.hasMatch(), qPrintable(detection.text()));
    // The expected figure must fall between 5 and 60, and the 80 % bound can be no smaller than
    // it.
    QVERIFY(found.captured(1).toInt() >= 5 && found.captured(1).toInt() <= 60);
    QVERIFY(found.captured(2).toInt() >= found.captured(1).toInt());
    QCOMPARE(found.captured(3), QString::number(ticks));

    // The colours of an ordinary die are the standard colour alone: nothing to test.
    QVERIFY(named<QLabel>(statistics, "die_1_colours_verdict")
                .text()
                .contains("調べることはありません"));
    // Returning to index 0 hides the detection line and puts column 3 back to the settings' own 50
    // %.
    reference_pick(statistics, 0);
    QVERIFY(!detection.isVisibleTo(&statistics));
    QCOMPARE(cell(statistics, "die_1_digits_table", 1, 3), QStringLiteral("50.0 %"));
}

void TestStatisticsWindow::
    a_settings_file_as_reference_is_loaded_and_a_bad_one_leaves_the_reference()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    settings_edit(window, one_loaded_die);
    roll_for(window, 2);
    StatisticsWindow& statistics = statistics_open(window);
    QDir temp(QStringLiteral(TEST_TEMP_FOLDER));
    // The `||` lets the test start whether or not an earlier run left the folder behind.
    QVERIFY(temp.removeRecursively() || !temp.exists());
    QVERIFY(QDir().mkpath(temp.path()));
    // Die 1 shows 2 alone; dice 2 and 3, out of use, show anything.
    const QString good = temp.filePath(QStringLiteral("twos.pmr"));
    QFile file(good);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is written with CRLF line endings. After the first line it has one line per face,
    // where only face 2 gets 100 in its first field, then one line per colour, where only colour 0
    // gets 50.
    QByteArray lines = "1,50\r\n";
    for (int digit = 0; digit < vexel::face_count; ++digit)
        lines += digit == 2 ? "100,1,1\r\n" : "0,1,1\r\n";
    for (int colour = 0; colour < vexel::color_count; ++colour)
        lines += colour == 0 ? "50,1,1\r\n" : "0,1,1\r\n";
    file.write(lines);
    file.close();

    // The reference chooser is separate from the export chooser. The raw reference is kept so the
    // test can set answers after ownership moves into the window.
    auto chooser = std::make_unique<FakeFileChooser>();
    FakeFileChooser& asked = *chooser;
    statistics.reference_chooser_set(std::move(chooser));
    asked.answer = good;
    // Index 2 opens the file chooser exactly once. The combo text then names the loaded file, and
    // column 3 for face 2 becomes 100 %.
    reference_pick(statistics, 2);
    QCOMPARE(asked.opens, 1);
    QCOMPARE(reference_box(statistics).currentText(), QStringLiteral("「twos.pmr」のダイス"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 2, 3), QStringLiteral("100.0 %"));
    // Rolls of 1 where the file's die shows only 2: impossible for it.
    QVERIFY(named<QLabel>(statistics, "die_1_digits_verdict")
                .text()
                .contains("「twos.pmr」のダイスでは出ないはずの 1"));

    // A file that cannot be read is reported, and the reference stays the file's.
    asked.answer = temp.filePath(QStringLiteral("none.pmr"));
    // The ModalCloser dismisses the error box and records how many boxes appeared and their text.
    // The text must contain the path that failed.
    ModalCloser closer;
    reference_pick(statistics, 2);
    QCOMPARE(closer.seen, 1);
    QVERIFY2(closer.text.contains(asked.answer.value()), qPrintable(closer.text));
    QCOMPARE(reference_box(statistics).currentText(), QStringLiteral("「twos.pmr」のダイス"));
    QCOMPARE(cell(statistics, "die_1_digits_table", 2, 3), QStringLiteral("100.0 %"));
    // Cancelled: nothing changes either.
    asked.answer.reset();
    reference_pick(statistics, 2);
    QCOMPARE(reference_box(statistics).currentText(), QStringLiteral("「twos.pmr」のダイス"));
    QVERIFY(temp.removeRecursively());
}

void TestStatisticsWindow::charts_go_under_their_tables_in_a_narrow_window()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    StatisticsWindow& statistics = statistics_open(window);
    const QWidget& table = named<QTableWidget>(statistics, "die_1_digits_table");
    const QWidget& chart = named<QWidget>(statistics, "die_1_digits_chart");
    // Side by side means the chart starts at or right of the table's right edge and its top lies
    // above the table's bottom.
    const auto side_by_side = [&] {
        return chart.geometry().left() >= table.geometry().right() &&
               chart.geometry().top() < table.geometry().bottom();
    };
    QVERIFY(side_by_side());
    // The resize leaves room for the table plus only half the chart's minimum width hint, too
    // little for both on one row. QTRY waits for the relayout.
    statistics.resize(table.width() + chart.minimumSizeHint().width() / 2, statistics.height());
    QTRY_VERIFY(!side_by_side());
    // Once stacked, the chart sits below the table and is at least as wide as it.
    QVERIFY(chart.geometry().top() >= table.geometry().bottom());
    QVERIFY(chart.width() >= table.width());
    // Twice the size hint is ample width, so the layout must return to side by side.
    statistics.resize(statistics.sizeHint().width() * 2, statistics.height());
    QTRY_VERIFY(side_by_side());
}

void TestStatisticsWindow::counts_restart_only_when_the_dice_change_data()
{
    // Change codes 0 to 3 select one edit each. Code 4 falls through to the default case and edits
    // nothing, which gives the "same settings again" row.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("a digit weight restarts") << 0 << true;
    QTest::newRow("a colour weight restarts") << 1 << true;
    QTest::newRow("the dice count restarts") << 2 << true;
    QTest::newRow("the interval alone keeps counting") << 3 << false;
    QTest::newRow("the same settings again keep counting") << 4 << false;
}

void TestStatisticsWindow::counts_restart_only_when_the_dice_change()
{
    QFETCH(int, change);
    QFETCH(bool, restarts);
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    StatisticsWindow& statistics = statistics_open(window);
    // Rolling in two separate runs checks that counts add up across runs, for example 2 s of draws
    // plus 1 s of draws, before any change.
    const qsizetype first = roll_for(window, 2);
    QCOMPARE(window.tally().counts().rolls(), std::uint64_t(first));
    const qsizetype second = roll_for(window, 1);
    QCOMPARE(window.tally().counts().rolls(), std::uint64_t(first + second));
    QVERIFY(!named<QLabel>(statistics, "change_notice").isVisibleTo(&statistics));

    // The spy counts dice_changed emissions, which must happen exactly once on a restart and never
    // otherwise.
    QSignalSpy changed(&window, &MainWindow::dice_changed);
    // Each case edits only die 1 (or the dice count, or the interval) starting from its current
    // weights, so exactly one thing differs.
    settings_edit(window, [change](vexel::dice_settings& settings) {
        vexel::face_table faces = settings.face_weights(1);
        vexel::color_table colors = settings.color_weights(1);
        switch (change) {
        case 0:
            faces[0] = 1;
            settings.face_weights_set(1, faces);
            break;
        case 1:
            colors[2] = 1;
            settings.color_weights_set(1, colors);
            break;
        case 2:
            settings.dice_count_set(2);
            break;
        case 3:
            settings.interval_set(400);
            break;
        default:
            break;
        }
    });
    QCOMPARE(changed.size(), restarts ? 1 : 0);
    QCOMPARE(window.tally().counts().rolls(), restarts ? 0 : std::uint64_t(first + second));
    // The notice text is compared even in rows where it is hidden, so its wording stays fixed.
    QCOMPARE(named<QLabel>(statistics, "change_notice").isVisibleTo(&statistics), restarts);
    QCOMPARE(named<QLabel>(statistics, "change_notice").text(),
             QStringLiteral("設定が変わったため、その設定の集計を表示しています。"));
    // The count, and since when it runs where it has begun.
    const QString summary = named<QLabel>(statistics, "summary").text();
    // Because `&&` binds tighter than `?:`, both startsWith and endsWith form the no-restart
    // branch. Without a restart, the summary must be the roll count followed by the bracketed
    // "since when" text.
    QVERIFY2(
        restarts
            ? summary == QStringLiteral("集計した回数：0")
            : summary.startsWith(
                  QStringLiteral("集計した回数：%1（20").arg(window.tally().counts().rolls())) &&
                  summary.endsWith(QStringLiteral(" から）")),
        qPrintable(summary));
    // Every count and share shown is the tally's: all back to zero after a restart.
    const auto digits = window.tally().counts().digits(1);
    // Column 4 of every row must match the tally's own count for that face. After a restart,
    // column 5 must also read "0.0 %".
    for (int row = 0; row < vexel::face_count; ++row) {
        const std::uint64_t count = digits[std::size_t(row)];
        QCOMPARE(cell(statistics, "die_1_digits_table", row, 4), QString::number(count));
        if (restarts)
            QCOMPARE(cell(statistics, "die_1_digits_table", row, 5), QStringLiteral("0.0 %"));
    }
    const auto colours = window.tally().counts().colors(1);
    for (int row = 0; row < vexel::color_count; ++row) {
        QCOMPARE(cell(statistics, "die_1_colours_table", row, 4),
                 QString::number(colours[std::size_t(row)]));
        if (restarts)
            QCOMPARE(cell(statistics, "die_1_colours_table", row, 5), QStringLiteral("0.0 %"));
    }
    if (restarts)
        QVERIFY(named<QLabel>(statistics, "die_1_digits_verdict")
                    .text()
                    .contains("まだ振っていません"));
}

void TestStatisticsWindow::history_lists_stops_newest_first()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    StatisticsWindow& statistics = statistics_open(window);
    // Each roll_for call is one stop, and shown_roll records what that stop left on screen.
    std::vector<vexel::roll> stops;
    for (int i = 0; i < 3; ++i) {
        roll_for(window, 1);
        stops.push_back(window.shown_roll());
    }
    const QTableWidget& history = named<QTableWidget>(statistics, "history_table");
    QCOMPARE(history.rowCount(), 3);
    const QRegularExpression clock(
        QStringLiteral("^\\d\\d\\d\\d-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    // The history is newest first, so row 0 shows stop 3, which is stops[2]; in general row r
    // shows stop 3 − r.
    for (int row = 0; row < 3; ++row) {
        const vexel::roll& shown = stops[std::size_t(2 - row)];
        QCOMPARE(history.item(row, 0)->text(), QString::number(3 - row));
        QVERIFY(clock.match(history.item(row, 1)->text()).hasMatch());
        // Die d occupies columns 2d (digit) and 2d + 1 (colour name), after the stop number in
        // column 0 and the time in column 1.
        for (int d = 1; d <= 3; ++d) {
            QCOMPARE(history.item(row, 2 * d)->text(), QString::number(shown.die(d).digit));
            QCOMPARE(history.item(row, 2 * d + 1)->text(), color_name(shown.die(d).color));
        }
    }
    QCOMPARE(history.horizontalHeaderItem(0)->text(), QStringLiteral("回目"));
    QCOMPARE(history.horizontalHeaderItem(1)->text(), QStringLiteral("時刻"));
    // With only three stops nothing has been dropped, so the dropped label stays hidden.
    QVERIFY(named<QLabel>(statistics, "history_dropped").isHidden());
}

void TestStatisticsWindow::history_keeps_the_newest_thousand_and_counts_the_rest()
{
    // The tally is driven directly, without a main window, so 1003 stops can be added quickly with
    // a fixed time.
    RollTally tally{vexel::dice_settings{}};
    vexel::roll shown;
    shown.dice_count = 1;
    for (int stop = 1; stop <= 1003; ++stop) {
        // Each stop's digit is its number mod 10, so stop 1003 shows 3. That lets the test tell
        // which stop sits at the front.
        shown.dice[0].digit = std::uint8_t(stop % 10);
        tally.stop_add(shown, QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0)));
    }
    // Stops 1 to 3 fall out, leaving 1003 at the front and 4 at the back, with 3 counted as
    // dropped.
    QCOMPARE(tally.history().size(), RollTally::history_max);
    QCOMPARE(tally.history_dropped(), std::uint64_t(3));
    QCOMPARE(tally.history().front().number, std::uint64_t(1003));
    QCOMPARE(tally.history().front().result.die(1).digit, 3);
    QCOMPARE(tally.history().back().number, std::uint64_t(4));

    // A StatisticsWindow built straight on the tally must show all kept rows (the test expects
    // 1000) and mention the 3 dropped stops.
    StatisticsWindow window(tally);
    window.show();
    QCOMPARE(named<QTableWidget>(window, "history_table").rowCount(), 1000);
    const QLabel& dropped = named<QLabel>(window, "history_dropped");
    QVERIFY(!dropped.isHidden());
    QVERIFY2(dropped.text().contains(QStringLiteral(" 3 ")), qPrintable(dropped.text()));
}

void TestStatisticsWindow::reset_clears_counts_and_history()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    StatisticsWindow& statistics = statistics_open(window);
    const qsizetype ticks = roll_for(window, 2);
    QCOMPARE(window.tally().counts().rolls(), std::uint64_t(ticks));
    // Asked first, with what would go.
    ModalCloser closer;
    named<QPushButton>(statistics, "reset_button").click();
    QCOMPARE(closer.seen, 1);
    QCOMPARE(closer.icon, QMessageBox::Question);
    // The message states the tick count and one stop ("1 件"), because roll_for ran once and so
    // made a single stop.
    QCOMPARE(closer.text,
             QStringLiteral("この設定の集計 %1 回分と、止めた結果 1 件を消します。").arg(ticks));
    QCOMPARE(window.tally().counts().rolls(), std::uint64_t(0));
    QCOMPARE(window.tally().history().size(), std::size_t(0));
    QCOMPARE(named<QTableWidget>(statistics, "history_table").rowCount(), 0);
    for (int row = 0; row < vexel::face_count; ++row) {
        QCOMPARE(cell(statistics, "die_1_digits_table", row, 4), QStringLiteral("0"));
        QCOMPARE(cell(statistics, "die_1_digits_table", row, 5), QStringLiteral("0.0 %"));
    }
    QCOMPARE(named<QLabel>(statistics, "die_1_digits_verdict").text(),
             QStringLiteral("N = 0 — まだ振っていません。"));
    // Numbering starts again after a reset.
    roll_for(window, 1);
    QCOMPARE(window.tally().history().front().number, std::uint64_t(1));
}

void TestStatisticsWindow::export_writes_counts_and_history_as_csv()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    settings_edit(window, seven_on_red);
    const qsizetype first = roll_for(window, 1);
    const qsizetype second = roll_for(window, 1);
    StatisticsWindow& statistics = statistics_open(window);

    QDir temp(QStringLiteral(TEST_TEMP_FOLDER));
    QVERIFY(temp.removeRecursively() || !temp.exists());
    QVERIFY(QDir().mkpath(temp.path()));
    const QString path = temp.filePath(QStringLiteral("rolls.csv"));
    auto chooser = std::make_unique<FakeFileChooser>();
    chooser->answer = path;
    FakeFileChooser& asked = *chooser;
    // chooser_set installs the export chooser, distinct from the reference chooser.
    statistics.chooser_set(std::move(chooser));
    const QString folder = QDir::currentPath();
    asked.browsed_to = temp.path();
    named<QPushButton>(statistics, "export_button").click();
    QCOMPARE(asked.saves, 1);
    QCOMPARE(QDir::currentPath(), folder);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Each timestamp, together with the commas around it, is replaced by a fixed token, so the
    // golden text does not depend on when the test runs.
    text.replace(QRegularExpression(QStringLiteral(",\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,")),
                 QStringLiteral(",hh:mm:ss,"));
    // Two runs of roll_for give the total N that both the face 7 and red rows must report.
    const QString n = QString::number(first + second);
    // There is one block of rows per die in use, here only die 1. A blank line separates it from
    // the history section, whose unused dice 2 and 3 leave empty fields. The two stops appear
    // newest first.
    QString golden = QStringLiteral(
        "die,table,row,weight,set_share,observed,observed_share,difference\n"
        "1,digits,0,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,1,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,2,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,3,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,4,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,5,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,6,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,7,100,1.000000,N,1.000000,0.000000\n"
        "1,digits,8,0,0.000000,0,0.000000,0.000000\n"
        "1,digits,9,0,0.000000,0,0.000000,0.000000\n"
        "1,colours,standard,0,0.000000,0,0.000000,0.000000\n"
        "1,colours,red,40,1.000000,N,1.000000,0.000000\n"
        "1,colours,yellow,0,0.000000,0,0.000000,0.000000\n"
        "1,colours,green,0,0.000000,0,0.000000,0.000000\n"
        "1,colours,cyan,0,0.000000,0,0.000000,0.000000\n"
        "1,colours,blue,0,0.000000,0,0.000000,0.000000\n"
        "1,colours,magenta,0,0.000000,0,0.000000,0.000000\n"
        "1,colours,white,0,0.000000,0,0.000000,0.000000\n"
        "\n"
        "stop,time,die1_digit,die1_colour,die2_digit,die2_colour,die3_digit,die3_colour\n"
        "2,hh:mm:ss,7,red,,,,\n"
        "1,hh:mm:ss,7,red,,,,\n");
    golden.replace(QStringLiteral(",N,"), "," + n + ",");
    QCOMPARE(text, golden);
    QVERIFY(temp.removeRecursively());
}

void TestStatisticsWindow::window_opens_beside_the_main_window_data()
{
    QTest::addColumn<QRect>("main");
    // The side code tells the test which check to run: right of the owner, left of it, or
    // overlapping it.
    QTest::addColumn<int>("side"); // 1 right, -1 left, 0 neither
    QTest::newRow("room on the right") << QRect(100, 100, 300, 200) << 1;
    QTest::newRow("room only on the left") << QRect(2000, 100, 300, 200) << -1;
    QTest::newRow("no room on either side") << QRect(200, 100, 2100, 200) << 0;
}

void TestStatisticsWindow::window_opens_beside_the_main_window()
{
    QFETCH(QRect, main);
    QFETCH(int, side);
    // Plain widgets exercise window_beside_place on its own, with a 500 × 400 window beside owners
    // of several positions and widths.
    QWidget owner;
    owner.setGeometry(main);
    owner.show();
    QWidget beside;
    beside.resize(500, 400);
    window_beside_place(beside, owner);
    beside.show();
    const QRect area = owner.screen()->availableGeometry();
    const QRect placed = beside.frameGeometry();
    const QRect owner_frame = owner.frameGeometry();
    // In every row the placed frame must lie within the screen's available area. When neither side
    // has room, it is allowed to overlap the owner.
    QVERIFY(area.contains(placed));
    if (side == 1)
        QVERIFY(placed.left() > owner_frame.right());
    else if (side == -1)
        QVERIFY(placed.right() < owner_frame.left());
    else
        QVERIFY(placed.intersects(owner_frame));
}

void TestStatisticsWindow::window_opens_clear_of_the_dice()
{
    auto fixture = window_make();
    MainWindow& window = *fixture.window;
    // Placing the main window near the top-left corner leaves room for the statistics window
    // beside it. Its frame must not overlap the main window and must stay on screen.
    window.move(50, 50);
    window.show();
    StatisticsWindow& statistics = statistics_open(window);
    QVERIFY(!statistics.frameGeometry().intersects(window.frameGeometry()));
    QVERIFY(window.screen()->availableGeometry().contains(statistics.frameGeometry()));
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestStatisticsWindow)
#include "tst_statistics_window.moc"
