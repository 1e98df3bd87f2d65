#include "platform/icon/icon_containers.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <stdexcept>
#include <string>

namespace corvane::icon_tool {
namespace {

constexpr qsizetype IcoHeaderSize = 6;
constexpr qsizetype IcoEntrySize = 16;
constexpr quint32 BitmapHeaderSize = 40;
constexpr int MaximumIcoSize = 256;
constexpr int MaskAlphaThreshold = 128;
constexpr qsizetype IcnsHeaderSize = 8;

void AppendLe16(QByteArray &bytes, quint16 value)
{
    char raw[sizeof value];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof raw);
}

void AppendLe32(QByteArray &bytes, quint32 value)
{
    char raw[sizeof value];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof raw);
}

void AppendBe32(QByteArray &bytes, quint32 value)
{
    char raw[sizeof value];
    qToBigEndian(value, raw);
    bytes.append(raw, sizeof raw);
}

QByteArray Encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot encode an image as " + std::string(format) + ": "
                                 + writer.errorString().toStdString());
    }
    return bytes;
}

// One image as a device-independent bitmap the way icon files hold it: a header giving twice
// the height (colour rows and mask rows), the 32-bit colour rows bottom up with their alpha,
// then the 1-bit AND mask rows, also bottom up, each padded to 32 bits. Readers that ignore
// the alpha fall back on the mask, which marks the mostly transparent pixels.
QByteArray IcoBitmap(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskRowBytes = (width + 31) / 32 * 4;
    const auto colourBytes = static_cast<quint32>(width * height * 4);
    const auto maskBytes = static_cast<quint32>(maskRowBytes * height);

    QByteArray bitmap;
    AppendLe32(bitmap, BitmapHeaderSize);
    AppendLe32(bitmap, static_cast<quint32>(width));
    AppendLe32(bitmap, static_cast<quint32>(2 * height));
    AppendLe16(bitmap, 1);  // planes
    AppendLe16(bitmap, 32); // bits per pixel
    AppendLe32(bitmap, 0);  // no compression
    AppendLe32(bitmap, colourBytes + maskBytes);
    for (int unused = 0; unused < 4; ++unused) {
        AppendLe32(bitmap, 0); // resolution and palette: none
    }

    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = row[x];
            const char bgra[]
                = {char(qBlue(pixel)), char(qGreen(pixel)), char(qRed(pixel)), char(qAlpha(pixel))};
            bitmap.append(bgra, sizeof bgra);
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray mask(maskRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) < MaskAlphaThreshold) {
                mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bitmap.append(mask);
    }
    return bitmap;
}

struct IcnsSlot {
    int pixels;
    const char *type; // four characters
};

// PNG-capable slots of the format, by the image's size in pixels. "ic11" and "ic12" are the
// double-density 16 and 32 point icons, "ic13" and "ic14" the 128 and 256 point ones.
constexpr IcnsSlot IcnsSlots[] = {
    {16, "icp4"},  {32, "icp5"},  {32, "ic11"},  {64, "icp6"},  {64, "ic12"},   {128, "ic07"},
    {256, "ic08"}, {256, "ic13"}, {512, "ic09"}, {512, "ic14"}, {1024, "ic10"},
};
constexpr qsizetype IcnsTypeSize = 4;

} // namespace

QByteArray MakeIco(const QList<QImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const QImage &image : images) {
        if (image.width() > MaximumIcoSize || image.height() > MaximumIcoSize) {
            throw std::runtime_error("an icon file holds images of at most 256 pixels");
        }
        // The largest as PNG, which Windows reads from Vista on: a bitmap of it would add
        // 256 KiB to every program.
        bitmaps.append(image.width() == MaximumIcoSize ? Encode(image, "png") : IcoBitmap(image));
    }

    QByteArray file;
    AppendLe16(file, 0); // reserved
    AppendLe16(file, 1); // resource type: icon
    AppendLe16(file, static_cast<quint16>(images.size()));
    auto offset = static_cast<quint32>(IcoHeaderSize + IcoEntrySize * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A size of 256 is written as 0.
        file.append(char(images[i].width() % MaximumIcoSize));
        file.append(char(images[i].height() % MaximumIcoSize));
        file.append(char(0)); // no palette
        file.append(char(0)); // reserved
        AppendLe16(file, 1);  // planes
        AppendLe16(file, 32); // bits per pixel
        AppendLe32(file, static_cast<quint32>(bitmaps[i].size()));
        AppendLe32(file, offset);
        offset += static_cast<quint32>(bitmaps[i].size());
    }
    for (const QByteArray &bitmap : bitmaps) {
        file.append(bitmap);
    }
    return file;
}

QByteArray MakeIcns(const QList<QImage> &images)
{
    QByteArray entries;
    for (const IcnsSlot &slot : IcnsSlots) {
        for (const QImage &image : images) {
            if (image.width() == slot.pixels && image.height() == slot.pixels) {
                const QByteArray png = Encode(image, "png");
                entries.append(slot.type, IcnsTypeSize);
                AppendBe32(entries, static_cast<quint32>(IcnsHeaderSize + png.size()));
                entries.append(png);
                break;
            }
        }
    }

    QByteArray file("icns");
    AppendBe32(file, static_cast<quint32>(IcnsHeaderSize + entries.size()));
    file.append(entries);
    return file;
}

} // namespace corvane::icon_tool
