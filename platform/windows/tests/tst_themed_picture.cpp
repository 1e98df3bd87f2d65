// The flowchart as a student sees it under Windows' themed look: on the windows platform, in
// Windows' own style, with a desktop theme whose tab pages are not white (Wine's Light theme,
// set in this test's own Wine prefix by run_themed). The picture must sit on the page as the
// page's texts do, its lines black on the page's colour: no white box around it.
#include "testing/pictures/pixels.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QTest>

#include <cstdlib>

using corvane::ui::testing::InkPixels;

namespace {

constexpr int Width = 324; // the picture's size on page 1
constexpr int Height = 533;
constexpr int Agreement = 8; // levels a colour channel may differ by, as in the page pictures

bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= Agreement && std::abs(qGreen(a) - qGreen(b)) <= Agreement
           && std::abs(qBlue(a) - qBlue(b)) <= Agreement;
}

QString Text(QRgb colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

} // namespace

class ThemedPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows")
            || QApplication::style()->name() != QLatin1String("windowsvista")) {
            QSKIP("needs the windows platform and Windows' themed style");
        }
        corvane::ui::LoadBuiltInFonts();
    }

    void pictureSitsOnThePage()
    {
        corvane::ui::TForm1 window(corvane::flowchart::Content);
        const auto *picture = window.findChild<QWidget *>(QStringLiteral("Image1"));
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), QSize(Width, Height));
        const QPixmap grabbed = window.grab();
        const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area(picture->mapTo(&window, QPoint(0, 0)), picture->size());
        shown.save(QStringLiteral("themed-picture-x%1.png").arg(grabbed.devicePixelRatio()));
        // At a display scale other than 100 % the picture is drawn rather than copied: the
        // same places, in the grab's device pixels.
        const qreal ratio = grabbed.devicePixelRatio();
        const auto device = [ratio](QPoint point) {
            return QPoint(qRound(point.x() * ratio), qRound(point.y() * ratio));
        };

        // Corners of the drawing that no line reaches, each beside the page just outside it.
        struct Place {
            const char *corner;
            QPoint inside;
            QPoint outside;
        };
        const Place places[] = {
            {"top left", area.topLeft() + QPoint(3, 3), area.topLeft() + QPoint(-4, 3)},
            {"top right", area.topRight() + QPoint(-3, 3), area.topRight() + QPoint(4, 3)},
            {"bottom left", area.bottomLeft() + QPoint(3, -3), area.bottomLeft() + QPoint(-4, -3)},
            {"bottom right", area.bottomRight() + QPoint(-3, -3),
             area.bottomRight() + QPoint(4, -3)},
        };
        const QRgb page = shown.pixel(device(places[0].outside));
        if (Near(page, qRgb(255, 255, 255))) {
            QSKIP("the theme's tab page is white: a white box on it cannot be told apart");
        }
        for (const Place &place : places) {
            const QRgb paper = shown.pixel(device(place.inside));
            const QRgb beside = shown.pixel(device(place.outside));
            QVERIFY2(Near(paper, beside),
                     qPrintable(QStringLiteral("%1 corner: the picture shows %2 on a page of %3")
                                    .arg(QLatin1String(place.corner), Text(paper), Text(beside))));
        }
        // The lines and texts are still there, dark on the page.
        const QRect deviceArea(device(area.topLeft()), device(area.bottomRight()));
        QVERIFY2(InkPixels(shown, deviceArea) > 4000, "the picture came out nearly blank");
    }
};

QTEST_MAIN(ThemedPicture)
#include "tst_themed_picture.moc"
