#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace dizerod {

// Members keep their order, which the saved entries depend on.
using Json = nlohmann::ordered_json;

class ISerializer {
 public:
  virtual ~ISerializer() = default;

  // Null gives the empty text, and a text comes back as it is, unquoted.
  virtual std::string Serialize(const Json& value) const = 0;
  // Fails for malformed text, and for text nested too deeply to be handled safely.
  virtual Json Deserialize(const std::string& text) const = 0;
};

// Compact JSON.
class JsonTextSerializer : public ISerializer {
 public:
  std::string Serialize(const Json& value) const override;
  Json Deserialize(const std::string& text) const override;
};

}  // namespace dizerod
