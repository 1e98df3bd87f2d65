#pragma once

#include <ctime>

namespace corvane::bench {

// bench_launch passes the moment it starts a measured program in this variable.
inline constexpr const char *LaunchTimeVariable = "CORVANE_BENCH_LAUNCH_NS";

inline long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The launch moment, or 0 when the program was not started by bench_launch.
long long LaunchTimeNs();

} // namespace corvane::bench
