/*
 * Holds named texts and integers in memory, reads them from a storage once at construction and
 * writes all of them back as one JSON object on Flush. Damage is handled at two levels: a text
 * that does not parse is set aside whole, while a single entry of the wrong kind is kept as text
 * under a new name. If reading or setting aside fails, the object still works in memory, but every
 * Flush is refused.
 */
#include "Engine/Storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"

namespace dizerod {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

std::string PreferenceStorage::FreeDamagedName(const std::string& name,
                                               const std::function<bool(const std::string&)>& isTaken) {
  std::string candidate = name + ".damaged";
  // When "a.damaged" is taken, "a.damaged.2" is tried next, then "a.damaged.3".
  for (int number = 2; isTaken(candidate); ++number) candidate = fmt::format("{}.damaged.{}", name, number);
  return candidate;
}

void UnavailableStorage::Write(const std::string& /*text*/) {
  throw Error("{}", reason);
}

std::string UnavailableStorage::SetAside() {
  throw Error("{}", reason);
}

Preferences::Preferences(std::shared_ptr<PreferenceStorage> storage) : storage(std::move(storage)) {
  try {
    Load();
    // Reached also when nothing was stored or a damaged text was moved away, since then there is
    // nothing left to lose.
    mayOverwrite = true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Can't read the preferences: {}", error.what()));
  }
}

void Preferences::Load() {
  const std::optional<std::string> text = storage->Read();
  if (!text) return;
  try {
    entries = Parse(*text);
  } catch (const std::exception& error) {
    // When SetAside throws, the error leaves Load for the constructor, and overwriting stays
    // forbidden.
    Log::Error(fmt::format("The preferences are damaged and were moved to {}: {}", storage->SetAside(),
                           error.what()));
  }
}

Preferences::Entries Preferences::Parse(const std::string& text) {
  // A value kept aside is printed again, which takes a frame of the stack for each level of it.
  const auto object = nlohmann::json::parse(
      text, [](int depth, nlohmann::json::parse_event_t /*event*/, nlohmann::json& /*value*/) {
        // Throwing ends the whole parse, so Load sets the entire text aside and not just the deep
        // entry.
        if (depth > kMaxDepth) throw Error("deeper than {} levels", kMaxDepth);
        return true;
      });
  if (!object.is_object()) throw Error("not a JSON object");
  Entries parsed;
  std::vector<std::string> damaged;
  for (const auto& [key, value] : object.items()) {
    // An integer must also fit an int: 3000000000 no longer equals itself after the conversion,
    // and goes to the damaged ones.
    if (value.is_string()) {
      parsed[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      parsed[key] = value.get<int>();
    } else {
      damaged.push_back(key);
    }
  }
  // Done after the sound entries are in, and checked against both maps, so that a new name
  // replaces neither a stored entry nor one just moved.
  for (const std::string& key : damaged) {
    const auto isTaken = [&](const std::string& name) {
      return object.contains(name) || parsed.contains(name);
    };
    const std::string refuge = PreferenceStorage::FreeDamagedName(key, isTaken);
    parsed[refuge] = object[key].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Error(fmt::format("The preference '{}' is neither a text nor an integer, and was moved to '{}'", key,
                           refuge));
  }
  return parsed;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  const auto entry = entries.find(key);
  const auto* value = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto entry = entries.find(key);
  const auto* value = entry == entries.end() ? nullptr : std::get_if<int>(&entry->second);
  return value ? *value : fallback;
}

void Preferences::Flush() {
  auto object = nlohmann::json::object();
  for (const auto& entry : entries) {
    std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  }
  try {
    if (!mayOverwrite) throw Error("the stored ones could not be read, and are left as they are");
    // Bytes that are not valid UTF-8 are replaced, where dump would by default throw and stop the
    // other entries from being saved too.
    storage->Write(object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    hasFailed = false;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Can't save the preferences: {}", error.what()));
    // Fail, fail, succeed, fail counts as 2.
    if (!std::exchange(hasFailed, true)) ++saveFailures;
  }
}

}  // namespace dizerod
