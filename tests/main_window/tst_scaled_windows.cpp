// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Every window at --scale 2: twice its design size, with what a screen reader or
// a magnifier is told of each control's place matching where it is drawn.
#include "app_icon.h"
#include "display_scale.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "help_viewer.h"
#include "weight_table.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

namespace
{

constexpr int scale = 2;
// The application's font and style before the scale was applied.
qreal standard_points = 0;
QString standard_style;

QRect accessible_rect(QWidget* widget)
{
    QAccessibleInterface* const object = QAccessible::queryAccessibleInterface(widget);
    return object ? object->rect() : QRect();
}

QRect drawn_rect(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

} // namespace

class TestScaledWindows : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        main_ = std::make_unique<Form1>();
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }
    void cleanup()
    {
        main_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void main_window_is_twice_its_design_size()
    {
        QCOMPARE(main_->centralWidget()->size(), QSize(136, 72) * scale);
        QCOMPARE(main_->Command1->geometry(), QRect(16, 80, 242, 50));
        QCOMPARE(main_->Label1[0]->geometry(), QRect(16, 0, 82, 66));
        QCOMPARE(main_->Label1[2]->geometry(), QRect(176, 0, 82, 66));
        QCOMPARE(main_->Label1[0]->font().pointSizeF(), 24.0 * scale);
        QCOMPARE(main_->Command1->font().pointSizeF(), standard_points * scale);
        QCOMPARE(main_->menuBar()->font().pointSizeF(), standard_points * scale);
        QCOMPARE(main_->centralWidget()->y(), main_->menuBar()->geometry().bottom() + 1);
    }

    void dice_laid_out_for_one_die_keep_the_scale()
    {
        main_->state().dice_count = 1;
        main_->dice_arrange();
        QCOMPARE(main_->Label1[0]->geometry(), QRect(16, 0, 242, 66));
    }

    void screen_readers_are_told_where_controls_are_drawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("START") << QStringLiteral("Command1") << QSize(242, 50);
        QTest::newRow("die 1") << QStringLiteral("Label1(1)") << QSize(82, 66);
        QTest::newRow("die 3") << QStringLiteral("Label1(3)") << QSize(82, 66);
    }
    void screen_readers_are_told_where_controls_are_drawn()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        auto* const widget = main_->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(drawn_rect(widget).size(), size);
        QCOMPARE(accessible_rect(widget), drawn_rect(widget));
    }

    void style_sizes_grow_with_the_windows_data()
    {
        QTest::addColumn<int>("metric");
        QTest::newRow("option button circle") << int(QStyle::PM_ExclusiveIndicatorWidth);
        QTest::newRow("slider handle") << int(QStyle::PM_SliderLength);
        QTest::newRow("scroll-bar arrows") << int(QStyle::PM_ScrollBarExtent);
        QTest::newRow("frame") << int(QStyle::PM_DefaultFrameWidth);
    }
    void style_sizes_grow_with_the_windows()
    {
        QFETCH(int, metric);
        const auto which = static_cast<QStyle::PixelMetric>(metric);
        const std::unique_ptr<QStyle> standard(QStyleFactory::create(standard_style));
        QVERIFY(standard);
        QCOMPARE(QApplication::style()->pixelMetric(which), standard->pixelMetric(which) * scale);
    }

    void settings_dialog_is_twice_its_design_size()
    {
        main_->mnuparameter_Click();
        auto* const dialog = main_->findChild<Form2*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->size(), QSize(797, 462) * scale);
        QCOMPARE(dialog->Command1->geometry(), QRect(560, 32, 146, 114));
        QSlider* const slider = dialog->table(2, WeightKind::color).Slider(7);
        QCOMPARE(slider->size(), QSize(210, 34));
        QCOMPARE(dialog->Label5->font().pointSizeF(), 14.25 * scale);
        QCOMPARE(accessible_rect(slider), drawn_rect(slider));
        QCOMPARE(accessible_rect(dialog->Label5), drawn_rect(dialog->Label5));
        dialog->close();
    }

    void version_window_is_twice_its_design_size()
    {
        main_->mnuversion_Click();
        auto* const window = main_->findChild<Form3*>();
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(199, 56) * scale);
        QCOMPARE(window->Command1->geometry(), QRect(288, 56, 98, 50));
        QCOMPARE(window->Label1->font().pointSizeF(), 11.25 * scale);
        // The 32 x 32 picture with each pixel doubled, not smoothed.
        QCOMPARE(window->Picture1->size(), QSize(64, 64));
        const QImage picture = window->Picture1->pixmap().toImage();
        const QImage original = app_icon_picture().toImage();
        for (const QPoint& at : {QPoint(0, 0), QPoint(10, 21), QPoint(31, 31)})
            QCOMPARE(picture.pixel(at * 2 + QPoint(1, 1)), original.pixel(at));
        QCOMPARE(accessible_rect(window->Command1), drawn_rect(window->Command1));
        window->close();
    }

    void help_window_is_twice_its_size()
    {
        main_->mnuhfile_Click();
        QCOMPARE(main_->help_viewer()->size(), QSize(600, 560) * scale);
    }

  private:
    std::unique_ptr<Form1> main_;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    standard_points = QApplication::font().pointSizeF();
    standard_style = QApplication::style()->name();
    display_scale_apply(scale);
    TestScaledWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_windows.moc"
