#include "bench/first_frame_probe.h"

#include "bench/launch_clock.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace corvane::bench {
namespace {

constexpr long long MicrosPerSecond = 1'000'000;
constexpr int MillisPerSecond = 1000;

long long CpuMicros()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval &t) {
        return static_cast<long long>(t.tv_sec) * MicrosPerSecond + t.tv_usec;
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

[[noreturn]] void EndNow()
{
    std::fflush(stdout);
    // Skipping the teardown keeps it out of every figure, for the quizzes and the baseline alike.
    _exit(0);
}

class FirstFrameWatcher : public QObject
{
public:
    FirstFrameWatcher(QWidget &window, const ProbeOptions &options)
        : QObject(&window)
        , m_options(options)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint) {
            m_seen = true;
            watched->removeEventFilter(this);
            // Queued: the paint event is delivered while the frame is being composed; the
            // queued call runs once the frame has been flushed to the platform.
            QMetaObject::invokeMethod(
                this, [this] { firstFrameShown(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void firstFrameShown()
    {
        const long long started = LaunchTimeNs();
        if (started > 0) {
            std::printf("first_frame_us=%lld\n", (MonotonicNs() - started) / 1000);
        }
        if (m_options.idleSeconds <= 0) {
            EndNow();
        }
        const long long cpuAtFirstFrame = CpuMicros();
        QTimer::singleShot(m_options.idleSeconds * MillisPerSecond, Qt::PreciseTimer, this,
                           [cpuAtFirstFrame] {
                               std::printf("idle_cpu_us=%lld\n", CpuMicros() - cpuAtFirstFrame);
                               EndNow();
                           });
    }

    ProbeOptions m_options;
    bool m_seen = false;
};

} // namespace

ProbeOptions ParseProbeOptions(int argc, char **argv)
{
    ProbeOptions options;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--idle") == 0) {
            options.idleSeconds = std::atoi(argv[i + 1]);
        }
    }
    return options;
}

void WatchFirstFrame(QWidget &window, const ProbeOptions &options)
{
    new FirstFrameWatcher(window, options);
}

} // namespace corvane::bench
