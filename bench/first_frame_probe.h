#pragma once

// The first-frame probe is linked into a measuring program as an object file and hooks itself
// into the application while QApplication is constructed, so the program's own main block runs
// unchanged: bench_corvane1 and bench_corvane2 are the shipped programs' main.cpp plus this.
//
// At the first paint of a top-level window it waits for that frame to be flushed, prints
// "first_frame_us=<n>" (the time since bench_launch started the process) and ends the process
// at once (no teardown is measured). The environment chooses a longer run instead:
//
//   CORVANE_BENCH_IDLE=<s>       stay idle for s seconds after the first frame (after a settling
//                                second), then print "idle_cpu_us=<n> wakeups=<n>": CPU time and
//                                voluntary context switches of all threads (ended ones too)
//                                over those seconds,
//                                less the probe's own wake-up that ends them.
//   CORVANE_BENCH_TIMED_OUT=1    before the idle period, run the window's countdown handler
//                                ("Timer1Timer") until its timer "Timer1" stops: the quiz's
//                                time is over, as after a real run.
//   CORVANE_BENCH_FONTS=1        also print "first_frame_fonts=<list>": each pixel size and
//                                weight the frame draws text in, smallest first, comma-separated,
//                                "b" after a bold one ("11,16,19,19b"). The same-size yardstick
//                                is built from this list.

namespace corvane::bench {

inline constexpr const char *IdleVariable = "CORVANE_BENCH_IDLE";
inline constexpr const char *TimedOutVariable = "CORVANE_BENCH_TIMED_OUT";
inline constexpr const char *FontsVariable = "CORVANE_BENCH_FONTS";

} // namespace corvane::bench
