// Renders every page of a quiz window to PNG files, offscreen, for the README and for looking
// at a layout change without a desktop:  corvane_page_shots <corvane1|corvane2> <folder>
#include "ui/quiz_application.h"
#include "ui/unit1.h"
#include "variants/definition/definition_content.h"
#include "variants/flowchart/flowchart_content.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corvane1|corvane2> <output folder>\n", argv[0]);
        return 2;
    }
    const corvane::ui::QuizContent *content = nullptr;
    if (std::strcmp(argv[1], "corvane1") == 0) {
        content = &corvane::flowchart::Content;
    } else if (std::strcmp(argv[1], "corvane2") == 0) {
        content = &corvane::definition::Content;
    } else {
        std::fprintf(stderr, "unknown program '%s'\n", argv[1]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString program = QString::fromLatin1(argv[1]);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    corvane::ui::LoadBuiltInFonts();
    QDir().mkpath(folder);

    corvane::ui::TForm1 window(*content);
    window.show();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const QString file = QStringLiteral("%1/%2-page%3.png").arg(folder, program).arg(page + 1);
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
