#include "ui/quiz_application.h"
#include "ui/tests/quiz_paint_checks.h"
#include "variants/definition/definition_content.h"
#include "variants/definition/tests/definition_expectations.h"

#include <QApplication>
#include <QTest>

using namespace corvane::ui::testing;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    QuizPaintChecks checks(corvane::definition::Content, DefinitionPaintExpected());
    return QTest::qExec(&checks, argc, argv);
}
