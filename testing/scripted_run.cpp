// Runs a quiz program's own main block with a script in place of the student: the script types
// answers, drives the timers' handlers and closes the window at a chosen moment. The exit code
// is the event loop's (0 after a close) unless the script saw something wrong, so memory
// checkers and sanitizers can watch a whole run without a display or a person.
//
//   corvane_scripted_run <program> [moment]
//
// moments: whole-run (default: every answer typed and judged, then the time-out, then close),
// before-first-tick, during-check-pass, after-check-pass, after-time-out.

#include "testing/program_table.h"
#include "testing/student_keys.h"
#include "ui/startup/run_quiz.h"
#include "ui/widgets/answer_field.h"
#include "ui/window/engine_text.h"
#include "ui/window/unit1.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <string_view>

namespace {

using corvane::AnswerItem;
using corvane::ui::AnswerField;
using corvane::ui::QuizContent;
using corvane::ui::TForm1;

enum class Moment { WholeRun, BeforeFirstTick, DuringCheckPass, AfterCheckPass, AfterTimeOut };

constexpr struct {
    const char *name;
    Moment moment;
} Moments[] = {
    {"whole-run", Moment::WholeRun},
    {"before-first-tick", Moment::BeforeFirstTick},
    {"during-check-pass", Moment::DuringCheckPass},
    {"after-check-pass", Moment::AfterCheckPass},
    {"after-time-out", Moment::AfterTimeOut},
};

// The script runs inside the program's event loop, reached only through callbacks; this is
// what it knows and what it found.
struct Script {
    const QuizContent *content = nullptr;
    Moment moment = Moment::WholeRun;
    TForm1 *window = nullptr;
    bool started = false;
    bool failed = false;
    bool closed = false;
};

Script script;

void Fail(const char *what)
{
    std::fprintf(stderr, "scripted run: %s\n", what);
    script.failed = true;
}

void Expect(bool holds, const char *what)
{
    if (!holds) {
        Fail(what);
    }
}

QString TextOf(corvane::TextView text)
{
    return corvane::ui::QtView(text).toString();
}

AnswerField *FieldOf(corvane::FieldId id)
{
    return script.window->findChild<AnswerField *>(QStringLiteral("Edit%1").arg(id));
}

void TypeAnswers(const AnswerItem &item)
{
    for (const corvane::Check &check : item.checks()) {
        corvane::tools::TypeOver(FieldOf(check.field), TextOf(check.expected));
    }
}

void TickToTimeOut()
{
    const auto *countdown = script.window->findChild<QTimer *>(QStringLiteral("Timer1"));
    const int ticks = script.content->quiz.timeLimitMinutes * 60 + 1;
    for (int tick = 0; tick < ticks; ++tick) {
        script.window->Timer1Timer();
    }
    Expect(!countdown->isActive(), "the countdown still runs after its last tick");
    Expect(script.window->findChild<QLabel *>(QStringLiteral("Label2"))->text()
               == QStringLiteral("00:00"),
           "the time does not read 00:00 after the time-out");
    for (const AnswerField *field : script.window->findChildren<AnswerField *>()) {
        Expect(field->isLocked(), "a field is open after the time-out");
    }
}

void Close()
{
    script.closed = true;
    script.window->close();
}

void CloseFromTheEventLoop()
{
    QTimer::singleShot(0, script.window, Close);
}

// Closes the window from inside the check pass, as the lead field of the first item locks.
class CloseOnLock : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ReadOnlyChange && !script.closed) {
            Close();
        }
        return QObject::eventFilter(watched, event);
    }
};

void Begin()
{
    const auto items = script.content->quiz.items;
    switch (script.moment) {
    case Moment::WholeRun:
        for (const AnswerItem &item : items) {
            TypeAnswers(item);
        }
        script.window->Timer2Timer();
        Expect(script.window->correctCount() == static_cast<int>(items.size()),
               "not every typed answer was judged right");
        TickToTimeOut();
        CloseFromTheEventLoop();
        break;
    case Moment::BeforeFirstTick:
        // Posted before the loop started, this runs ahead of any timer the loop delivers.
        Expect(script.window->findChild<QLabel *>(QStringLiteral("Label2"))->text()
                   == TextOf(script.content->quiz.initialTimeText),
               "a countdown tick came before the first turn of the event loop");
        Close();
        break;
    case Moment::DuringCheckPass:
        // Two items right: the pass closes the window at the first and must still finish.
        TypeAnswers(items[0]);
        TypeAnswers(items[1]);
        FieldOf(items[0].leadField())->installEventFilter(new CloseOnLock(script.window));
        break;
    case Moment::AfterCheckPass:
        TypeAnswers(items[0]);
        // Connected after the window's own handler, so this runs as the pass has ended.
        QObject::connect(script.window->findChild<QTimer *>(QStringLiteral("Timer2")),
                         &QTimer::timeout, script.window, [] {
                             if (!script.closed) {
                                 Close();
                             }
                         });
        break;
    case Moment::AfterTimeOut:
        TickToTimeOut();
        CloseFromTheEventLoop();
        break;
    }
}

void End()
{
    if (!script.started) {
        return;
    }
    Expect(script.closed, "the event loop ended without the window being closed");
    const int count = script.window->correctCount();
    switch (script.moment) {
    case Moment::WholeRun:
        Expect(count == static_cast<int>(script.content->quiz.items.size()),
               "the count changed after the time-out");
        break;
    case Moment::BeforeFirstTick:
    case Moment::AfterTimeOut:
        Expect(count == 0, "an item was counted that nobody answered");
        break;
    case Moment::DuringCheckPass:
        Expect(count == 2, "the check pass did not finish after the window closed");
        break;
    case Moment::AfterCheckPass:
        Expect(count == 1, "the check pass did not count the typed answer");
        break;
    }
}

// Runs once the program's main block has entered its event loop with the window shown.
void Start()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<TForm1 *>(widget); window != nullptr) {
            script.window = window;
        }
    }
    if (script.window == nullptr || !script.window->isVisible()) {
        Fail("the program shows no quiz window");
        QApplication::exit(1);
        return;
    }
    script.started = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, script.window, End);
    // A student acts on what the window shows: the script begins at its first frame, when the
    // pages not shown at first are being built.
    QObject::connect(script.window, &TForm1::firstFrameShown, script.window, Begin);
}

// Called as the program's QApplication is constructed, before its window exists.
void Arm()
{
    QTimer::singleShot(0, qApp, Start);
}

int Usage()
{
    std::fprintf(stderr, "usage: corvane_scripted_run <program> [moment]\nprograms:");
    for (const corvane::tools::QuizProgram &program : corvane::tools::QuizPrograms()) {
        std::fprintf(stderr, " %.*s", static_cast<int>(program.name.size()), program.name.data());
    }
    std::fprintf(stderr, "\nmoments:");
    for (const auto &moment : Moments) {
        std::fprintf(stderr, " %s", moment.name);
    }
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        return Usage();
    }
    script.content = corvane::tools::ContentOf(argv[1]);
    const std::string_view momentName = argc == 3 ? argv[2] : Moments[0].name;
    bool knownMoment = false;
    for (const auto &moment : Moments) {
        if (momentName == moment.name) {
            script.moment = moment.moment;
            knownMoment = true;
        }
    }
    if (script.content == nullptr || !knownMoment) {
        return Usage();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    qAddPreRoutine(Arm);
    const int status = corvane::ui::RunQuiz(argv[0], *script.content);
    if (status != 0) {
        std::fprintf(stderr, "scripted run: the program ended with status %d\n", status);
        return status;
    }
    if (!script.started) {
        Fail("the script never ran");
    }
    return script.failed ? 1 : 0;
}
