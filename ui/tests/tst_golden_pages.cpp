// Every page of both programs, as the window opens and with every answer right, compared with
// the committed golden images in ui/tests/golden. The pictures come from the same render as
// the README's screenshots (testing/pictures/page_render); `./quiz golden` regenerates both on
// purpose.
#include "testing/pictures/page_look.h"
#include "testing/pictures/page_render.h"
#include "testing/pictures/pixels.h"
#include "testing/program_table.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include <algorithm>

using corvane::tools::PageState;
using corvane::ui::testing::ChannelTolerance;
using corvane::ui::testing::SamePixel;

// Lets a PageState travel through the test table, which holds its cells by meta-type: addColumn
// and QFETCH both need it. The macro has to stand at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(PageState)

namespace {

// Counted after SamePixel has forgiven small channel differences, so with 0 a single pixel beyond
// that tolerance fails the page.
constexpr int AllowedDifferentPixels = 0;

// What Compare found. While differing is 0 the box stays a null rectangle, so its edges mean
// something only after a mismatch.
struct Comparison {
    int differing = 0;
    QRect box;
    QImage diff; // differing pixels in red over a faded copy of the golden image
};

// Walks both images by the golden image's width and height and reads each pixel as a 32-bit QRgb,
// with no bounds check on the rendered one. The caller must therefore pass a non-null golden image
// in a 32-bit format and a rendered one of equal size.
Comparison Compare(const QImage &golden, const QImage &rendered)
{
    Comparison result;
    result.diff = QImage(golden.size(), QImage::Format_RGB32);
    for (int y = 0; y < golden.height(); ++y) {
        const auto *want = reinterpret_cast<const QRgb *>(golden.constScanLine(y));
        const auto *got = reinterpret_cast<const QRgb *>(rendered.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.diff.scanLine(y));
        for (int x = 0; x < golden.width(); ++x) {
            if (SamePixel(want[x], got[x])) {
                // Squeezes the grey value into the top quarter of the range, so red stands out:
                // black (0) becomes 192 and white (255) becomes 192 + 63 = 255.
                const int faded = 192 + qGray(want[x]) / 4;
                out[x] = qRgb(faded, faded, faded);
            } else {
                out[x] = qRgb(255, 0, 0);
                ++result.differing;
                // Uniting with a null rectangle gives the other one, so the first difference
                // starts the box and later ones stretch it. Differences at (3, 5) and (10, 2) give
                // x 3..10 and y 2..5, both ends included.
                result.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return result;
}

// The golden images of a program in a state: corvane1-page1-start.png and so on.
qsizetype GoldenImageCount(const QString &program, PageState state)
{
    // Page index 0 is named page1, and turning that number into a wildcard matches the images of
    // all pages in this state, as in corvane1-page*-start.png. A missing folder lists nothing and
    // counts as 0.
    const QString pattern = corvane::tools::PageShotName(program, 0, state)
                                .replace(QStringLiteral("-page1-"), QStringLiteral("-page*-"));
    return QDir(QStringLiteral(CORVANE_GOLDEN_DIR))
        .entryList({pattern + QStringLiteral(".png")}, QDir::Files)
        .size();
}

} // namespace

class GoldenPages : public QObject
{
    Q_OBJECT

private slots:
    void pageMatchesGolden_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<PageState>("state");
        QTest::addColumn<int>("page");
        // Every page the window has and every golden image there is: a page without its
        // image fails, and so does an image whose page has gone.
        for (const corvane::tools::QuizProgram &entry : corvane::tools::QuizPrograms()) {
            const QString program = QString::fromUtf8(entry.name.data(), entry.name.size());
            for (const PageState state : {PageState::Start, PageState::AllRight}) {
                // With 5 pages and 6 images there are 6 rows, and the last fails because no page
                // was rendered for it; with 6 pages and 5 images, a row fails for want of its
                // image.
                const qsizetype pages = std::max(qsizetype(entry.content->pages.size()),
                                                 GoldenImageCount(program, state));
                for (int page = 0; page < pages; ++page) {
                    // The row carries the image's base name, so a failure names the file and one
                    // page can be run alone by that name.
                    const QString name = corvane::tools::PageShotName(program, page, state);
                    QTest::newRow(qPrintable(name)) << program << state << page;
                }
            }
        }
    }

    void pageMatchesGolden()
    {
        QFETCH(QString, program);
        QFETCH(PageState, state);
        QFETCH(int, page);
        const QString name = corvane::tools::PageShotName(program, page, state);
        const QString path = QStringLiteral(CORVANE_GOLDEN_DIR "/%1.png").arg(name);
        const QString regenerate = QStringLiteral("run `%1` to make it")
                                       .arg(QLatin1String(corvane::tools::RegenerateCommand));

        QImageReader reader(path);
        // A failed read gives a null image, and converting that gives null again, so one check
        // afterwards covers both a missing and a damaged file. The reader is kept for its error
        // text.
        const QImage golden = reader.read().convertToFormat(QImage::Format_RGB32);
        if (golden.isNull()) {
            QFAIL(qPrintable(QStringLiteral("golden image %1 is missing or unreadable (%2); %3")
                                 .arg(path, reader.errorString(), regenerate)));
        }

        const QList<QImage> pages
            = corvane::tools::RenderPages(*corvane::tools::ContentOf(program.toStdString()), state);
        // QVERIFY returns from the test on failure, which keeps the index below within the list
        // when an image has no page.
        QVERIFY(page < pages.size());
        const QImage &rendered = pages[page];
        QCOMPARE(rendered.devicePixelRatio(), 1.0);
        // Compare relies on this: it would read past the rendered rows if the golden image were
        // larger.
        QCOMPARE(rendered.size(), golden.size());

        const Comparison comparison = Compare(golden, rendered);
        if (comparison.differing > AllowedDifferentPixels) {
            const QString folder = QStringLiteral(CORVANE_GOLDEN_OUT_DIR);
            QDir().mkpath(folder);
            const QString renderedPath = QStringLiteral("%1/%2.png").arg(folder, name);
            const QString diffPath = QStringLiteral("%1/%2-diff.png").arg(folder, name);
            rendered.save(renderedPath);
            comparison.diff.save(diffPath);
            const QRect &box = comparison.box;
            // Each single arg() fills the lowest placeholder left, so these calls must keep the
            // order of %1 to %7; the last call fills %8 to %10 together.
            QFAIL(qPrintable(
                QStringLiteral("%1 pixels differ from %2 by more than %3 levels, within x %4..%5, "
                               "y %6..%7; rendered: %8, differences: %9. If the change is meant, "
                               "run `%10` and commit the images.")
                    .arg(comparison.differing)
                    .arg(path)
                    .arg(ChannelTolerance)
                    .arg(box.left())
                    .arg(box.right())
                    .arg(box.top())
                    .arg(box.bottom())
                    .arg(renderedPath, diffPath,
                         QLatin1String(corvane::tools::RegenerateCommand))));
        }
    }
};

int main(int argc, char *argv[])
{
    // Runs before QApplication exists, whereas UsePageLook follows it; keep both on their own side
    // of that line.
    corvane::render::PreparePageRendering();
    QApplication app(argc, argv);
    corvane::render::UsePageLook();
    GoldenPages pages;
    return QTest::qExec(&pages, argc, argv);
}

#include "tst_golden_pages.moc"
