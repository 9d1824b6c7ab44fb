// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/windows/app_icon.h"

#include <QSet>
#include <QTest>

class TestAppIcon : public QObject
{
    Q_OBJECT

  private slots:
    void offers_every_rendered_size_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 128})
            QTest::addRow("%d px", size) << size;
    }
    void offers_every_rendered_size()
    {
        QFETCH(int, size);
        const QIcon icon = app_icon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    }

    void every_window_shares_one_icon()
    {
        // A fresh icon per window grew X11's icon cache with every dialog opened.
        QCOMPARE(app_icon().cacheKey(), app_icon().cacheKey());
    }

    void the_picture_is_32_pixels_in_at_most_16_colours()
    {
        const QImage picture = app_icon_picture().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        // A die needs at least white, black and the green corner to be seen.
        QVERIFY(colours.size() >= 4);
    }

    void the_windows_get_the_same_picture_at_32_pixels()
    {
        QCOMPARE(app_icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
                 app_icon_picture().toImage().convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
