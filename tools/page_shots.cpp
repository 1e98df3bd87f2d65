// Renders every page of a quiz window to PNG files, as it opens and with every answer right:
//   corvane_page_shots <program> <folder>
// writes <folder>/corvane1-page1-start.png, corvane1-page1-right.png, ... These are the golden
// page images of the tests and the README's screenshots; `./quiz golden` regenerates both.
#include "testing/pictures/page_look.h"
#include "testing/pictures/page_render.h"
#include "testing/program_table.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

using corvane::tools::PageState;

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program> <output folder>\n", argv[0]);
        return 2;
    }
    const corvane::ui::QuizContent *content = corvane::tools::ContentOf(argv[1]);
    if (content == nullptr) {
        std::fprintf(stderr, "unknown program '%s'\n", argv[1]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString program = QString::fromLatin1(argv[1]);

    corvane::render::PreparePageRendering();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    corvane::render::UsePageLook();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }

    for (const PageState state : {PageState::Start, PageState::AllRight}) {
        const QList<QImage> pages = corvane::tools::RenderPages(*content, state);
        for (int page = 0; page < pages.size(); ++page) {
            const QString file
                = QStringLiteral("%1/%2.png")
                      .arg(folder, corvane::tools::PageShotName(program, page, state));
            if (!pages[page].save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
