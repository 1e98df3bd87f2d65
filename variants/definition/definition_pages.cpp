// The definition quiz's window: its four pages and the bottom bar.
#include "variants/definition/definition_content.h"

#include "ui/content/content_checks.h"
#include "variants/definition/definition_key.h"
#include "variants/shared/shared_questions.h"

namespace corvane::definition {
namespace {

using namespace corvane::ui;
using namespace corvane::shared;

constexpr const char *Definition = "Label11";

// The definition with four words hidden under fields. The fields are moved onto their words
// as the label's text layout breaks the lines, whatever font the machine resolves. A screen
// reader hears the sentence with the word "пропуск" where the fields are, never the hidden
// words, and each field by its place in the sentence with the words around it.
constexpr Control DefinitionPage[] = {
    Label("Label12", {80, 32, 355, 23}, "Допечатайте определение АЛГОРИТМА:", 19)
        .named("Допечатайте определение АЛГОРИТМА"),
    Label(Definition, {80, 93, 720, 116},
          "Алгоритм — это конечная последовательность действий, описывающая процесс "
          "преобразования объекта из начального состояния в конечное, записанная с помощью "
          "точных и понятных исполнителю команд.",
          24)
        .navy()
        .wrapped()
        .named("Алгоритм это пропуск последовательность действий, описывающая процесс "
               "преобразования объекта из пропуск состояния в конечное, записанная с помощью "
               "пропуск и пропуск исполнителю команд."),
    Field("Edit4", {264, 99, 105, 25})
        .font(16)
        .navy()
        .limited(AtMost<8>)
        .tab(0)
        .over(Definition, "конечная")
        .named("Определение алгоритма, пропущенное слово 1 из 4, Алгоритм это пропуск "
               "последовательность действий"),
    Field("Edit5", {663, 126, 138, 25})
        .font(16)
        .navy()
        .limited(AtMost<10>)
        .tab(1)
        .over(Definition, "начального")
        .named("Определение алгоритма, пропущенное слово 2 из 4, объекта из пропуск состояния "
               "в конечное"),
    Field("Edit6", {607, 157, 89, 25})
        .font(16)
        .navy()
        .limited(AtMost<6>)
        .tab(2)
        .over(Definition, "точных")
        .named("Определение алгоритма, пропущенное слово 3 из 4, записанная с помощью пропуск"),
    Field("Edit7", {80, 184, 113, 25})
        .font(16)
        .navy()
        .limited(AtMost<8>)
        .tab(3)
        .over(Definition, "понятных")
        .named("Определение алгоритма, пропущенное слово 4 из 4, пропуск исполнителю команд"),
    Confirmation("Label13", {368, 352, 131, 23}, EnteredRight, 19),
};

// Basic elements of the language; the fields use the window's 11 px font. Each field is named
// after the question beside it.

constexpr Control ElementsPage[] = {
    Label("Label5", {44, 63, 293, 19}, AssignmentQuestion, 16).keepSize(),
    Confirmation("Label8", {523, 64, 46, 18}, Right, 15),
    Field("Edit1", {368, 66, 121, 19}).limited(AtMost<2>).tab(0).named(AssignmentQuestion),
    Label("Label6", {44, 111, 234, 19}, EmptyQuestion, 16),
    Confirmation("Label9", {523, 112, 46, 18}, Right, 15),
    Field("Edit2", {368, 114, 121, 19}).limited(AtMost<1>).tab(1).named(EmptyQuestion),
    Label("Label7", {44, 159, 217, 19}, IntegerQuestion, 16).named(IntegerQuestionSaid),
    Field("Edit3", {368, 162, 121, 19}).limited(AtMost<7>).tab(2).named(IntegerQuestionSaid),
    Confirmation("Label10", {523, 163, 46, 18}, Right, 15),
};

// A program listing with four errors: the fields sit in the gaps the label texts leave (the
// runs of spaces and the line ends are part of the listing). Each field is named by its line
// of the listing, with "пропуск" where the field stands.
constexpr Control ListingPage[] = {
    Label("Label14", {80, 32, 286, 23}, "Исправьте ошибки в алгоритме:", 19)
        .navy()
        .named("Исправьте ошибки в алгоритме"),
    Label("Label15", {80, 80, 174, 23}, "program Project1;", 19).inBold(),
    Label("Label16", {98, 109, 118, 23}, "uses  SysUtils;", 19),
    Field("Edit8", {188, 135, 77, 29})
        .font(19)
        .limited(AtMost<8>)
        .tab(0)
        .initially("Intajer")
        .named("Исправьте ошибки в алгоритме, строка 3, var a, b : пропуск"),
    Label("Label17", {98, 138, 84, 23}, "var a, b : ", 19),
    Label("Label18", {80, 167, 53, 23}, "begin", 19).inBold(),
    Label("Label19", {98, 196, 100, 23}, "ReadLn (a);", 19),
    Field("Edit9", {177, 223, 21, 29})
        .font(19)
        .limited(AtMost<1>)
        .tab(1)
        .initially("v")
        .named("Исправьте ошибки в алгоритме, строка 6, ReadLn (пропуск);"),
    Label("Label20", {98, 225, 120, 23}, "ReadLn (     );", 19),
    Field("Edit10", {324, 252, 42, 29})
        .font(19)
        .limited(AtMost<4>)
        .tab(2)
        .initially("elce")
        .named("Исправьте ошибки в алгоритме, строка 7, if a<b then WriteLn('a<b') пропуск "
               "WriteLn('a>b');"),
    Label("Label21", {98, 254, 410, 23}, "if a<b then WriteLn('a<b')         WriteLn('a>b'); ", 19),
    Field("Edit11", {166, 281, 16, 29})
        .font(19)
        .limited(AtMost<1>)
        .tab(3)
        .named("Исправьте ошибки в алгоритме, строка 8, ReadLn пропуск"),
    Label("Label22", {98, 283, 69, 23}, "ReadLn ", 19),
    Label("Label23", {80, 312, 41, 23}, "end.", 19).inBold(),
    Confirmation("Label24", {80, 456, 131, 23}, EnteredRight, 19),
};

// The properties page both quizzes end with, its descriptions in this quiz's order.
constexpr auto PropertiesPage
    = shared::PropertiesPageWith({shared::NextCommandRow, shared::FiniteStepsRow,
                                  shared::UnderstoodRow, shared::SeparateCommandsRow});

constexpr Page Pages[] = {
    {"TabSheet1", "1 Вопрос", DefinitionPage},
    {"TabSheet2", "2 Вопрос", ElementsPage},
    {"TabSheet3", "3 Вопрос", ListingPage},
    {"TabSheet4", "4 Вопрос", PropertiesPage},
};

static_assert(ContentIsConsistent(Pages, Key));

constexpr const char *Intro = "Тест на определение алгоритма, 4 вопроса, 7 минут";
static_assert(IntroIsTrue(Intro, Pages, Key));

} // namespace

const ui::QuizContent Content{
    .quiz = Key,
    .pages = Pages,
    .bar = {.timeCaption = "Осталось времени:", .timeValueLeft = 200},
    .paintPicture = nullptr,
    .spokenIntro = Intro,
};

} // namespace corvane::definition
