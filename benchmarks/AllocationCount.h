#pragma once

#include <cstdint>

namespace dizerod {

// The heap allocations of the whole program so far, those of its libraries included.
std::int64_t AllocationCount();

}  // namespace dizerod
