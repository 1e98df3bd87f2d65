#include "testing/quiz_checks/quiz_test_main.h"

#include "testing/pictures/page_look.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/reader/reader_support.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    using corvane::ui::testing::ThisTestProgram;
    if (ThisTestProgram.pageFontRendering) {
        corvane::render::PreparePageRendering();
    }
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    // Every window is checked with the interfaces the program gives it.
    corvane::ui::InstallAccessibility();
    const corvane::ui::testing::TestObjects tests = ThisTestProgram.make();
    int status = 0;
    for (const auto &test : tests) {
        status |= QTest::qExec(test.get(), argc, argv);
    }
    return status;
}
