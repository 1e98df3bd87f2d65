#include "ui/fonts/built_in_fonts.h"

#include <QByteArray>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace corvane::ui {

QFont WindowFont()
{
    constexpr int WindowFontPx = 11;
    QFont font(QString::fromLatin1(TahomaFamily));
    font.setPixelSize(WindowFontPx);
    return font;
}

void LoadBuiltInFonts()
{
    // Every library of the program puts its faces in this one resource folder, stored
    // uncompressed: the font database then reads them where they lie in the program instead
    // of keeping a copy of each on the heap.
    const QDir folder(QStringLiteral(":/corvane/fonts"));
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        const QResource resource(folder.filePath(file));
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), resource.size()));
        } else {
            QFontDatabase::addApplicationFont(resource.fileName());
        }
    }
}

} // namespace corvane::ui
