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
    e.labelSizes = {
        {"Label1", 169, 23},
        // Page 1.
        {"Label12", 355, 23},
        {"Label13", 131, 23},
        // Page 2.
        {"Label8", 46, 18},
        {"Label6", 234, 19},
        {"Label9", 46, 18},
        {"Label7", 217, 19},
        {"Label10", 46, 18},
        // Page 3.
        {"Label14", 286, 23},
        {"Label15", 174, 23, true},
        {"Label16", 118, 23},
        {"Label17", 84, 23},
        {"Label18", 53, 23, true},
        {"Label19", 100, 23},
        {"Label20", 120, 23},
        {"Label21", 410, 23},
        {"Label22", 69, 23},
        {"Label23", 41, 23, true},
        {"Label24", 131, 23},
        // Page 4.
        {"Label25", 439, 23},
        {"Label26", 168, 23, true},
        {"Label27", 255, 23, true},
        {"Label28", 209, 23, true},
        {"Label29", 148, 23, true},
        {"Label31", 504, 19},
        {"Label32", 662, 19},
        {"Label33", 350, 19},
        {"Label30", 305, 19},
        {"Label34", 131, 23},
    };
    e.labelWidthTolerance = 8;
    return e;
}

} // namespace corvane::ui::testing
