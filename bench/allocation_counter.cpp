#include "bench/allocation_counter.h"

#include <atomic>
#include <cstddef>

// Qt allocates its strings with malloc and the C++ runtime's operator new ends in malloc, so
// counting at malloc sees both. The definitions below take the place of the C library's for
// this executable only; glibc exports the real ones under these names.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
}

namespace {
std::atomic<unsigned long long> g_allocations{0};
}

extern "C" {

void *malloc(std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

} // extern "C"

namespace corvane::bench {

unsigned long long AllocationCount()
{
    return g_allocations.load(std::memory_order_relaxed);
}

} // namespace corvane::bench
