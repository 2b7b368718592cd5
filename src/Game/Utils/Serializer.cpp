#include "Game/Utils/Serializer.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Error.h"

namespace dizerod {
namespace {

// Far deeper than anything that the game writes. Copying or printing a value goes down one call for
// each level, so a much deeper one would exhaust the stack.
constexpr int kMaxDepth = 100;

}  // namespace

std::string JsonTextSerializer::Serialize(const Json& value) const {
  if (value.is_null()) return "";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

Json JsonTextSerializer::Deserialize(const std::string& text) const {
  return Json::parse(text, [](int depth, Json::parse_event_t /*event*/, const Json& /*parsed*/) {
    if (depth > kMaxDepth) throw Error("it is nested more than {} deep", kMaxDepth);
    return true;
  });
}

}  // namespace dizerod
