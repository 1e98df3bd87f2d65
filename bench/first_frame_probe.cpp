#include "bench/first_frame_probe.h"

#include "bench/launch_clock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <unistd.h>
#include <utility>

namespace corvane::bench {
namespace {

constexpr long long MicrosPerSecond = 1'000'000;
constexpr int MillisPerSecond = 1000;
constexpr int SettleMs = 1000; // lets a deferred build and the first timer rounds pass

long long CpuMicros()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval &t) {
        return static_cast<long long>(t.tv_sec) * MicrosPerSecond + t.tv_usec;
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// Every sleep that ends in a wake-up is one voluntary context switch of the sleeping thread;
// the kernel sums them over all threads, those that have ended included.
long long VoluntarySwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

[[noreturn]] void EndNow()
{
    std::fflush(stdout);
    // Skipping the teardown keeps it out of every figure, for the quizzes and the yardsticks.
    _exit(0);
}

int EnvironmentNumber(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : 0;
}

// Runs the countdown handler until the countdown timer stays off: the time-out.
void RunOutTheClock(QWidget &window)
{
    auto *countdown = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    if (countdown == nullptr) {
        return;
    }
    constexpr int MostTicks = 24 * 60 * 60;
    for (int tick = 0; tick < MostTicks && countdown->isActive(); ++tick) {
        QMetaObject::invokeMethod(&window, "Timer1Timer", Qt::DirectConnection);
    }
}

// Only widgets that draw text of their own count: pages, frames and pictures inherit the
// window's font but draw none of it, and a hidden widget is not in the frame.
bool DrawsText(const QWidget &widget)
{
    if (!widget.isVisible()) {
        return false;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        return !label->text().isEmpty();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        return !button->text().isEmpty();
    }
    // An empty line edit still lays out a line in its font for the cursor.
    return qobject_cast<const QLineEdit *>(&widget) != nullptr
           || qobject_cast<const QTabBar *>(&widget) != nullptr;
}

// "11,16,19,19b": the pixel sizes and weights of the fonts the frame draws text in, as the
// font database resolved them.
QByteArray FontsShown(const QWidget &window)
{
    std::set<std::pair<int, bool>> fonts;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (DrawsText(*widget)) {
            const QFontInfo info(widget->font());
            fonts.emplace(info.pixelSize(), info.bold());
        }
    }
    QStringList list;
    for (const auto &[pixelSize, bold] : fonts) {
        list.append(QString::number(pixelSize) + (bold ? QStringLiteral("b") : QString()));
    }
    return list.join(QLatin1Char(',')).toLatin1();
}

class FirstFrameWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            auto *window = static_cast<QWidget *>(watched);
            // Queued: the paint event is delivered while the frame is being composed; the
            // queued call runs once the frame has been flushed to the platform.
            QMetaObject::invokeMethod(
                this, [this, window] { firstFrameShown(*window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void firstFrameShown(QWidget &window)
    {
        const long long started = LaunchTimeNs();
        if (started > 0) {
            std::printf("first_frame_us=%lld\n", (MonotonicNs() - started) / 1000);
        }
        if (EnvironmentNumber(FontsVariable) != 0) {
            std::printf("first_frame_fonts=%s\n", FontsShown(window).constData());
        }
        const int idleSeconds = EnvironmentNumber(IdleVariable);
        if (idleSeconds <= 0) {
            EndNow();
        }
        if (EnvironmentNumber(TimedOutVariable) != 0) {
            RunOutTheClock(window);
        }
        QTimer::singleShot(SettleMs, Qt::PreciseTimer, this, [idleSeconds] {
            const long long cpu = CpuMicros();
            const long long switches = VoluntarySwitches();
            QTimer::singleShot(idleSeconds * MillisPerSecond, Qt::PreciseTimer, qApp,
                               [cpu, switches] {
                                   // Less the one wake-up that ends the period.
                                   std::printf("idle_cpu_us=%lld wakeups=%lld\n", CpuMicros() - cpu,
                                               VoluntarySwitches() - switches - 1);
                                   EndNow();
                               });
        });
    }
};

void InstallProbe()
{
    qApp->installEventFilter(new FirstFrameWatcher(qApp));
}

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

} // namespace
} // namespace corvane::bench
