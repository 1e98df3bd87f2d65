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
    e.labelSizes = {
        {"Label1", 61, 23},
        // Page 1.
        {"Label12", 672, 23},
        {"Label13", 58, 23},
        {"Label21", 58, 23},
        {"Label22", 58, 23},
        {"Label23", 58, 23},
        {"Label24", 58, 23},
        {"Label35", 58, 23},
        {"Label39", 94, 23},
        {"Label36", 58, 23},
        {"Label38", 58, 23},
        {"Label37", 58, 23},
        // Page 2.
        {"Label8", 46, 18},
        {"Label9", 46, 18},
        {"Label6", 234, 19},
        {"Label7", 217, 19},
        {"Label10", 46, 18},
        {"Label14", 332, 19},
        {"Label11", 46, 18},
        {"Label15", 46, 18},
        {"Label16", 213, 19},
        {"Label17", 4, 19},
        {"Label18", 9, 19},
        {"Label19", 9, 19},
        {"Label20", 81, 19},
        // Page 3.
        {"Label25", 439, 23},
        {"Label26", 168, 23, true},
        {"Label27", 255, 23, true},
        {"Label28", 209, 23, true},
        {"Label29", 148, 23, true},
        {"Label31", 504, 19},
        {"Label33", 350, 19},
        {"Label32", 662, 19},
        {"Label30", 305, 19},
        {"Label34", 131, 23},
    };
    e.labelWidthTolerance = 8;
    return e;
}

} // namespace corvane::ui::testing
