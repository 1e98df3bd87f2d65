#pragma once

#include "ui/tests/quiz_paint_checks.h"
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

// Where the flowchart quiz's texts stand and in what colour, as its description gives them.
inline PaintExpectations FlowchartPaintExpected()
{
    PaintExpectations e;
    e.confirmations = {
        {"TabSheet2", "Label8", {563, 61, 46, 18}},    {"TabSheet2", "Label9", {563, 109, 46, 18}},
        {"TabSheet2", "Label10", {563, 160, 46, 18}},  {"TabSheet2", "Label11", {563, 208, 46, 18}},
        {"TabSheet4", "Label34", {372, 529, 131, 23}}, {"TabSheet2", "Label15", {723, 309, 46, 18}},
        {"TabSheet1", "Label13", {576, 55, 58, 23}},   {"TabSheet1", "Label21", {576, 127, 58, 23}},
        {"TabSheet1", "Label22", {576, 175, 58, 23}},  {"TabSheet1", "Label23", {576, 231, 58, 23}},
        {"TabSheet1", "Label24", {576, 303, 58, 23}},  {"TabSheet1", "Label35", {576, 375, 58, 23}},
        {"TabSheet1", "Label36", {576, 493, 58, 23}},  {"TabSheet1", "Label37", {576, 545, 58, 23}},
        {"TabSheet1", "Label38", {764, 541, 58, 23}},
    };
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
    e.gradeTurnsRed = true;
    e.ticksToTimeOut = 601;
    return e;
}

} // namespace corvane::ui::testing
