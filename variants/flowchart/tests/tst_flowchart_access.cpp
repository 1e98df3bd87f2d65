/*
 * Runs the shared access checks on the flowchart quiz. The name expected of each field is written
 * out here, while the tab orders and the time limit come from the window expectations. main
 * registers the fonts, hands content and expectations to the checks, and returns their result as
 * the exit code.
 */
#include "ui/quiz_application.h"
#include "ui/tests/quiz_access_checks.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/flowchart_expectations.h"

#include <QApplication>
#include <QTest>

using namespace corvane::ui::testing;

namespace {

AccessExpectations Expected()
{
    AccessExpectations e;
    // Keyed by the field's object name. Edit18 answers for blocks 6 and 7 together, and the four
    // gaps of the loop instruction, Edit5 to Edit8, are told apart by their number and the text on
    // either side.
    e.fieldNames = {
        {"Edit9", "Строка программы для блока 1 блок-схемы"},
        {"Edit10", "Строка программы для блока 2 блок-схемы"},
        {"Edit11", "Строка программы для блока 3 блок-схемы"},
        {"Edit16", "Строка программы для блока 4 блок-схемы"},
        {"Edit17", "Строка программы для блока 5 блок-схемы"},
        {"Edit18", "Строка программы для блоков 6 и 7 блок-схемы"},
        {"Edit19", "Строка программы для блока 8 блок-схемы"},
        {"Edit20", "Строка программы для блока 9 блок-схемы"},
        {"Edit21", "Результат исполнения алгоритма"},
        {"Edit1", "Запишите инструкцию ПРИСВАИВАНИЕ"},
        {"Edit2", "Запишите ПУСТУЮ инструкцию"},
        {"Edit3", "Запишите ТИП \"целое число\""},
        {"Edit4", "Запишите математический знак \"умножение\""},
        {"Edit5", "Запишите инструкцию цикла, пропуск 1 из 4, перед «i»"},
        {"Edit6", "Запишите инструкцию цикла, пропуск 2 из 4, между «i» и «1»"},
        {"Edit7", "Запишите инструкцию цикла, пропуск 3 из 4, между «1» и «5»"},
        {"Edit8", "Запишите инструкцию цикла, пропуск 4 из 4, между «5» и «WriteLn (i);»"},
        {"Edit12", "Номер свойства: исполнитель должен знать, какую команду выполнить следующей"},
        {"Edit13", "Номер свойства: преобразование объекта из начального состояния в конечное за "
                   "конечное число шагов"},
        {"Edit14", "Номер свойства: алгоритм должен быть понятен исполнителю"},
        {"Edit15", "Номер свойства: алгоритм состоит из отдельных команд"},
    };
    // Taken from the shared window expectations, so a changed tab order or time limit is not
    // repeated here.
    const WindowExpectations window = FlowchartWindowExpected();
    e.tabOrders = window.tabOrders;
    e.ticksToTimeOut = window.ticksToTimeOut;
    return e;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's font database and widgets need the application object, so it comes first.
    QApplication app(argc, argv);
    corvane::ui::LoadBuiltInFonts();
    QuizAccessChecks checks(corvane::flowchart::Content, Expected());
    return QTest::qExec(&checks, argc, argv);
}
