#include "ui/startup/app_icon.h"

#include "ui/startup/app_icon_sizes.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

namespace corvane::ui {

QIcon AppIcon()
{
    // Plain pixels: a PNG would bring in Qt's image reader, which looks through every image
    // plug-in installed before it decodes anything.
    QIcon icon;
    for (const int pixels : AppIconSizes) {
        const QResource resource(QStringLiteral(":/corvane/icons/corvane-%1.rgba").arg(pixels));
        const QByteArray bytes = resource.uncompressedData();
        const qsizetype rowBytes = static_cast<qsizetype>(pixels) * 4;
        if (bytes.size() != rowBytes * pixels) {
            continue;
        }
        const QImage image(reinterpret_cast<const uchar *>(bytes.constData()), pixels, pixels,
                           rowBytes, QImage::Format_RGBA8888_Premultiplied);
        // A copy that owns its pixels: the bytes go at the end of the loop.
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

} // namespace corvane::ui
