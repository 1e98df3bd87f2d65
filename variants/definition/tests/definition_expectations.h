#pragma once

#include "testing/quiz_checks/quiz_paint_checks.h"
#include "testing/quiz_checks/quiz_window_checks.h"
#include "variants/definition/tests/definition_answers.h"

namespace corvane::definition::testing {

using namespace corvane::ui::testing;

// What the definition quiz's window must show, written out independently of its content tables;
// shared by the window and the accessibility tests.
inline WindowExpectations WindowExpected()
{
    WindowExpectations e;
    e.pageNames = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    e.tabCaptions = {"1 Вопрос", "2 Вопрос", "3 Вопрос", "4 Вопрос"};
    e.tabOrders = {
        {"Edit4", "Edit5", "Edit6", "Edit7"},
        {"Edit1", "Edit2", "Edit3"},
        {"Edit8", "Edit9", "Edit10", "Edit11"},
        {"Edit12", "Edit13", "Edit14", "Edit15"},
    };
    e.timeCaption = "Осталось времени:";
    e.timeValueLeft = 200;
    e.initialTime = QtText(Rules.initialTime);
    e.ticksToTimeOut = Rules.ticksToTimeOut;
    e.fieldCount = 15;
    e.gradesByCount = QtTexts(Rules.gradesByCount);
    // The page tables, row by row.
    e.controls = {
        // Page TabSheet1
        {"TabSheet1", "Label12", {80, 32, 355, 23}, "Допечатайте определение АЛГОРИТМА:", 19},
        {"TabSheet1",
         "Label11",
         {80, 93, 720, 116},
         "Алгоритм — это конечная последовательность действий, описывающая процесс преобразования "
         "объекта из начального состояния в конечное, записанная с помощью точных и понятных "
         "исполнителю команд.",
         24,
         WordWrapped},
        {"TabSheet1", "Edit4", {264, 99, 105, 25}, "", 16, OverItsWord, 8},
        {"TabSheet1", "Edit5", {663, 126, 138, 25}, "", 16, OverItsWord, 10},
        {"TabSheet1", "Edit6", {607, 157, 89, 25}, "", 16, OverItsWord, 6},
        {"TabSheet1", "Edit7", {80, 184, 113, 25}, "", 16, OverItsWord, 8},
        {"TabSheet1", "Label13", {368, 352, 131, 23}, "Введено верно", 19, Underlined | Hidden},
        // Page TabSheet2
        {"TabSheet2",
         "Label5",
         {44, 63, 293, 19},
         "Запишите инструкцию ПРИСВАИВАНИЕ",
         16,
         FixedSize},
        {"TabSheet2", "Label8", {523, 64, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        {"TabSheet2", "Edit1", {368, 66, 121, 19}, "", 11, Plain, 2},
        {"TabSheet2", "Label6", {44, 111, 234, 19}, "Запишите ПУСТУЮ инструкцию", 16},
        {"TabSheet2", "Label9", {523, 112, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        {"TabSheet2", "Edit2", {368, 114, 121, 19}, "", 11, Plain, 1},
        {"TabSheet2", "Label7", {44, 159, 217, 19}, "Запишите ТИП \"целое число\"", 16},
        {"TabSheet2", "Edit3", {368, 162, 121, 19}, "", 11, Plain, 7},
        {"TabSheet2", "Label10", {523, 163, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        // Page TabSheet3
        {"TabSheet3", "Label14", {80, 32, 286, 23}, "Исправьте ошибки в алгоритме:", 19},
        {"TabSheet3", "Label15", {80, 80, 174, 23}, "program Project1;", 19, Bold},
        {"TabSheet3", "Label16", {98, 109, 118, 23}, "uses  SysUtils;", 19},
        {"TabSheet3", "Edit8", {188, 135, 77, 29}, "Intajer", 19, Plain, 8},
        {"TabSheet3", "Label17", {98, 138, 84, 23}, "var a, b : ", 19},
        {"TabSheet3", "Label18", {80, 167, 53, 23}, "begin", 19, Bold},
        {"TabSheet3", "Label19", {98, 196, 100, 23}, "ReadLn (a);", 19},
        {"TabSheet3", "Edit9", {177, 223, 21, 29}, "v", 19, Plain, 1},
        {"TabSheet3", "Label20", {98, 225, 120, 23}, "ReadLn (     );", 19},
        {"TabSheet3", "Edit10", {324, 252, 42, 29}, "elce", 19, Plain, 4},
        {"TabSheet3",
         "Label21",
         {98, 254, 410, 23},
         "if a<b then WriteLn('a<b')         WriteLn('a>b'); ",
         19},
        {"TabSheet3", "Edit11", {166, 281, 16, 29}, "", 19, Plain, 1},
        {"TabSheet3", "Label22", {98, 283, 69, 23}, "ReadLn ", 19},
        {"TabSheet3", "Label23", {80, 312, 41, 23}, "end.", 19, Bold},
        {"TabSheet3", "Label24", {80, 456, 131, 23}, "Введено верно", 19, Underlined | Hidden},
        // Page TabSheet4
        {"TabSheet4",
         "Label25",
         {80, 32, 439, 23},
         "Сопоставьте свойства алгоритма с их значением:",
         19},
        {"TabSheet4", "Label26", {80, 80, 168, 23}, "1 - Дискретность", 19, Bold},
        {"TabSheet4", "Label27", {80, 120, 255, 23}, "2 - Детерминированность", 19, Bold},
        {"TabSheet4", "Label28", {80, 160, 209, 23}, "3 - Результативность", 19, Bold},
        {"TabSheet4", "Label29", {80, 200, 148, 23}, "4 - Понятность", 19, Bold},
        {"TabSheet4", "Edit12", {90, 282, 16, 29}, "", 19, Plain, 1},
        {"TabSheet4",
         "Label31",
         {112, 287, 504, 19},
         "- исполнитель должен знать, какую команду выполнить следующей",
         16},
        {"TabSheet4", "Edit13", {90, 331, 16, 29}, "", 19, Plain, 1},
        {"TabSheet4",
         "Label32",
         {112, 336, 662, 19},
         "- преобразование объекта из начального состояния в конечное за конечное число шагов",
         16},
        {"TabSheet4", "Edit14", {90, 379, 16, 29}, "", 19, Plain, 1},
        {"TabSheet4",
         "Label33",
         {112, 384, 350, 19},
         "- алгоритм должен быть понятен исполнителю",
         16},
        {"TabSheet4", "Edit15", {90, 427, 16, 29}, "", 19, Plain, 1},
        {"TabSheet4", "Label30", {112, 432, 305, 19}, "- алгоритм состоит из отдельных команд", 16},
        {"TabSheet4", "Label34", {372, 529, 131, 23}, "Введено верно", 19, Underlined | Hidden},
    };
    e.timeCaptionSize = {169, 23};
    e.labelWidthTolerance = 8;
    e.answers = Answers;
    return e;
}

// Where the definition quiz's texts stand and in what colour, as its description gives them.
inline PaintExpectations PaintExpected()
{
    PaintExpectations e;
    e.confirmations = ConfirmationSpots(WindowExpected());
    // The definition's first line up to the first field over it.
    e.navy = {
        {"TabSheet1", "Label11", {80, 93, 178, 26}},
        {"TabSheet3", "Label14", {80, 32, 286, 23}},
        {"TabSheet4", "Label25", {80, 32, 439, 23}},
    };
    e.plain = {
        {"TabSheet1", "Label12", {80, 32, 355, 23}}, {"TabSheet2", "Label5", {44, 63, 293, 19}},
        {"TabSheet3", "Label15", {80, 80, 174, 23}}, {"TabSheet3", "Label19", {98, 196, 100, 23}},
        {"TabSheet4", "Label26", {80, 80, 168, 23}}, {"TabSheet4", "Label30", {112, 432, 305, 19}},
    };
    e.navyFields = {"Edit4", "Edit5", "Edit6", "Edit7"};
    e.bar = {
        {"Panel1", "Label1", {16, 24, 169, 23}},
        {"Panel1", "Label2", {200, 24, 50, 23}},
        {"Panel1", "Label3", {672, 24, 120, 23}},
        {"Panel1", "Label4", {808, 24, 12, 23}},
    };
    e.gradeTurnsRed = Rules.gradeTurnsRed;
    e.ticksToTimeOut = Rules.ticksToTimeOut;
    e.answers = Answers;
    return e;
}

} // namespace corvane::definition::testing
