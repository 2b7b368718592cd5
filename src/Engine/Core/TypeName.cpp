/*
 * Turns the compiler's mangled type names into readable ones, falling back to the raw name when
 * demangling fails.
 */
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dizerod {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first '<' skips colons in template arguments: `a::B<c::D>` gives
  // `B<c::D>`.
  const size_t lastColon = name.rfind(':', name.find('<'));
  return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace dizerod
