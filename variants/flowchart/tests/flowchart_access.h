#pragma once

#include "testing/quiz_checks/quiz_access_checks.h"
#include "variants/flowchart/tests/flowchart_expectations.h"

namespace corvane::flowchart::testing {

// What a screen reader and the keyboard must find in the flowchart quiz's window, written out
// from its description: every field's spoken name and description, the picture in words, the
// page captions and the grade a lock brings.
inline AccessExpectations AccessExpected()
{
    AccessExpectations e;
    e.fieldNames = {
        {"Edit9", "Строка программы для блока 1 блок схемы"},
        {"Edit10", "Строка программы для блока 2 блок схемы"},
        {"Edit11", "Строка программы для блока 3 блок схемы"},
        {"Edit16", "Строка программы для блока 4 блок схемы"},
        {"Edit17", "Строка программы для блока 5 блок схемы"},
        {"Edit18", "Строка программы для блоков 6 и 7 блок схемы"},
        {"Edit19", "Строка программы для блока 8 блок схемы"},
        {"Edit20", "Строка программы для блока 9 блок схемы"},
        {"Edit21", "Результат исполнения алгоритма"},
        {"Edit1", "Запишите инструкцию ПРИСВАИВАНИЕ"},
        {"Edit2", "Запишите ПУСТУЮ инструкцию"},
        {"Edit3", "Запишите тип целое число"},
        {"Edit4", "Запишите математический знак умножение"},
        {"Edit5", "Запишите инструкцию цикла, пропуск 1 из 4, перед i"},
        {"Edit6", "Запишите инструкцию цикла, пропуск 2 из 4, между i и 1"},
        {"Edit7", "Запишите инструкцию цикла, пропуск 3 из 4, между 1 и 5"},
        {"Edit8", "Запишите инструкцию цикла, пропуск 4 из 4, между 5 и WriteLn (i);"},
        {"Edit12", "Номер свойства, исполнитель должен знать, какую команду выполнить следующей"},
        {"Edit13", "Номер свойства, преобразование объекта из начального состояния в конечное за "
                   "конечное число шагов"},
        {"Edit14", "Номер свойства, алгоритм должен быть понятен исполнителю"},
        {"Edit15", "Номер свойства, алгоритм состоит из отдельных команд"},
    };
    // Each line's block as the picture shows it, and the length limits of the short fields.
    e.fieldDescriptions = {
        {"Edit9", "Блок 1, параллелограмм, var x, i : integer;"},
        {"Edit10", "Блок 2, закруглённый блок, begin"},
        {"Edit11", "Блок 3, прямоугольник, x := 0;"},
        {"Edit16", "Блок 4, шестиугольник, for i := 1 to 10 do. В его левый угол возвращается "
                   "линия от блоков 6 и 7, из правого угла линия ведёт к блоку 8"},
        {"Edit17", "Блок 5, ромб, i > 5. Из левого угла, да, линия ведёт к блоку 6, из правого, "
                   "нет, к блоку 7"},
        {"Edit18", "Блоки 6 и 7, два прямоугольника рядом, слева, после да, x := x + i; справа, "
                   "после нет, x := x минус i;. Под ними линии сходятся и возвращаются в блок 4"},
        {"Edit19", "Блок 8, параллелограмм, WriteLn (x);"},
        {"Edit20", "Блок 9, закруглённый блок, end;"},
        {"Edit21", "не более 2 знаков"},
        {"Edit1", "не более 2 знаков"},
        {"Edit2", "один знак"},
        {"Edit3", "не более 7 знаков"},
        {"Edit4", "один знак"},
        {"Edit5", "не более 3 знаков"},
        {"Edit6", "не более 2 знаков"},
        {"Edit7", "не более 2 знаков"},
        {"Edit8", "не более 2 знаков"},
        {"Edit12", "одна цифра"},
        {"Edit13", "одна цифра"},
        {"Edit14", "одна цифра"},
        {"Edit15", "одна цифра"},
    };
    e.pictureDescription
        = "Блок схема, сверху вниз. Блок 1, параллелограмм, var x, i : integer;. Блок 2, "
          "закруглённый блок, begin. Блок 3, прямоугольник, x := 0;. Блок 4, шестиугольник, for "
          "i := 1 to 10 do. Блок 5, ромб, i > 5. Из его левого угла, да, линия ведёт к блоку 6, "
          "прямоугольнику x := x + i; из правого угла, нет, к блоку 7, прямоугольнику x := x минус "
          "i;. Под блоками 6 и 7 линии сходятся и возвращаются в левый угол блока 4. Из правого "
          "угла блока 4 линия в обход блоков 5, 6 и 7 ведёт к блоку 8, параллелограмму, WriteLn "
          "(x);. Блок 9, закруглённый блок, end;";
    const WindowExpectations window = WindowExpected();
    e.pageCaptions = window.tabCaptions;
    e.tabOrders = window.tabOrders;
    e.ticksToTimeOut = window.ticksToTimeOut;
    // 4 right items take the grade from "2" to "3-".
    e.countChangingTheGrade = 4;
    e.answers = window.answers;
    e.gradeSaidThen = "3 с минусом";
    // 3 pages, 10 minutes.
    e.windowName = "Алгоритм и инструкции. Тест по блок схеме алгоритма, 3 вопроса, 10 минут";
    return e;
}

} // namespace corvane::flowchart::testing
