#pragma once

#include "ui/tests/quiz_paint_checks.h"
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

// Where the definition quiz's texts stand and in what colour, as its description gives them.
inline PaintExpectations DefinitionPaintExpected()
{
    PaintExpectations e;
    e.confirmations = {
        {"TabSheet2", "Label8", {523, 64, 46, 18}},   {"TabSheet2", "Label9", {523, 112, 46, 18}},
        {"TabSheet2", "Label10", {523, 163, 46, 18}}, {"TabSheet1", "Label13", {368, 352, 131, 23}},
        {"TabSheet3", "Label24", {80, 456, 131, 23}}, {"TabSheet4", "Label34", {372, 529, 131, 23}},
    };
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
    e.gradeTurnsRed = false;
    e.ticksToTimeOut = 421;
    return e;
}

} // namespace corvane::ui::testing
