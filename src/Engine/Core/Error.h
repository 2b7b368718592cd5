#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace dizerod {

// A mistake in the program or its data, with a message that names the bad value.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace dizerod
