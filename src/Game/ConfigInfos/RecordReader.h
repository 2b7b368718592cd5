#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Color.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Catalog.h"
#include "Engine/Scene/Scene.h"
#include "KivConfig/ConfigInfoList.h"

namespace dizerod {

// Reads one JSON object of the configuration. A field that is absent keeps its default; every mistake,
// a field that nobody asks for included, fails with a message that says where it is.
class RecordReader {
 public:
  using Json = nlohmann::ordered_json;
  // The records read so far, which references may name.
  using Known = std::vector<std::shared_ptr<const BaseConfigInfo>>;

  RecordReader(const Json& object, std::string record, const Known& known, std::string path = "");

  // A number must not be negative, unless it is read with `Signed`.
  template <class T>
  void operator()(const char* field, T& value) {
    Signed(field, value);
    if constexpr (std::is_signed_v<T>) {
      if (value < 0) Fail(field, "must not be negative");
    }
  }

  template <class T>
  void Signed(const char* field, T& value) {
    if (const Json* json = Take(field)) Convert(*json, field, value);
  }

  template <class T>
  void Positive(const char* field, T& value) {
    Signed(field, value);
    if (value <= 0) Fail(field, "must be above 0");
  }

  template <class T>
  void Required(const char* field, T& value) {
    if (!object->contains(field)) Fail(field, "is missing");
    (*this)(field, value);
  }

  void OneOf(const char* field, std::string& value, std::span<const char* const> allowed,
             bool isRequired = true);
  // One of Materials::Key, which also has its record.
  void MaterialKey(const char* field, std::string& key, bool isRequired = true);

  // Only building a template tells what it is.
  template <class T>
  void TemplateAddress(const char* field, std::string& address) {
    Required(field, address);
    if (!Catalog::Current().Has(address)) Fail(field, fmt::format("there is no template '{}'", address));
    Node& shelf = Scene::Current().Root().AddChild({.active = false});
    const bool isRightKind = Catalog::Current().Instantiate(address, shelf).Get<T>() != nullptr;
    shelf.Destroy();
    if (!isRightKind) Fail(field, fmt::format("template '{}' is no {}", address, TypeName(typeid(T))));
  }

  template <class Enum>
  void Named(const char* field, Enum& value, std::initializer_list<const char*> names) {
    std::string name = std::data(names)[static_cast<int>(value)];
    OneOf(field, name, {names.begin(), names.size()}, false);
    value = static_cast<Enum>(std::find(names.begin(), names.end(), name) - names.begin());
  }

  // For what a layout has only so much room for.
  void AtMost(const char* field, size_t count, size_t limit, const char* what) const;
  void RejectUnread() const;
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

 private:
  const Json* Take(const char* field);

  void Convert(const Json& json, const std::string& field, bool& value) const;
  void Convert(const Json& json, const std::string& field, int& value) const;
  void Convert(const Json& json, const std::string& field, std::int64_t& value) const;
  void Convert(const Json& json, const std::string& field, float& value) const;
  void Convert(const Json& json, const std::string& field, std::string& value) const;
  void Convert(const Json& json, const std::string& field, Color& value) const;
  void Convert(const Json& json, const std::string& field, Sprite& value) const;
  void Convert(const Json& json, const std::string& field, Curve& value) const;

  template <class T>
  void Convert(const Json& json, const std::string& field, const T*& reference) const {
    std::string key;
    Convert(json.is_number_integer() ? Json(json.dump()) : json, field, key);
    for (const auto& info : *known) {
      reference = info->key == key ? dynamic_cast<const T*>(info.get()) : nullptr;
      if (reference) return;
    }
    Fail(field, fmt::format("refers to '{}', which is no {}", key, TypeName(typeid(T))));
  }

  template <class T>
  void Convert(const Json& json, const std::string& field, std::vector<T>& values) const {
    if (!json.is_array()) Fail(field, "must be a list");
    values.resize(json.size());
    for (size_t i = 0; i < values.size(); ++i) Convert(json[i], fmt::format("{}[{}]", field, i), values[i]);
  }

  // A nested record, which has a `Read` of its own.
  template <class T>
  void Convert(const Json& json, const std::string& field, T& value) const {
    if (!json.is_object()) Fail(field, "must be an object");
    RecordReader nested(json, record, *known, path + field + ".");
    Read(nested, value);
    nested.RejectUnread();
  }

  const Json* object;
  std::string record;
  const Known* known;
  std::string path;
  std::set<std::string> taken;
};

}  // namespace dizerod
