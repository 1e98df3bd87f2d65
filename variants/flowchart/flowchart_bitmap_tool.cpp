// Build-time tool: draws the flowchart as the window paints it at 100 % and writes its pixels,
// 32-bit RGB in the build's byte order, row after row. The program shows these at that scale
// instead of drawing: drawing loads the serif face and lays out every block text before the
// first frame can go out.
//   corvane_flowchart_bitmap OUTPUT
#include "testing/pictures/page_look.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/widgets/picture_box.h"
#include "variants/flowchart/flowchart_picture.h"

#include <QApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

// Qt's start-up notes (a runtime folder not set, say) are no business of the build's output.
void OnlyErrors(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(OnlyErrors);
    // Fixed font rendering and one pixel per picture pixel, whatever the build machine has.
    corvane::render::PreparePageRendering();
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();

    using corvane::flowchart::PictureHeight;
    using corvane::flowchart::PictureWidth;
    corvane::ui::PictureBox box(corvane::flowchart::PaintFlowchart, nullptr,
                                QSize(PictureWidth, PictureHeight));
    box.resize(PictureWidth, PictureHeight);
    const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.width() != PictureWidth || image.height() != PictureHeight) {
        std::fprintf(stderr, "%s: the picture came out %d x %d instead of %d x %d\n", argv[0],
                     image.width(), image.height(), PictureWidth, PictureHeight);
        return 1;
    }

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    bool written = out.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const char *>(image.constScanLine(y));
        const qint64 rowBytes = qint64(sizeof(QRgb)) * image.width();
        written = out.write(row, rowBytes) == rowBytes;
    }
    if (!written || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[1],
                     qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
