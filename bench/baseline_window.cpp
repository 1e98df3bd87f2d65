// The floor of the toolkit: a bare window of the quiz window's size with nothing inside.
//   bench_baseline [bare|timers|label-timers] [--idle SECONDS]
// "timers" adds two empty timers of the quiz's intervals; "label-timers" has the 1000 ms one
// rewrite a label's text, the least a countdown needs.
#include "bench/first_frame_probe.h"

#include <QApplication>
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

enum class Mode { Bare, Timers, LabelTimers };

Mode ModeOf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "timers") == 0) {
            return Mode::Timers;
        }
        if (std::strcmp(argv[i], "label-timers") == 0) {
            return Mode::LabelTimers;
        }
    }
    return Mode::Bare;
}

} // namespace

int main(int argc, char *argv[])
{
    const Mode mode = ModeOf(argc, argv);
    const corvane::bench::ProbeOptions options = corvane::bench::ParseProbeOptions(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    QWidget window;
    window.setFixedSize(WindowWidth, WindowHeight);

    QLabel *label = nullptr;
    int secondsLeft = StartSeconds;
    if (mode == Mode::LabelTimers) {
        label = new QLabel(QStringLiteral("10:00"), &window);
        label->move(WindowWidth - 100, WindowHeight - 44);
    }
    if (mode != Mode::Bare) {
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

    corvane::bench::WatchFirstFrame(window, options);
    window.show();
    return app.exec();
}
