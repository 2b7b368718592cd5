#include "AllocationCount.h"

#include <cstddef>

namespace {
std::int64_t count = 0;
}

// Box2D calls malloc itself, so replacing operator new would not see everything.
extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
  ++count;
  return __libc_malloc(size);
}

std::int64_t dizerod::AllocationCount() {
  return count;
}
