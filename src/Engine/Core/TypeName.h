#pragma once

#include <string>
#include <typeinfo>

namespace dizerod {

// "dizerod::TipScreen"
std::string FullTypeName(const std::type_info& type);

// "TipScreen"
std::string TypeName(const std::type_info& type);

}  // namespace dizerod
