#pragma once

#include <span>
#include <string>
#include <vector>

namespace dizerod::ConstantsHelper {

// The values of a table of keys, in the order of their declaration. Each table lists them as `All`.
inline std::vector<std::string> Load(std::span<const char* const> table) {
  return {table.begin(), table.end()};
}

}  // namespace dizerod::ConstantsHelper
