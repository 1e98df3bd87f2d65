// Yardsticks of the toolkit, each a window of the quiz window's size:
//   bench_baseline [bare|one-label|timers|label-timers]
// "bare" has nothing inside and draws no text; "one-label" adds one label in the quiz's built-in
// Tahoma, loaded as the quizzes load their fonts: the least any window with text pays
// (fontconfig's set-up and Qt's font database);
// "timers" is the bare window with two empty timers of the quiz's intervals; "label-timers" has
// the 1000 ms one rewrite the label's text, the least a countdown needs. Linked with the
// first-frame probe.
#include "ui/fonts/built_in_fonts.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

constexpr int WindowWidth = 894;
constexpr int WindowHeight = 676;
constexpr int CountdownIntervalMs = 1000;
constexpr int CheckIntervalMs = 500;
constexpr int StartSeconds = 600;
constexpr int SecondsPerMinute = 60;
constexpr int LabelFontPx = 19;

enum class Mode { Bare, OneLabel, Timers, LabelTimers };

Mode ModeOf(int argc, char **argv)
{
    constexpr struct {
        const char *name;
        Mode mode;
    } Modes[] = {{"one-label", Mode::OneLabel},
                 {"timers", Mode::Timers},
                 {"label-timers", Mode::LabelTimers}};
    for (int i = 1; i < argc; ++i) {
        for (const auto &mode : Modes) {
            if (std::strcmp(argv[i], mode.name) == 0) {
                return mode.mode;
            }
        }
    }
    return Mode::Bare;
}

} // namespace

int main(int argc, char *argv[])
{
    const Mode mode = ModeOf(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    QWidget window;
    window.setFixedSize(WindowWidth, WindowHeight);

    QLabel *label = nullptr;
    int secondsLeft = StartSeconds;
    if (mode == Mode::OneLabel || mode == Mode::LabelTimers) {
        corvane::ui::LoadBuiltInFonts();
        QFont font(QString::fromLatin1(corvane::ui::TahomaFamily));
        font.setPixelSize(LabelFontPx);
        window.setFont(font);
        label = new QLabel(QStringLiteral("10:00"), &window);
        label->move(WindowWidth - 100, WindowHeight - 44);
    }
    if (mode == Mode::Timers || mode == Mode::LabelTimers) {
        auto *countdown = new QTimer(&window);
        countdown->setInterval(CountdownIntervalMs);
        countdown->setTimerType(Qt::PreciseTimer);
        QObject::connect(countdown, &QTimer::timeout, &window, [&] {
            if (label != nullptr) {
                --secondsLeft;
                label->setText(QStringLiteral("%1:%2")
                                   .arg(secondsLeft / SecondsPerMinute, 2, 10, QLatin1Char('0'))
                                   .arg(secondsLeft % SecondsPerMinute, 2, 10, QLatin1Char('0')));
            }
        });
        auto *check = new QTimer(&window);
        check->setInterval(CheckIntervalMs);
        QObject::connect(check, &QTimer::timeout, &window, [] {});
        countdown->start();
        check->start();
    }

    window.show();
    return app.exec();
}
