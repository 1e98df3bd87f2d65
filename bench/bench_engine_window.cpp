// Google Benchmark: the check pass over the real widgets of each quiz, the text rules at
// growing lengths, and the countdown tick. Runs on the offscreen platform.
#include "bench/allocation_counter.h"
#include "engine/check_pass.h"
#include "engine/quiz_clock.h"
#include "engine/text_rules.h"
#include "testing/program_table.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/bar_value_label.h"
#include "ui/window/engine_text.h"
#include "ui/window/page_builder.h"
#include "ui/window/quiz_news.h"
#include "ui/window/unit1.h"
#include "ui/window/widget_board.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using corvane::bench::AllocationCount;
using corvane::ui::QuizContent;
using corvane::ui::TForm1;
using corvane::ui::WidgetBoard;

enum class Answers { Empty, CorrectAndLocked };

// Quizzes are numbered from 1 in the order of the list of programs.
const QuizContent &ContentOf(int quiz)
{
    return *corvane::tools::QuizPrograms()[static_cast<std::size_t>(quiz - 1)].content;
}

QString ExpectedText(const corvane::Check &check, Answers answers)
{
    return answers == Answers::Empty ? QString() : corvane::ui::QtView(check.expected).toString();
}

// A quiz's widgets as the window builds them, page by page with the window's own builder, and
// the engine's board over them: what the check pass and the countdown tick work on.
struct Widgets {
    QWidget root;
    corvane::ui::QuizNews news;
    WidgetBoard board{news};
    int count = 0;
};

std::unique_ptr<Widgets> Prepared(int quiz, Answers answers)
{
    const QuizContent &content = ContentOf(quiz);
    auto widgets = std::make_unique<Widgets>();
    widgets->root.setFont(corvane::ui::WindowFont());
    for (const corvane::ui::Page &page : content.pages) {
        corvane::ui::BuildPage(new QWidget(&widgets->root), page, content, widgets->board);
    }
    for (const corvane::AnswerItem &item : content.quiz.items) {
        widgets->board.addItem(item);
    }
    widgets->board.setBar(new corvane::ui::BarValueLabel(QString(), &widgets->root),
                          new QLabel(&widgets->root),
                          new corvane::ui::BarValueLabel(QString(), &widgets->root));
    for (const corvane::AnswerItem &item : content.quiz.items) {
        for (const corvane::Check &check : item.checks()) {
            widgets->board.field(check.field)->setText(ExpectedText(check, answers));
        }
    }
    // The first pass locks what is right; the measured passes find nothing new.
    corvane::CheckPass(content.quiz, widgets->board, widgets->count);
    return widgets;
}

void ReportAllocations(benchmark::State &state, unsigned long long before)
{
    state.counters["allocs/pass"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_CheckPass(benchmark::State &state)
{
    const int quiz = static_cast<int>(state.range(0));
    const std::unique_ptr<Widgets> widgets = Prepared(quiz, static_cast<Answers>(state.range(1)));
    const corvane::QuizRules &rules = ContentOf(quiz).quiz;
    const unsigned long long before = AllocationCount();
    for (auto _ : state) {
        corvane::CheckPass(rules, widgets->board, widgets->count);
    }
    ReportAllocations(state, before);
}

// The whole handler, as the 500 ms timer runs it in the window the program builds: stop the
// timer, one pass, start it again.
void BM_Timer2Timer(benchmark::State &state)
{
    const QuizContent &content = ContentOf(static_cast<int>(state.range(0)));
    const auto answers = static_cast<Answers>(state.range(1));
    TForm1 window(content);
    window.finishBuilding();
    for (const corvane::AnswerItem &item : content.quiz.items) {
        for (const corvane::Check &check : item.checks()) {
            window.findChild<corvane::ui::AnswerField *>(QStringLiteral("Edit%1").arg(check.field))
                ->setText(ExpectedText(check, answers));
        }
    }
    window.Timer2Timer();
    const unsigned long long before = AllocationCount();
    for (auto _ : state) {
        window.Timer2Timer();
    }
    ReportAllocations(state, before);
}

void CheckPassArguments(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"quiz", "correct"});
    for (int quiz = 1; quiz <= static_cast<int>(corvane::tools::QuizPrograms().size()); ++quiz) {
        for (const Answers answers : {Answers::Empty, Answers::CorrectAndLocked}) {
            benchmark->Args({quiz, static_cast<int>(answers)});
        }
    }
}

BENCHMARK(BM_CheckPass)->Apply(CheckPassArguments);
BENCHMARK(BM_Timer2Timer)->Apply(CheckPassArguments);

// Capitals, lower case, Cyrillic and spaces, so every branch of the rules is taken.
corvane::Text SampleText(std::size_t length)
{
    static constexpr char16_t Pattern[] = u"Var X, I: Integer; Ввод ";
    constexpr std::size_t PatternLength = std::size(Pattern) - 1;
    corvane::Text text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        text.push_back(Pattern[i % PatternLength]);
    }
    return text;
}

template <corvane::Text (*Rule)(corvane::TextView)>
void BM_TextRule(benchmark::State &state)
{
    const corvane::Text text = SampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rule(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Time per character, so a flat column means linear time.
    state.counters["per_char"]
        = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr int TenChars = 10;
constexpr int LongestField = 32767;
constexpr int OneMegaChar = 1 << 20;

BENCHMARK(BM_TextRule<corvane::LowerAscii>)
    ->Name("LowerAscii")
    ->Arg(TenChars)
    ->Arg(LongestField)
    ->Arg(OneMegaChar);
BENCHMARK(BM_TextRule<corvane::CompactLower>)
    ->Name("CompactLower")
    ->Arg(TenChars)
    ->Arg(LongestField)
    ->Arg(OneMegaChar);

// One countdown second over the real window: the engine's tick and the time label's new text.
void BM_Tick(benchmark::State &state)
{
    const int quiz = static_cast<int>(state.range(0));
    const std::unique_ptr<Widgets> widgets = Prepared(quiz, Answers::Empty);
    const corvane::QuizRules &rules = ContentOf(quiz).quiz;
    corvane::QuizClock clock = corvane::StartClock(rules);
    const unsigned long long before = AllocationCount();
    for (auto _ : state) {
        if (clock.Minutes == 0 && clock.Seconds <= 1) {
            clock = corvane::StartClock(rules); // never reach the time-out
        }
        benchmark::DoNotOptimize(corvane::Tick(rules, clock, widgets->board));
    }
    ReportAllocations(state, before);
}

BENCHMARK(BM_Tick)->ArgName("quiz")->DenseRange(1, int(corvane::tools::QuizPrograms().size()));

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    corvane::ui::LoadBuiltInFonts();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
