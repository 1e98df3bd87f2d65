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
    UseLayoutHinting(font);
    return font;
}

void UseLayoutHinting(QFont &font)
{
#if defined(Q_OS_WIN) || defined(CORVANE_NO_FONT_CONFIGURATION)
    // Full hinting, which Windows would choose, widens the built-in faces' text by 2-3 %, past
    // the room the layouts give it; vertical hinting keeps the advances the layouts were made
    // with, as the Linux desktops' usual slight hinting does. A Qt without fontconfig (the
    // portable programs') has no desktop configuration to follow and would not hint at all.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#else
    // The desktop's font configuration decides, as for every other program.
    Q_UNUSED(font);
#endif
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
