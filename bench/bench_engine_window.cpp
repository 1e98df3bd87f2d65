// Google Benchmark: the check pass over the real widgets of each quiz, the text rules at
// growing lengths, and the countdown tick. Runs on the offscreen platform.
#include "bench/allocation_counter.h"
#include "engine/check_pass.h"
#include "engine/quiz_clock.h"
#include "engine/text_rules.h"
#include "ui/answer_field.h"
#include "ui/built_in_fonts.h"
#include "ui/unit1.h"
#include "variants/definition/definition_content.h"
#include "variants/flowchart/flowchart_content.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using corvane::bench::AllocationCount;
using corvane::ui::QuizContent;
using corvane::ui::TForm1;
using corvane::ui::WidgetBoard;

enum class Answers { Empty, CorrectAndLocked };

const QuizContent &ContentOf(int quiz)
{
    return quiz == 1 ? corvane::flowchart::Content : corvane::definition::Content;
}

// A quiz window in the state a benchmark asks for. The window owns the board; the check pass
// needs it writable, which the window keeps to itself.
struct Window {
    std::unique_ptr<TForm1> form;
    WidgetBoard *board = nullptr;
    int count = 0;
};

Window Prepared(int quiz, Answers answers)
{
    const QuizContent &content = ContentOf(quiz);
    Window window;
    window.form = std::make_unique<TForm1>(content);
    window.board = &const_cast<WidgetBoard &>(window.form->board());
    for (const corvane::AnswerItem &item : content.quiz.items) {
        for (const corvane::Check &check : item.checks()) {
            window.board->field(check.field)
                ->setText(answers == Answers::Empty
                              ? QString()
                              : QString(reinterpret_cast<const QChar *>(check.expected.data()),
                                        static_cast<qsizetype>(check.expected.size())));
        }
    }
    // The first pass locks what is right; the measured passes find nothing new.
    corvane::CheckPass(content.quiz, *window.board, window.count);
    return window;
}

void ReportAllocations(benchmark::State &state, unsigned long long before)
{
    state.counters["allocs/pass"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_CheckPass(benchmark::State &state)
{
    const int quiz = static_cast<int>(state.range(0));
    Window window = Prepared(quiz, static_cast<Answers>(state.range(1)));
    const corvane::QuizRules &rules = ContentOf(quiz).quiz;
    const unsigned long long before = AllocationCount();
    for (auto _ : state) {
        corvane::CheckPass(rules, *window.board, window.count);
    }
    ReportAllocations(state, before);
}

// The whole handler, as the 500 ms timer runs it: stop the timer, one pass, start it again.
void BM_Timer2Timer(benchmark::State &state)
{
    Window window
        = Prepared(static_cast<int>(state.range(0)), static_cast<Answers>(state.range(1)));
    const unsigned long long before = AllocationCount();
    for (auto _ : state) {
        window.form->Timer2Timer();
    }
    ReportAllocations(state, before);
}

void CheckPassArguments(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"quiz", "correct"});
    for (const int quiz : {1, 2}) {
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
    Window window = Prepared(quiz, Answers::Empty);
    const corvane::QuizRules &rules = ContentOf(quiz).quiz;
    corvane::QuizClock clock = corvane::StartClock(rules);
    const unsigned long long before = AllocationCount();
    for (auto _ : state) {
        if (clock.Minutes == 0 && clock.Seconds <= 1) {
            clock = corvane::StartClock(rules); // never reach the time-out
        }
        benchmark::DoNotOptimize(corvane::Tick(rules, clock, *window.board));
    }
    ReportAllocations(state, before);
}

BENCHMARK(BM_Tick)->ArgName("quiz")->Arg(1)->Arg(2);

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
