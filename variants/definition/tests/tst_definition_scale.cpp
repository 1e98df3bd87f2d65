#include "ui/fonts/built_in_fonts.h"
#include "ui/tests/quiz_scale_checks.h"
#include "variants/definition/definition_content.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    corvane::ui::testing::QuizScaleChecks checks(corvane::definition::Content);
    return QTest::qExec(&checks, argc, argv);
}
