#pragma once

#include "testing/quiz_checks/quiz_paint_checks.h"
#include "testing/quiz_checks/quiz_window_checks.h"
#include "variants/flowchart/tests/flowchart_answers.h"

namespace corvane::flowchart::testing {

using namespace corvane::ui::testing;

// What the flowchart quiz's window must show, written out independently of its content tables;
// shared by the window and the accessibility tests.
inline WindowExpectations WindowExpected()
{
    WindowExpectations e;
    e.pageNames = {"TabSheet1", "TabSheet2", "TabSheet4"};
    e.tabCaptions = {"1 Вопрос", "2 Вопрос", "3 Вопрос"};
    e.tabOrders = {
        {"Edit9", "Edit10", "Edit11", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21"},
        {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"},
        {"Edit12", "Edit13", "Edit14", "Edit15"},
    };
    e.timeCaption = "Время:";
    e.timeValueLeft = 96;
    e.initialTime = QtText(Rules.initialTime);
    e.ticksToTimeOut = Rules.ticksToTimeOut;
    e.fieldCount = 21;
    e.gradesByCount = QtTexts(Rules.gradesByCount);
    // The page tables, row by row.
    e.controls = {
        // Page TabSheet1
        {"TabSheet1",
         "Label12",
         {12, 16, 672, 23},
         "Составьте алгоритм по блок-схеме и определите результат его исполнения",
         19},
        {"TabSheet1", "Image1", {40, 49, 324, 533}},
        {"TabSheet1", "Label13", {576, 55, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit9", {376, 56, 180, 25}, "", 16},
        {"TabSheet1", "Label21", {576, 127, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit10", {376, 128, 180, 25}, "", 16},
        {"TabSheet1", "Label22", {576, 175, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit11", {376, 176, 180, 25}, "", 16},
        {"TabSheet1", "Label23", {576, 231, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit16", {376, 232, 180, 25}, "", 16},
        {"TabSheet1", "Label24", {576, 303, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit17", {376, 304, 180, 25}, "", 16},
        {"TabSheet1", "Label35", {576, 375, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit18", {376, 376, 180, 25}, "", 16},
        {"TabSheet1", "Bevel1", {722, 448, 145, 129}},
        {"TabSheet1", "Label39", {750, 469, 94, 23}, "Результат:", 19},
        {"TabSheet1", "Label36", {576, 493, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit19", {376, 494, 180, 25}, "", 16},
        {"TabSheet1", "Edit21", {773, 510, 41, 25}, "", 16, Plain, 2},
        {"TabSheet1", "Label38", {764, 541, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        {"TabSheet1", "Edit20", {376, 545, 180, 25}, "", 16},
        {"TabSheet1", "Label37", {576, 545, 58, 23}, "ВЕРНО", 19, Underlined | Hidden},
        // Page TabSheet2
        {"TabSheet2", "Label8", {563, 61, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        {"TabSheet2",
         "Label5",
         {44, 63, 293, 19},
         "Запишите инструкцию ПРИСВАИВАНИЕ",
         16,
         FixedSize},
        {"TabSheet2", "Edit1", {408, 63, 121, 19}, "", 11, Plain, 2},
        {"TabSheet2", "Label9", {563, 109, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        {"TabSheet2", "Label6", {44, 111, 234, 19}, "Запишите ПУСТУЮ инструкцию", 16},
        {"TabSheet2", "Edit2", {408, 111, 121, 19}, "", 11, Plain, 1},
        {"TabSheet2", "Label7", {44, 159, 217, 19}, "Запишите ТИП \"целое число\"", 16},
        {"TabSheet2", "Edit3", {408, 159, 121, 19}, "", 11, Plain, 7},
        {"TabSheet2", "Label10", {563, 160, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        {"TabSheet2",
         "Label14",
         {44, 207, 332, 19},
         "Запишите математический знак \"умножение\"",
         16},
        {"TabSheet2", "Edit4", {408, 207, 121, 19}, "", 11, Plain, 1},
        {"TabSheet2", "Label11", {563, 208, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        {"TabSheet2", "Label15", {723, 309, 46, 18}, "ВЕРНО", 15, Underlined | Hidden},
        {"TabSheet2", "Label16", {44, 311, 213, 19}, "Запишите инструкцию цикла", 16},
        {"TabSheet2", "Edit5", {408, 311, 41, 19}, "", 11, Plain, 3},
        {"TabSheet2", "Label17", {455, 311, 4, 19}, "i", 16},
        {"TabSheet2", "Edit6", {465, 311, 24, 19}, "", 11, Plain, 2},
        {"TabSheet2", "Label18", {495, 311, 9, 19}, "1", 16},
        {"TabSheet2", "Edit7", {510, 311, 24, 19}, "", 11, Plain, 2},
        {"TabSheet2", "Label19", {543, 311, 9, 19}, "5", 16},
        {"TabSheet2", "Edit8", {563, 311, 24, 19}, "", 11, Plain, 2},
        {"TabSheet2", "Label20", {593, 311, 81, 19}, "WriteLn (i);", 16},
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
        {"TabSheet4", "Edit14", {90, 331, 16, 29}, "", 19, Plain, 1},
        {"TabSheet4",
         "Label33",
         {112, 336, 350, 19},
         "- алгоритм должен быть понятен исполнителю",
         16},
        {"TabSheet4", "Edit13", {90, 379, 16, 29}, "", 19, Plain, 1},
        {"TabSheet4",
         "Label32",
         {112, 384, 662, 19},
         "- преобразование объекта из начального состояния в конечное за конечное число шагов",
         16},
        {"TabSheet4", "Edit15", {90, 427, 16, 29}, "", 19, Plain, 1},
        {"TabSheet4", "Label30", {112, 432, 305, 19}, "- алгоритм состоит из отдельных команд", 16},
        {"TabSheet4", "Label34", {372, 529, 131, 23}, "Введено верно", 19, Underlined | Hidden},
    };
    e.timeCaptionSize = {61, 23};
    e.labelWidthTolerance = 8;
    e.answers = Answers;
    return e;
}

// Where the flowchart quiz's texts stand and in what colour, as its description gives them.
inline PaintExpectations PaintExpected()
{
    PaintExpectations e;
    e.confirmations = ConfirmationSpots(WindowExpected());
    e.navy = {{"TabSheet4", "Label25", {80, 32, 439, 23}}};
    e.plain = {
        {"TabSheet1", "Label12", {12, 16, 672, 23}}, {"TabSheet1", "Label39", {750, 469, 94, 23}},
        {"TabSheet2", "Label5", {44, 63, 293, 19}},  {"TabSheet2", "Label20", {593, 311, 81, 19}},
        {"TabSheet4", "Label26", {80, 80, 168, 23}}, {"TabSheet4", "Label31", {112, 287, 504, 19}},
    };
    e.bar = {
        {"Panel1", "Label1", {16, 24, 61, 23}},
        {"Panel1", "Label2", {96, 24, 50, 23}},
        {"Panel1", "Label3", {672, 24, 120, 23}},
        {"Panel1", "Label4", {808, 24, 12, 23}},
    };
    e.gradeTurnsRed = Rules.gradeTurnsRed;
    e.ticksToTimeOut = Rules.ticksToTimeOut;
    e.answers = Answers;
    return e;
}

} // namespace corvane::flowchart::testing
