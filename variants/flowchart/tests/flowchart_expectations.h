#pragma once

#include "ui/tests/quiz_window_checks.h"

namespace corvane::ui::testing {

// What the flowchart quiz's window must show, written out independently of its content tables;
// shared by the window and the accessibility tests.
inline WindowExpectations FlowchartWindowExpected()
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
    e.initialTime = "10:00";
    e.ticksToTimeOut = 601;
    e.gradeTurnsRed = true;
    e.fieldCount = 21;
    e.gradesByCount
        = {"2", "2", "2", "2", "3-", "3-", "3-", "3", "3", "3", "4-", "4-", "4", "4", "4", "5"};
    e.labelWidthTolerance = 8;
    return e;
}

} // namespace corvane::ui::testing
