// Build-time helper: renders the icon's vector source to PNG files and packs PNG files into the
// Windows and macOS icon containers. It runs on the build machine only; the programs never
// render the vector source themselves.

#include "platform/icon/icon_containers.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int MinimumSize = 1;
constexpr int MaximumSize = 1024;

const char *const Usage = "usage:\n"
                          "  corvane_icon_tool png <source.svg> <pixels> <out.png>\n"
                          "  corvane_icon_tool ico <out.ico> <image.png>...\n"
                          "  corvane_icon_tool icns <out.icns> <image.png>...\n"
                          "  corvane_icon_tool pixels <image.png> <out.rgba>\n";

QImage Render(const QString &svgPath, int pixels)
{
    if (pixels < MinimumSize || pixels > MaximumSize) {
        throw std::runtime_error("icon size out of range: " + std::to_string(pixels));
    }
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        throw std::runtime_error("cannot read " + svgPath.toStdString());
    }
    const QSizeF box = renderer.viewBoxF().size();
    if (box.isEmpty() || box.width() != box.height()) {
        throw std::runtime_error(svgPath.toStdString() + " has no square view box");
    }

    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QList<QImage> LoadImages(const QStringList &paths)
{
    if (paths.isEmpty()) {
        throw std::runtime_error("no images given");
    }
    QList<QImage> images;
    for (const QString &path : paths) {
        QImage image(path);
        if (image.isNull()) {
            throw std::runtime_error("cannot read " + path.toStdString());
        }
        images.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

// Writes through a temporary file, so an interrupted build never leaves a half-written output
// that the next build would take as up to date.
void Save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void SaveImage(const QString &path, const QImage &image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "png") || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

int Run(const QStringList &args)
{
    const QString command = args.value(0);
    if (command == QLatin1String("png") && args.size() == 4) {
        bool isNumber = false;
        const int pixels = args[2].toInt(&isNumber);
        if (!isNumber) {
            throw std::runtime_error("not a size: " + args[2].toStdString());
        }
        SaveImage(args[3], Render(args[1], pixels));
        return 0;
    }
    if (command == QLatin1String("pixels") && args.size() == 3) {
        // The bytes R, G, B, A of each pixel, premultiplied, row after row: what the programs
        // hand to Qt as they are, with no image decoder (and no search for image plug-ins).
        const QImage image
            = LoadImages({args[1]}).first().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QByteArray bytes;
        for (int y = 0; y < image.height(); ++y) {
            bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)),
                         static_cast<qsizetype>(image.width()) * 4);
        }
        Save(args[2], bytes);
        return 0;
    }
    if (command == QLatin1String("ico") && args.size() >= 3) {
        Save(args[1], corvane::icon_tool::MakeIco(LoadImages(args.mid(2))));
        return 0;
    }
    if (command == QLatin1String("icns") && args.size() >= 3) {
        Save(args[1], corvane::icon_tool::MakeIcns(LoadImages(args.mid(2))));
        return 0;
    }
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Rendering into images needs no window system, so this stays a console application.
    QCoreApplication app(argc, argv);
    try {
        return Run(app.arguments().mid(1));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "corvane_icon_tool: %s\n", error.what());
        return 1;
    }
}
