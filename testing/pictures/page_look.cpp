#include "testing/pictures/page_look.h"

#include "ui/fonts/built_in_fonts.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

namespace corvane::render {

void PreparePageRendering()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", CORVANE_PAGE_FONTS_CONF);
    // One window pixel is one picture pixel.
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_STYLE_OVERRIDE"}) {
        qunsetenv(name);
    }
}

void UsePageLook()
{
    ui::LoadBuiltInFonts();
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    // A cursor that blinks would be caught in either phase.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

} // namespace corvane::render
