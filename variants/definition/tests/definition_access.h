#pragma once

#include "testing/quiz_checks/quiz_access_checks.h"
#include "variants/definition/tests/definition_expectations.h"

namespace corvane::definition::testing {

// What a screen reader and the keyboard must find in the definition quiz's window, written
// out from its description: every field's spoken name and description, the page captions and
// the grade a lock brings.
inline AccessExpectations AccessExpected()
{
    AccessExpectations e;
    e.fieldNames = {
        {"Edit4", "Определение алгоритма, пропущенное слово 1 из 4, Алгоритм это пропуск "
                  "последовательность действий"},
        {"Edit5", "Определение алгоритма, пропущенное слово 2 из 4, объекта из пропуск "
                  "состояния в конечное"},
        {"Edit6", "Определение алгоритма, пропущенное слово 3 из 4, записанная с помощью пропуск"},
        {"Edit7", "Определение алгоритма, пропущенное слово 4 из 4, пропуск исполнителю команд"},
        {"Edit1", "Запишите инструкцию ПРИСВАИВАНИЕ"},
        {"Edit2", "Запишите ПУСТУЮ инструкцию"},
        {"Edit3", "Запишите тип целое число"},
        {"Edit8", "Исправьте ошибки в алгоритме, строка 3, var a, b : пропуск"},
        {"Edit9", "Исправьте ошибки в алгоритме, строка 6, ReadLn (пропуск);"},
        {"Edit10", "Исправьте ошибки в алгоритме, строка 7, if a<b then WriteLn('a<b') пропуск "
                   "WriteLn('a>b');"},
        {"Edit11", "Исправьте ошибки в алгоритме, строка 8, ReadLn пропуск"},
        {"Edit12", "Номер свойства, исполнитель должен знать, какую команду выполнить следующей"},
        {"Edit13", "Номер свойства, преобразование объекта из начального состояния в конечное за "
                   "конечное число шагов"},
        {"Edit14", "Номер свойства, алгоритм должен быть понятен исполнителю"},
        {"Edit15", "Номер свойства, алгоритм состоит из отдельных команд"},
    };
    // Every field's length limit.
    e.fieldDescriptions = {
        {"Edit4", "не более 8 знаков"}, {"Edit5", "не более 10 знаков"},
        {"Edit6", "не более 6 знаков"}, {"Edit7", "не более 8 знаков"},
        {"Edit1", "не более 2 знаков"}, {"Edit2", "один знак"},
        {"Edit3", "не более 7 знаков"}, {"Edit8", "не более 8 знаков"},
        {"Edit9", "один знак"},         {"Edit10", "не более 4 знаков"},
        {"Edit11", "один знак"},        {"Edit12", "одна цифра"},
        {"Edit13", "одна цифра"},       {"Edit14", "одна цифра"},
        {"Edit15", "одна цифра"},
    };
    const WindowExpectations window = WindowExpected();
    e.pageCaptions = window.tabCaptions;
    e.tabOrders = window.tabOrders;
    e.ticksToTimeOut = window.ticksToTimeOut;
    // 3 right items take the grade from "2" to "2+".
    e.countChangingTheGrade = 3;
    e.answers = window.answers;
    e.gradeSaidThen = "2 с плюсом";
    // 4 pages, 7 minutes.
    // Every line of each page as a sighted student reads it, top to bottom, a field as a gap,
    // the listing's in their places.
    e.pageLines = {
        "Допечатайте определение АЛГОРИТМА. Алгоритм это пропуск последовательность действий, "
        "описывающая процесс преобразования объекта из пропуск состояния в конечное, записанная "
        "с помощью пропуск и пропуск исполнителю команд.",
        "Запишите инструкцию ПРИСВАИВАНИЕ пропуск. Запишите ПУСТУЮ инструкцию пропуск. Запишите "
        "тип целое число пропуск.",
        "Исправьте ошибки в алгоритме. program Project1; uses SysUtils; var a, b : пропуск. "
        "begin. ReadLn (a); ReadLn ( пропуск ); if a<b then WriteLn('a<b') пропуск "
        "WriteLn('a>b'); ReadLn пропуск. end.",
        "Сопоставьте свойства алгоритма с их значением. 1, Дискретность. 2, "
        "Детерминированность. 3, Результативность. 4, Понятность. пропуск исполнитель должен "
        "знать, какую команду выполнить следующей. пропуск преобразование объекта из "
        "начального состояния в конечное за конечное число шагов. пропуск алгоритм должен быть "
        "понятен исполнителю. пропуск алгоритм состоит из отдельных команд.",
    };
    e.windowName = "Алгоритм и инструкции. Тест на определение алгоритма, 4 вопроса, 7 минут";
    return e;
}

} // namespace corvane::definition::testing
