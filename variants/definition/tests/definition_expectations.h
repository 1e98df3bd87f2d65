#pragma once

#include "ui/tests/quiz_window_checks.h"

namespace corvane::ui::testing {

// What the definition quiz's window must show, written out independently of its content tables;
// shared by the window and the accessibility tests.
inline WindowExpectations DefinitionWindowExpected()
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
    e.initialTime = "07:00";
    e.ticksToTimeOut = 421;
    e.gradeTurnsRed = false;
    e.fieldCount = 15;
    e.gradesByCount = {"2", "2", "2", "2+", "3", "4", "5"};
    e.labelWidthTolerance = 8;
    return e;
}

} // namespace corvane::ui::testing
