#pragma once

// What both quizzes ask alike: the basic instructions (each quiz lays them out on its own
// page) and the last page, where the four properties of an algorithm are matched with their
// descriptions. The quizzes list the descriptions in different orders; everything else on that
// page is the same. Texts are UTF-8, as in the rest of the content. Their answers are in
// shared_key.h.
#include "ui/content/quiz_content.h"
#include "variants/shared/field_limits.h"

#include <array>
#include <cstddef>

namespace corvane::shared {

using ui::Control;

inline constexpr const char *Right = "ВЕРНО";
inline constexpr const char *EnteredRight = "Введено верно";

// The basic instructions: each field is named after the question beside it. Where the shown
// text would be heard otherwise than it reads (quotation marks read out, a short word in
// capitals spelt letter by letter), a screen reader gets it in words.
inline constexpr const char *AssignmentQuestion = "Запишите инструкцию ПРИСВАИВАНИЕ";
inline constexpr const char *EmptyQuestion = "Запишите ПУСТУЮ инструкцию";
inline constexpr const char *IntegerQuestion = "Запишите ТИП \"целое число\"";
inline constexpr const char *IntegerQuestionSaid = "Запишите тип целое число";

// One description of the properties page and the field beside it, which takes the number of
// the property it describes. Each field is named after its description.
struct PropertyRow {
    const char *field;
    int tabOrder; // the tab key visits the fields in number order, wherever they stand
    const char *fieldName;
    const char *label;
    int labelWidth;
    const char *description;
};

inline constexpr PropertyRow NextCommandRow{
    "Edit12",  0,   "Номер свойства, исполнитель должен знать, какую команду выполнить следующей",
    "Label31", 504, "- исполнитель должен знать, какую команду выполнить следующей",
};
inline constexpr PropertyRow FiniteStepsRow{
    "Edit13",
    1,
    "Номер свойства, преобразование объекта из начального состояния в конечное за конечное "
    "число шагов",
    "Label32",
    662,
    "- преобразование объекта из начального состояния в конечное за конечное число шагов",
};
inline constexpr PropertyRow UnderstoodRow{
    "Edit14",  2,   "Номер свойства, алгоритм должен быть понятен исполнителю",
    "Label33", 350, "- алгоритм должен быть понятен исполнителю",
};
inline constexpr PropertyRow SeparateCommandsRow{
    "Edit15",  3,   "Номер свойства, алгоритм состоит из отдельных команд",
    "Label30", 305, "- алгоритм состоит из отдельных команд",
};

// A description as said: without the dash it starts with on the screen.
constexpr const char *WithoutLeadingDash(const char *description)
{
    return description[0] == '-' && description[1] == ' ' ? description + 2 : description;
}

// The properties page with the descriptions top to bottom as given.
constexpr std::array<Control, 14> PropertiesPageWith(const std::array<PropertyRow, 4> &rows)
{
    using ui::Confirmation;
    using ui::Field;
    using ui::Label;
    constexpr int FieldTops[] = {282, 331, 379, 427};
    constexpr int LabelBelowFieldTop = 5;

    std::array<Control, 14> page{
        Label("Label25", {80, 32, 439, 23}, "Сопоставьте свойства алгоритма с их значением:", 19)
            .navy()
            .named("Сопоставьте свойства алгоритма с их значением"),
        // Said without the dashes, which a reader would read out.
        Label("Label26", {80, 80, 168, 23}, "1 - Дискретность", 19)
            .inBold()
            .named("1, Дискретность"),
        Label("Label27", {80, 120, 255, 23}, "2 - Детерминированность", 19)
            .inBold()
            .named("2, Детерминированность"),
        Label("Label28", {80, 160, 209, 23}, "3 - Результативность", 19)
            .inBold()
            .named("3, Результативность"),
        Label("Label29", {80, 200, 148, 23}, "4 - Понятность", 19).inBold().named("4, Понятность"),
    };
    std::size_t next = 5;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const PropertyRow &property = rows[row];
        const int top = FieldTops[row];
        page[next++] = Field(property.field, {90, top, 16, 29})
                           .font(19)
                           .limited(OneDigit)
                           .tab(property.tabOrder)
                           .named(property.fieldName);
        page[next++]
            = Label(property.label, {112, top + LabelBelowFieldTop, property.labelWidth, 19},
                    property.description, 16)
                  .named(WithoutLeadingDash(property.description));
    }
    page[next] = Confirmation("Label34", {372, 529, 131, 23}, EnteredRight, 19);
    return page;
}

} // namespace corvane::shared
