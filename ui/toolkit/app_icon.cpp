#include "app_icon.h"

#include <QString>
#include <array>

namespace
{

// Rendered from icons/vexel.svg by scripts/render_icons.sh and compiled in, so
// the program shows its icon without anything installed beside it.
constexpr std::array icon_sizes{16, 32, 48, 128, 256};

QString icon_file(int size)
{
    return QStringLiteral(":/icons/vexel-%1.png").arg(size);
}

} // namespace

QIcon app_icon()
{
    QIcon icon;
    for (const int size : icon_sizes)
        icon.addFile(icon_file(size), QSize(size, size));
    return icon;
}

QPixmap app_icon_picture()
{
    return QPixmap(icon_file(32));
}
