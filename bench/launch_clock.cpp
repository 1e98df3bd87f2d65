/*
 * Turns the launch time from the environment into nanoseconds, 0 without one.
 */
#include "bench/launch_clock.h"

#include <cstdlib>

namespace corvane::bench {

long long LaunchTimeNs()
{
    const char *value = std::getenv(LaunchTimeVariable);
    return value != nullptr ? std::atoll(value) : 0;
}

} // namespace corvane::bench
