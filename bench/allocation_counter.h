#pragma once

namespace corvane::bench {

// Heap allocations (malloc, calloc, realloc, operator new) made by the process so far. Counted
// by the benchmark executable's own malloc, which forwards to the C library's.
unsigned long long AllocationCount();

} // namespace corvane::bench
