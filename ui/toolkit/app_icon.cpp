#include "app_icon.h"

#include <QPainter>

// Placeholder until the real icon is drawn.
QPixmap app_icon_picture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkGreen);
    QPainter painter(&pixmap);
    painter.fillRect(4, 4, 24, 24, Qt::white);
    return pixmap;
}

QIcon app_icon() { return QIcon(app_icon_picture()); }
