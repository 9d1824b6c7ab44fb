// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings dialog's controls at --scale 3 against the same at --scale 1: the
// arrows of the fine bars and of the interval spinner grow with the scale, and the
// coarse slider, the fine bar and the spinner are their pictures at 1, only three
// times larger, not more.
//
// Each scale is drawn by this program again, run as a child with --draw-at, which
// starts as the real program does: a plain QApplication and the scale applied
// once, before the first window. A QtTest program started by QTEST_MAIN has
// Qt::AA_Use96Dpi set, under which Qt's styles size arrows for 96 dots per inch
// whatever resolution the scaled style tells them, so arrows drawn there never
// grow; and the scale cannot be applied twice in one process.
#include "dialog_controls.h"
#include "display_scale.h"
#include "layout_font.h"
#include "look_checks.h"
#include "main_window.h"
#include "settings_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTextStream>
#include <QtTest>
#include <cstdio>

namespace
{

constexpr int large = 3;

// The controls whose pictures are compared, by their object names.
const QStringList pictured = {QStringLiteral("die_1_faces_slider(1)"),
                              QStringLiteral("die_1_faces_fine(1)"),
                              QStringLiteral("interval_spinner")};

// The larger side of the box around the pixels of area that stand 3:1 or more from
// the area's commonest colour, its button face: the glyph drawn on it.
int glyph_extent(const QImage& picture, const QRect& area)
{
    const QColor face = commonest_color(picture, area);
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrast(picture.pixelColor(x, y), face) >= 3.0)
                found |= QRect(x, y, 1, 1);
    return std::max(found.width(), found.height());
}

QRect scroll_bar_part(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// The child: opens the settings dialog at scale, saves the pictured controls in
// folder and prints one "figure value" line for each arrow.
int draw_at(qreal scale, const QString& folder)
{
    japanese_font_substitutes_register();
    display_scale_apply(scale);
    MainWindow window;
    window.show();
    window.findChild<QAction*>(QStringLiteral("settings_action"))->trigger();
    const auto* const dialog = window.findChild<SettingsDialog*>();
    if (!dialog)
        return 1;
    for (const QString& name : pictured) {
        const QString file = QStringLiteral("%1/%2 at %3.png").arg(folder, name).arg(scale);
        if (!find<QWidget>(*dialog, name)->grab().save(file))
            return 1;
    }
    QTextStream out(stdout);
    auto* const bar = find<QScrollBar>(*dialog, QStringLiteral("die_1_faces_fine(1)"));
    const QImage bar_picture = bar->grab().toImage();
    out << "fine_left "
        << glyph_extent(bar_picture, scroll_bar_part(*bar, QStyle::SC_ScrollBarSubLine)) << '\n';
    out << "fine_right "
        << glyph_extent(bar_picture, scroll_bar_part(*bar, QStyle::SC_ScrollBarAddLine)) << '\n';
    auto* const spinner = find<QSpinBox>(*dialog, QStringLiteral("interval_spinner"));
    // Off its lowest value, where its down arrow is greyed out.
    spinner->setValue(500);
    const QImage spinner_picture = spinner->grab().toImage();
    const int half = spinner->height() / 2;
    out << "spinner_up " << glyph_extent(spinner_picture, QRect(0, 0, spinner->width(), half))
        << '\n';
    out << "spinner_down "
        << glyph_extent(spinner_picture, QRect(0, half, spinner->width(), spinner->height() - half))
        << '\n';
    return 0;
}

QString folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/glyph_growth");
}

} // namespace

class TestGlyphGrowth : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(folder()));
        for (const int scale : {1, large}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--draw-at"), QString::number(scale), folder()});
            QVERIFY(child.waitForFinished(-1));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() == 2)
                    figures_[scale][QString::fromLatin1(parts[0])] = parts[1].toInt();
            }
        }
    }

    void arrows_grow_with_the_scale_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::newRow("fine bar, left arrow") << QStringLiteral("fine_left");
        QTest::newRow("fine bar, right arrow") << QStringLiteral("fine_right");
        QTest::newRow("interval spinner, up arrow") << QStringLiteral("spinner_up");
        QTest::newRow("interval spinner, down arrow") << QStringLiteral("spinner_down");
    }
    void arrows_grow_with_the_scale()
    {
        QFETCH(QString, figure);
        QVERIFY(figures_[1].contains(figure) && figures_[large].contains(figure));
        const int small = figures_[1][figure];
        const int grown = figures_[large][figure];
        const QString measured =
            QStringLiteral("%1 px at 1, %2 px at %3").arg(small).arg(grown).arg(large);
        // An arrow of fewer pixels is no arrow.
        QVERIFY2(small >= 3, qPrintable(measured));
        // Three times as large, less what rounding and the control's rim take.
        QVERIFY2(grown >= 2 * small, qPrintable(measured));
    }

    void controls_are_their_pictures_enlarged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("coarse slider") << pictured[0];
        QTest::newRow("fine bar") << pictured[1];
        QTest::newRow("interval spinner") << pictured[2];
    }
    void controls_are_their_pictures_enlarged()
    {
        QFETCH(QString, name);
        const QImage small(QStringLiteral("%1/%2 at 1.png").arg(folder(), name));
        const QImage grown(QStringLiteral("%1/%2 at %3.png").arg(folder(), name).arg(large));
        QVERIFY(!small.isNull() && !grown.isNull());
        const QImage enlarged =
            small.scaled(small.size() * large, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(grown.format());
        QCOMPARE(grown.size(), enlarged.size());
        // Pixels that stand apart by WCAG's bound for the parts of a control that
        // must be seen: smoothing and the few lines a style draws one pixel wide
        // at every size leave one in forty or fewer; a slider or a fine bar drawn
        // as if the scale applied twice, one in fourteen.
        const int changed = pixels_changed(enlarged, grown, 3.0);
        const int all = grown.width() * grown.height();
        QVERIFY2(
            changed * 20 <= all,
            qPrintable(QStringLiteral("%1 of %2 pixels stand 3:1 or more from the picture at 1 "
                                      "enlarged")
                           .arg(changed)
                           .arg(all)));
    }

  private:
    QMap<int, QMap<QString, int>> figures_;
};

int main(int argc, char* argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--draw-at") {
        // As the program does: Qt is told nothing of the command line.
        int qt_argc = 1;
        QApplication app(qt_argc, argv);
        return draw_at(QByteArray(argv[2]).toDouble(), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestGlyphGrowth test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_glyph_growth.moc"
