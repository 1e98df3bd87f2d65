/* Included first in every translation unit of the portable programs and their Qt
 * (platform/portable/toolchain.cmake), so that the programs ask no more of the C library than
 * glibc 2.28 (Astra Linux 1.7, RED OS 7.3) has, although they are linked against Debian 11's
 * glibc 2.31. */
#pragma once

#if defined(__linux__) && defined(__x86_64__)
/* glibc 2.29 gave exp, exp2, log, log2 and pow new versions, the same functions without the
 * old error handling through matherr; a program linked against a newer glibc asks for those.
 * Their first versions give the same results, since nothing here installs a matherr handler. */
__asm__(".symver exp,exp@GLIBC_2.2.5");
__asm__(".symver exp2,exp2@GLIBC_2.2.5");
__asm__(".symver log,log@GLIBC_2.2.5");
__asm__(".symver log2,log2@GLIBC_2.2.5");
__asm__(".symver pow,pow@GLIBC_2.2.5");
#endif

#ifdef __cplusplus
/* libstdc++ as the Debian 11 compiler configured it, less the clocked waits of glibc 2.30
 * (pthread_cond_clockwait and the clocked locks): without them libstdc++ waits against the
 * system clock and checks the steady clock on waking, as it does on any glibc before 2.30.
 * Qt's own waits (its thread pool, QReadWriteLock) go through std::condition_variable, and
 * alone would make the programs need glibc 2.30. In C++ the compiler already defines
 * _GNU_SOURCE, so reading the configuration this early changes no feature of the C library. */
#include <bits/c++config.h>
#undef _GLIBCXX_USE_PTHREAD_COND_CLOCKWAIT
#undef _GLIBCXX_USE_PTHREAD_MUTEX_CLOCKLOCK
#undef _GLIBCXX_USE_PTHREAD_RWLOCK_CLOCKLOCK
#endif
