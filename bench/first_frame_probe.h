#pragma once

class QWidget;

namespace corvane::bench {

// What a measuring program does once its window has shown its first frame.
struct ProbeOptions {
    int idleSeconds = 0; // 0: end at the first frame; otherwise stay idle this long, then end
};

// Reads "--idle SECONDS" from the command line of a measuring program.
ProbeOptions ParseProbeOptions(int argc, char **argv);

// Watches the window for its first paint. Right after that frame has been flushed it prints
// "first_frame_us=<n>", the time since bench_launch started the process, and either ends the
// process at once (no teardown is measured) or, for an idle run, prints "idle_cpu_us=<n>", the
// CPU time the process used while idle, and then ends.
void WatchFirstFrame(QWidget &window, const ProbeOptions &options);

} // namespace corvane::bench
