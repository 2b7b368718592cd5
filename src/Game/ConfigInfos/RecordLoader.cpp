/*
 * Turns the text of a file into typed records. Load splits each entry into its variants, lets the
 * given function build a record from each, and adds it to the shared list that later references
 * search. Files must therefore be loaded after the ones they refer to.
 */
#include "Game/ConfigInfos/RecordLoader.h"

namespace dizerod {
namespace {

using Json = RecordReader::Json;

Json Parse(const std::string& file, const std::string& text) {
  try {
    Json entries = Json::parse(text);
    if (!entries.is_array()) throw Error("{}: must be a list of records", file);
    return entries;
  } catch (const Json::exception& error) {
    throw Error("{}: {}", file, error.what());
  }
}

// A stage is written once, with what each difficulty changes. Objects merge; lists replace.
std::vector<std::pair<std::string, Json>> Variants(const std::string& name, Json shared) {
  const Json difficulties = shared.value("difficulties", Json());
  // An empty or malformed "difficulties" stays in the record, so it is rejected as unknown unless
  // the make function reads it.
  if (!difficulties.is_object() || difficulties.empty()) return {{name, shared}};
  shared.erase("difficulties");
  std::vector<std::pair<std::string, Json>> variants;
  for (const auto& difficulty : difficulties.items()) {
    const std::string variantName = fmt::format("{} ({})", name, difficulty.key());
    if (!difficulty.value().is_object()) throw Error("{}: must be an object", variantName);
    Json& variant = variants.emplace_back(variantName, shared).second;
    // A patch that gives only a new enemy list replaces that list whole and keeps the shared
    // timer. A null in the patch removes the shared field.
    variant.merge_patch(difficulty.value());
    // Set after the merge, so the name of the block wins over a "difficulty" written inside it.
    variant["difficulty"] = difficulty.key();
  }
  return variants;
}

}  // namespace

ConfigInfoList RecordLoader::Load(const std::string& file, InfoPointer (*make)(RecordReader&)) {
  ConfigInfoList list;
  std::set<std::string> keys;
  const Json entries = Parse(file, readFile(file));
  for (size_t i = 0; i < entries.size(); ++i) {
    const Json& entry = entries[i];
    // The name is made before the type is tested, so that even an entry that is no object can be
    // reported by its position, counted from 1.
    const std::string name = fmt::format("{}, record {}", file,
                                         entry.contains("key") ? entry["key"].dump() : std::to_string(i + 1));
    if (!entry.is_object()) throw Error("{}: must be an object", name);
    for (const auto& [variantName, record] : Variants(name, entry)) {
      RecordReader read(record, variantName, known);
      const InfoPointer info = make(read);
      // Must follow make, which is what marks the fields as read.
      read.RejectUnread();
      // The set is new for each call, so keys are unique within a file but may return in another.
      if (!keys.insert(info->key).second) read.Fail("key", fmt::format("'{}' is used twice", info->key));
      list.configInfos.push_back(info);
      // Added only once complete, so a record cannot refer to itself.
      known.push_back(info);
      names[info.get()] = variantName;
    }
  }
  return list;
}

void RecordLoader::Fail(const BaseConfigInfo& info, const std::string& field,
                        const std::string& problem) const {
  RecordReader(Json::object(), names.at(&info), known).Fail(field, problem);
}

}  // namespace dizerod
