#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon, the same for every window.
QIcon app_icon();
// The 32 x 32 picture shown inside the version window.
QPixmap app_icon_picture();
