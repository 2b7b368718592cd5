#pragma once

#include <nlohmann/json.hpp>
#include <utility>

#include "Engine/Core/Error.h"
#include "Game/Utils/Serializer.h"

// Strict readers for saved entries: whatever does not fit makes the entry count as damaged.
namespace dizerod::SavedJson {

inline const Json& List(const Json& json) {
  if (!json.is_array()) throw Error("{} is not a list", json.dump());
  return json;
}

// An absent member is 0.
template <class Integer>
Integer Number(const Json& object, const char* name) {
  const Json number = object.value(name, Json(0));
  const bool fits = number.is_number_unsigned()
                        ? std::in_range<Integer>(number.get<std::uint64_t>())
                        : number.is_number_integer() && std::in_range<Integer>(number.get<std::int64_t>());
  if (!fits) throw Error("{} cannot be {}", name, number.dump());
  return number.get<Integer>();
}

}  // namespace dizerod::SavedJson
