#include "ui/quiz_application.h"
#include "ui/tests/quiz_paint_checks.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/flowchart_expectations.h"

#include <QApplication>
#include <QTest>

using namespace corvane::ui::testing;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    QuizPaintChecks checks(corvane::flowchart::Content, FlowchartPaintExpected());
    return QTest::qExec(&checks, argc, argv);
}
