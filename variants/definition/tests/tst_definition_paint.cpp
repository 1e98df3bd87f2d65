#include "render/page_look.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/tests/quiz_paint_checks.h"
#include "variants/definition/definition_content.h"
#include "variants/definition/tests/definition_expectations.h"

#include <QApplication>
#include <QTest>

using namespace corvane::ui::testing;

int main(int argc, char *argv[])
{
    // Fixed font rendering: a desktop's subpixel antialiasing would fringe every glyph with
    // colours of its own.
    corvane::render::PreparePageRendering();
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    QuizPaintChecks checks(corvane::definition::Content, DefinitionPaintExpected());
    return QTest::qExec(&checks, argc, argv);
}
