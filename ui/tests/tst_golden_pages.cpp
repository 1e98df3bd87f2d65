// Every page of both programs, as the window opens and with every answer right, compared with
// the committed golden images in ui/tests/golden. The pictures come from the same render as
// the README's screenshots (tools/page_render); `./quiz golden` regenerates both on purpose.
#include "render/page_look.h"
#include "tools/page_render.h"
#include "variants/definition/definition_content.h"
#include "variants/flowchart/flowchart_content.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include <cstdlib>

using corvane::tools::PageState;

Q_DECLARE_METATYPE(PageState)

namespace {

// Text edges may differ by a level or two where one build rounds a coordinate otherwise;
// a moved control or a changed colour differs by far more, over hundreds of pixels.
constexpr int ChannelTolerance = 8;
constexpr int AllowedDifferentPixels = 0;

struct Comparison {
    int differing = 0;
    QRect box;
    QImage diff; // differing pixels in red over a faded copy of the golden image
};

Comparison Compare(const QImage &golden, const QImage &rendered)
{
    Comparison result;
    result.diff = QImage(golden.size(), QImage::Format_RGB32);
    for (int y = 0; y < golden.height(); ++y) {
        const auto *want = reinterpret_cast<const QRgb *>(golden.constScanLine(y));
        const auto *got = reinterpret_cast<const QRgb *>(rendered.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.diff.scanLine(y));
        for (int x = 0; x < golden.width(); ++x) {
            const bool same = std::abs(qRed(want[x]) - qRed(got[x])) <= ChannelTolerance
                              && std::abs(qGreen(want[x]) - qGreen(got[x])) <= ChannelTolerance
                              && std::abs(qBlue(want[x]) - qBlue(got[x])) <= ChannelTolerance;
            if (same) {
                const int faded = 192 + qGray(want[x]) / 4;
                out[x] = qRgb(faded, faded, faded);
            } else {
                out[x] = qRgb(255, 0, 0);
                ++result.differing;
                result.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return result;
}

const corvane::ui::QuizContent &ContentOf(const QString &program)
{
    return program == QLatin1String("corvane1") ? corvane::flowchart::Content
                                                : corvane::definition::Content;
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
        const struct {
            const char *program;
            int pages;
        } programs[] = {{"corvane1", 3}, {"corvane2", 4}};
        for (const auto &program : programs) {
            for (const PageState state : {PageState::Start, PageState::AllRight}) {
                for (int page = 0; page < program.pages; ++page) {
                    const QString name = corvane::tools::PageShotName(
                        QString::fromLatin1(program.program), page, state);
                    QTest::newRow(qPrintable(name))
                        << QString::fromLatin1(program.program) << state << page;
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
        const QImage golden = reader.read().convertToFormat(QImage::Format_RGB32);
        if (golden.isNull()) {
            QFAIL(qPrintable(QStringLiteral("golden image %1 is missing or unreadable (%2); %3")
                                 .arg(path, reader.errorString(), regenerate)));
        }

        const QList<QImage> pages = corvane::tools::RenderPages(ContentOf(program), state);
        QVERIFY(page < pages.size());
        const QImage &rendered = pages[page];
        QCOMPARE(rendered.devicePixelRatio(), 1.0);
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
    corvane::render::PreparePageRendering();
    QApplication app(argc, argv);
    corvane::render::UsePageLook();
    GoldenPages pages;
    return QTest::qExec(&pages, argc, argv);
}

#include "tst_golden_pages.moc"
