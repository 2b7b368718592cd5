/*
 * Converts JSON values to typed fields and stops at the first mistake, naming record and field.
 * Every read goes through Take, which notes the field as asked for; RejectUnread then compares
 * these notes with the object and must come last. Lists and nested records extend the field name,
 * so a deep mistake can still be located.
 */
#include "Game/ConfigInfos/RecordReader.h"

#include <fmt/format.h>

#include "Game/ConfigInfos/ItemInfos.h"

namespace dizerod {

// Keeps pointers to the object and the known records, so both must outlive the reader.
RecordReader::RecordReader(const Json& object, std::string record, const Known& known, std::string path)
    : object(&object), record(std::move(record)), known(&known), path(std::move(path)) {}

const RecordReader::Json* RecordReader::Take(const char* field) {
  // Noted even when the field is absent.
  taken.insert(field);
  const auto found = object->find(field);
  return found == object->end() ? nullptr : &*found;
}

void RecordReader::Fail(const std::string& field, const std::string& problem) const {
  // The path holds the enclosing fields with a dot after each: a mistake in helpSadBeeMessage
  // inside sadBees is reported as 'sadBees.helpSadBeeMessage'.
  throw Error("{}, field '{}{}': {}", record, path, field, problem);
}

void RecordReader::AtMost(const char* field, size_t count, size_t limit, const char* what) const {
  if (count > limit) Fail(field, fmt::format("there is room for {} {}, not {}", limit, what, count));
}

void RecordReader::RejectUnread() const {
  for (const auto& item : object->items()) {
    if (!taken.contains(item.key())) Fail(item.key(), "is unknown");
  }
}

void RecordReader::OneOf(const char* field, std::string& value, std::span<const char* const> allowed,
                         bool isRequired) {
  // An absent optional field keeps its default, which is not compared with the allowed values.
  if (!isRequired && !object->contains(field)) return;
  Required(field, value);
  if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
    Fail(field, fmt::format("must be one of {}", fmt::join(allowed, ", ")));
  }
}

void RecordReader::MaterialKey(const char* field, std::string& key, bool isRequired) {
  OneOf(field, key, Materials::Key::All, isRequired);
  // Reads the field a second time as a reference, only to fail if no material record has that key.
  // The pointer is dropped. Materials must be loaded before this is used.
  const MaterialInfo* material = nullptr;
  (*this)(field, material);
}

void RecordReader::Convert(const Json& json, const std::string& field, bool& value) const {
  if (!json.is_boolean()) Fail(field, "must be true or false");
  value = json.get<bool>();
}

void RecordReader::Convert(const Json& json, const std::string& field, int& value) const {
  // The second test catches numbers too large for an int: 3000000000 would not come back as the
  // same value. A number written as 2.0 fails the first test.
  if (!json.is_number_integer() || json.get<double>() != json.get<int>())
    Fail(field, "must be a whole number");
  value = json.get<int>();
}

void RecordReader::Convert(const Json& json, const std::string& field, std::int64_t& value) const {
  if (!json.is_number_integer()) Fail(field, "must be a whole number");
  value = json.get<std::int64_t>();
}

void RecordReader::Convert(const Json& json, const std::string& field, float& value) const {
  if (!json.is_number()) Fail(field, "must be a number");
  value = json.get<float>();
}

void RecordReader::Convert(const Json& json, const std::string& field, std::string& value) const {
  if (!json.is_string()) Fail(field, "must be a text");
  value = json.get<std::string>();
}

void RecordReader::Convert(const Json& json, const std::string& field, Color& value) const {
  std::string text;
  Convert(json, field, text);
  // Exactly a # and six hexadecimal digits. With that settled, stoul below cannot fail and its
  // result fits in 32 bits.
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    Fail(field, "must be a colour such as #FFC53D");
  }
  value = Color::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

void RecordReader::Convert(const Json& json, const std::string& field, Sprite& value) const {
  std::string name;
  Convert(json, field, name);
  if (!Sprite::Exists(name)) Fail(field, fmt::format("there is no sprite '{}'", name));
  value = name;
}

void RecordReader::Convert(const Json& json, const std::string& field, Curve& value) const {
  std::vector<std::vector<float>> pairs;
  // Goes through the list conversion, so a wrong element is named by its position, such as [1][0]
  // after the field.
  Convert(json, field, pairs);
  std::vector<Curve::Key> keys;
  for (const std::vector<float>& pair : pairs) {
    // The size is tested first because the time is read right after. Equal times are allowed: 0,
    // 0.5, 0.5 passes, while 0.5, 0.2 fails.
    if (pair.size() != 2 || (!keys.empty() && pair[0] < keys.back().time))
      Fail(field, "must be [time, value] pairs in order of time");
    keys.push_back({pair[0], pair[1]});
  }
  if (keys.empty()) Fail(field, "needs at least one key");
  value = Curve(std::move(keys));
}

}  // namespace dizerod
