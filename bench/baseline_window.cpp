// Yardsticks of the toolkit, each a window of the quiz window's size:
//   bench_baseline [bare|one-label|timers|label-timers]
//   bench_baseline same-size SIZES
// "bare" has nothing inside and draws no text; "one-label" adds one label in the quiz's built-in
// Tahoma, loaded as the quizzes load their fonts: the least any window with text pays
// (fontconfig's set-up and Qt's font database); "same-size" has one label in each pixel size
// and weight SIZES names ("11,16,19,19b": "b" for bold), the list a quiz's first frame reports:
// the least a window pays that shows text in the sizes that quiz's first frame shows, since Qt
// sets up a font engine, and has fontconfig match a face, for each;
// "timers" is the bare window with two empty timers of the quiz's intervals; "label-timers" has
// the 1000 ms one rewrite the label's text, the least a countdown needs. Linked with the
// first-frame probe.
#include "ui/fonts/built_in_fonts.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

constexpr int WindowWidth = 894;
constexpr int WindowHeight = 676;
constexpr int CountdownIntervalMs = 1000;
constexpr int CheckIntervalMs = 500;
constexpr int StartSeconds = 600;
constexpr int SecondsPerMinute = 60;
constexpr int LabelFontPx = 19;

constexpr int SameSizeTop = 16;
constexpr int SameSizeLeft = 16;
constexpr int SameSizeGapPx = 8;

enum class Mode { Bare, OneLabel, Timers, LabelTimers, SameSize };

Mode ModeOf(int argc, char **argv)
{
    constexpr struct {
        const char *name;
        Mode mode;
    } Modes[] = {{"one-label", Mode::OneLabel},
                 {"timers", Mode::Timers},
                 {"label-timers", Mode::LabelTimers},
                 {"same-size", Mode::SameSize}};
    if (argc > 1) {
        for (const auto &mode : Modes) {
            if (std::strcmp(argv[1], mode.name) == 0) {
                return mode.mode;
            }
        }
    }
    return Mode::Bare;
}

// One label per entry of SIZES, top to bottom, each in its own font engine.
bool AddSameSizeLabels(QWidget &window, const char *sizes)
{
    int top = SameSizeTop;
    for (QString entry : QString::fromLatin1(sizes).split(QLatin1Char(','))) {
        const bool bold = entry.endsWith(QLatin1Char('b'));
        if (bold) {
            entry.chop(1);
        }
        bool isNumber = false;
        const int pixelSize = entry.toInt(&isNumber);
        if (!isNumber || pixelSize <= 0) {
            return false;
        }
        QFont font(QString::fromLatin1(corvane::ui::TahomaFamily));
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        auto *label = new QLabel(QStringLiteral("10:00"), &window);
        label->setFont(font);
        label->move(SameSizeLeft, top);
        label->adjustSize();
        top += label->height() + SameSizeGapPx;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const Mode mode = ModeOf(argc, argv);
    if (mode == Mode::SameSize && argc < 3) {
        std::fprintf(stderr, "usage: bench_baseline same-size SIZES (as \"11,16,19b\")\n");
        return 2;
    }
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
    if (mode == Mode::SameSize) {
        corvane::ui::LoadBuiltInFonts();
        if (!AddSameSizeLabels(window, argv[2])) {
            std::fprintf(stderr, "bench_baseline: not a list of pixel sizes: %s\n", argv[2]);
            return 2;
        }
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
