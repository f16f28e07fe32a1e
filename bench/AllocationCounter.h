#pragma once
// Counts heap allocations of the whole process (operator new is replaced in
// AllocationCounter.cpp), so benchmarks can report allocations per frame.

#include <cstddef>

namespace quobble::bench {

std::size_t AllocationCount();

}  // namespace quobble::bench
