#include "Game/Utils/Serializer.h"

#include <nlohmann/json.hpp>

namespace dizerod {

std::string JsonTextSerializer::Serialize(const Json& value) const {
  if (value.is_null()) return "";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

Json JsonTextSerializer::Deserialize(const std::string& text) const {
  return Json::parse(text);
}

}  // namespace dizerod
