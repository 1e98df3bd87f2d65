// The flowchart quiz's window: its three pages and the bottom bar.
#include "variants/flowchart/flowchart_content.h"

#include "ui/content/content_checks.h"
#include "variants/flowchart/flowchart_key.h"
#include "variants/flowchart/flowchart_picture.h"
#include "variants/shared/shared_questions.h"

namespace corvane::flowchart {
namespace {

using namespace corvane::ui;
using namespace corvane::shared;

// The flowchart in words, block by block as the picture shows it, for a student who cannot
// see it; each field of the page is also described by its block.
constexpr const char *FlowchartInWords
    = "Блок схема, сверху вниз. Блок 1, параллелограмм, var x, i : integer;. Блок 2, "
      "закруглённый блок, begin. Блок 3, прямоугольник, x := 0;. Блок 4, шестиугольник, for i "
      ":= 1 to 10 do. Блок 5, ромб, i > 5. Из его левого угла, да, линия ведёт к блоку 6, "
      "прямоугольнику x := x + i; из правого угла, нет, к блоку 7, прямоугольнику x := x минус i;. "
      "Под блоками 6 и 7 линии сходятся и возвращаются в левый угол блока 4. Из правого угла "
      "блока 4 линия в обход блоков 5, 6 и 7 ведёт к блоку 8, параллелограмму, WriteLn (x);. "
      "Блок 9, закруглённый блок, end;";

// Turning the flowchart into program lines, and what the program prints. The wide fields are
// named after the block they stand level with, counting the blocks from the top; the two
// branches share one level and one line.
constexpr Control ProgramPage[] = {
    Label("Label12", {12, 16, 672, 23},
          "Составьте алгоритм по блок-схеме и определите результат его исполнения", 19)
        .named("Составьте алгоритм по блок схеме и определите результат его исполнения"),
    Picture("Image1", {40, 49, PictureWidth, PictureHeight})
        .named("Блок схема алгоритма")
        .described(FlowchartInWords),
    Confirmation("Label13", {576, 55, 58, 23}, Right, 19),
    Field("Edit9", {376, 56, 180, 25})
        .font(16)
        .tab(0)
        .described("Блок 1, параллелограмм, var x, i : integer;")
        .named("Строка программы для блока 1 блок схемы"),
    Confirmation("Label21", {576, 127, 58, 23}, Right, 19),
    Field("Edit10", {376, 128, 180, 25})
        .font(16)
        .tab(1)
        .described("Блок 2, закруглённый блок, begin")
        .named("Строка программы для блока 2 блок схемы"),
    Confirmation("Label22", {576, 175, 58, 23}, Right, 19),
    Field("Edit11", {376, 176, 180, 25})
        .font(16)
        .tab(2)
        .described("Блок 3, прямоугольник, x := 0;")
        .named("Строка программы для блока 3 блок схемы"),
    Confirmation("Label23", {576, 231, 58, 23}, Right, 19),
    Field("Edit16", {376, 232, 180, 25})
        .font(16)
        .tab(3)
        .described(
            "Блок 4, шестиугольник, for i := 1 to 10 do. В его левый угол возвращается линия от "
            "блоков 6 и 7, из правого угла линия ведёт к блоку 8")
        .named("Строка программы для блока 4 блок схемы"),
    Confirmation("Label24", {576, 303, 58, 23}, Right, 19),
    Field("Edit17", {376, 304, 180, 25})
        .font(16)
        .tab(4)
        .described(
            "Блок 5, ромб, i > 5. Из левого угла, да, линия ведёт к блоку 6, из правого, нет, к "
            "блоку 7")
        .named("Строка программы для блока 5 блок схемы"),
    Confirmation("Label35", {576, 375, 58, 23}, Right, 19),
    Field("Edit18", {376, 376, 180, 25})
        .font(16)
        .tab(5)
        .described(
            "Блоки 6 и 7, два прямоугольника рядом, слева, после да, x := x + i; справа, после "
            "нет, x := x минус i;. Под ними линии сходятся и возвращаются в блок 4")
        .named("Строка программы для блоков 6 и 7 блок схемы"),
    Frame("Bevel1", {722, 448, 145, 129}),
    Label("Label39", {750, 469, 94, 23}, "Результат:", 19).named("Результат"),
    Confirmation("Label36", {576, 493, 58, 23}, Right, 19),
    Field("Edit19", {376, 494, 180, 25})
        .font(16)
        .tab(6)
        .described("Блок 8, параллелограмм, WriteLn (x);")
        .named("Строка программы для блока 8 блок схемы"),
    Field("Edit21", {773, 510, 41, 25})
        .font(16)
        .limited(AtMost<2>)
        .tab(8)
        .named("Результат исполнения алгоритма"),
    Confirmation("Label38", {764, 541, 58, 23}, Right, 19),
    Field("Edit20", {376, 545, 180, 25})
        .font(16)
        .tab(7)
        .described("Блок 9, закруглённый блок, end;")
        .named("Строка программы для блока 9 блок схемы"),
    Confirmation("Label37", {576, 545, 58, 23}, Right, 19),
};

// Basic instructions; the fields use the window's 11 px font. Each field is named after the
// question beside it, so a screen reader says what it asks for.
constexpr const char *TimesQuestion = "Запишите математический знак \"умножение\"";
constexpr const char *TimesQuestionSaid = "Запишите математический знак умножение";

constexpr Control InstructionPage[] = {
    Confirmation("Label8", {563, 61, 46, 18}, Right, 15),
    Label("Label5", {44, 63, 293, 19}, AssignmentQuestion, 16).keepSize(),
    Field("Edit1", {408, 63, 121, 19}).limited(AtMost<2>).tab(0).named(AssignmentQuestion),
    Confirmation("Label9", {563, 109, 46, 18}, Right, 15),
    Label("Label6", {44, 111, 234, 19}, EmptyQuestion, 16),
    Field("Edit2", {408, 111, 121, 19}).limited(AtMost<1>).tab(1).named(EmptyQuestion),
    Label("Label7", {44, 159, 217, 19}, IntegerQuestion, 16).named(IntegerQuestionSaid),
    Field("Edit3", {408, 159, 121, 19}).limited(AtMost<7>).tab(2).named(IntegerQuestionSaid),
    Confirmation("Label10", {563, 160, 46, 18}, Right, 15),
    Label("Label14", {44, 207, 332, 19}, TimesQuestion, 16).named(TimesQuestionSaid),
    Field("Edit4", {408, 207, 121, 19}).limited(AtMost<1>).tab(3).named(TimesQuestionSaid),
    Confirmation("Label11", {563, 208, 46, 18}, Right, 15),
    Confirmation("Label15", {723, 309, 46, 18}, Right, 15),
    Label("Label16", {44, 311, 213, 19}, "Запишите инструкцию цикла", 16),
    // The loop row reads: field, "i", field, "1", field, "5", field, "WriteLn (i);". Heard one
    // at a time, each gap is named by the texts around it.
    Field("Edit5", {408, 311, 41, 19})
        .limited(AtMost<3>)
        .tab(4)
        .named("Запишите инструкцию цикла, пропуск 1 из 4, перед i"),
    Label("Label17", {455, 311, 4, 19}, "i", 16),
    Field("Edit6", {465, 311, 24, 19})
        .limited(AtMost<2>)
        .tab(5)
        .named("Запишите инструкцию цикла, пропуск 2 из 4, между i и 1"),
    Label("Label18", {495, 311, 9, 19}, "1", 16),
    Field("Edit7", {510, 311, 24, 19})
        .limited(AtMost<2>)
        .tab(6)
        .named("Запишите инструкцию цикла, пропуск 3 из 4, между 1 и 5"),
    Label("Label19", {543, 311, 9, 19}, "5", 16),
    Field("Edit8", {563, 311, 24, 19})
        .limited(AtMost<2>)
        .tab(7)
        .named("Запишите инструкцию цикла, пропуск 4 из 4, между 5 и WriteLn (i);"),
    Label("Label20", {593, 311, 81, 19}, "WriteLn (i);", 16),
};

// The properties page both quizzes end with, its descriptions in this quiz's order.
constexpr auto PropertiesPage
    = shared::PropertiesPageWith({shared::NextCommandRow, shared::UnderstoodRow,
                                  shared::FiniteStepsRow, shared::SeparateCommandsRow});

// There is no TabSheet3 in this quiz.
constexpr Page Pages[] = {
    {"TabSheet1", "1 Вопрос", ProgramPage},
    {"TabSheet2", "2 Вопрос", InstructionPage},
    {"TabSheet4", "3 Вопрос", PropertiesPage},
};

static_assert(ContentIsConsistent(Pages, Key));

constexpr const char *Intro = "Тест по блок схеме алгоритма, 3 вопроса, 10 минут";
static_assert(IntroIsTrue(Intro, Pages, Key));

} // namespace

const ui::QuizContent Content{
    .quiz = Key,
    .pages = Pages,
    .bar = {.timeCaption = "Время:", .timeValueLeft = 96},
    .paintPicture = PaintFlowchart,
    .pictureBitmap = ":/corvane/pictures/flowchart-100.rgb32",
    .spokenIntro = Intro,
};

} // namespace corvane::flowchart
