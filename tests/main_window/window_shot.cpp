// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Screenshots for the tests that run the real program on an X server, so that they
// need nothing beyond Qt:
//   window_shot grab WINDOW_ID FILE.png          the X window's contents, as shown
//   window_shot differ A.png B.png X Y W H       how many pixels of that rectangle differ
//   window_shot pixel WINDOW_ID X Y               "R G B" of one pixel of the window
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <cstdio>

namespace
{

int grab(const QString& window, const QString& file)
{
    bool ok = false;
    const WId id = window.toULongLong(&ok, 0);
    if (!ok)
        return 2;
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(id);
    return !shot.isNull() && shot.save(file, "PNG") ? 0 : 1;
}

int pixel(const QString& window, int x, int y)
{
    bool ok = false;
    const WId id = window.toULongLong(&ok, 0);
    if (!ok)
        return 2;
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(id, x, y, 1, 1).toImage();
    if (shot.isNull())
        return 1;
    const QColor colour = shot.pixelColor(0, 0);
    std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
    return 0;
}

int differ(const QString& first, const QString& second, const QRect& area)
{
    const QImage a = QImage(first).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(second).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull() || !a.rect().contains(area) || !b.rect().contains(area))
        return 1;
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    std::printf("%ld\n", count);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("grab"))
        return grab(args[2], args[3]);
    if (args.size() == 5 && args[1] == QLatin1String("pixel"))
        return pixel(args[2], args[3].toInt(), args[4].toInt());
    if (args.size() == 8 && args[1] == QLatin1String("differ"))
        return differ(args[2], args[3],
                      QRect(args[4].toInt(), args[5].toInt(), args[6].toInt(), args[7].toInt()));
    std::fputs(
        "usage: window_shot grab WINDOW_ID FILE | differ A B X Y W H | pixel WINDOW_ID X Y\n",
        stderr);
    return 2;
}
