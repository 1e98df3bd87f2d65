// Starts one measured program and reports what the kernel counted for it:
//   bench_launch PROGRAM [ARGS...]
// The program's own lines (first_frame_us=..., idle_cpu_us=...) come first, then
// "maxrss_kib=<peak resident set> cpu_us=<user + system time> status=<exit status>".
#include "bench/launch_clock.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

long long Micros(const timeval &t)
{
    return static_cast<long long>(t.tv_sec) * 1'000'000LL + t.tv_usec;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_launch PROGRAM [ARGS...]\n");
        return 2;
    }
    std::fflush(stdout);
    const std::string launched = std::to_string(corvane::bench::MonotonicNs());
    setenv(corvane::bench::LaunchTimeVariable, launched.c_str(), 1);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 1;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("maxrss_kib=%ld cpu_us=%lld status=%d\n", usage.ru_maxrss,
                Micros(usage.ru_utime) + Micros(usage.ru_stime), code);
    return code;
}
