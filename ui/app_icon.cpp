/*
 * Builds one icon from a PNG resource per listed size, so Qt can pick the closest one.
 */
#include "ui/app_icon.h"

#include "app_icon_sizes.h"

#include <QString>

namespace corvane::ui {

QIcon AppIcon()
{
    QIcon icon;
    for (const int pixels : AppIconSizes) {
        icon.addFile(QStringLiteral(":/corvane/icons/corvane-%1.png").arg(pixels),
                     QSize(pixels, pixels));
    }
    return icon;
}

} // namespace corvane::ui
