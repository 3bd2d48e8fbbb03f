#pragma once
// Counts the heap allocations made through operator new by the whole
// benchmark program (the count is global and shared by its threads), so a
// benchmark can report how many a piece of work made.
#include <cstdint>

namespace tunefall::bench {

std::uint64_t allocationsSoFar();

}  // namespace tunefall::bench
