#pragma once

// The browser's toolchain has coroutines only under their older name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace dizerod {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace dizerod {
namespace coro = std::experimental;
}
#endif
