#include "Game/Utils/Persistence.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace dizerod {

IPersistence::Transaction IPersistence::CreateTransaction() {
  return Transaction([this, couldApplySave = std::exchange(canApplySave, false)] {
    canApplySave = couldApplySave;
    if (canApplySave) ApplySave();
  });
}

void KeyValuePersistence::Save(const std::string& id, const Json& value) {
  Preferences::Current().SetString(id, serializer->Serialize(value));
  if (canApplySave) ApplySave();
}

std::optional<std::string> KeyValuePersistence::TryLoadText(const std::string& id) const {
  std::string text = Preferences::Current().GetString(id);
  if (text.empty()) return std::nullopt;
  return text;
}

Json KeyValuePersistence::Load(const std::string& id) const {
  try {
    if (const auto text = TryLoadText(id)) return serializer->Deserialize(*text);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("KeyValuePersistence.Load :: {} deserialize error {}]", id, error.what()));
  }
  return nullptr;
}

void KeyValuePersistence::Remove(const std::string& id) {
  Preferences::Current().DeleteKey(id);
  if (canApplySave) ApplySave();
}

bool KeyValuePersistence::HasId(const std::string& id) const {
  return Preferences::Current().HasKey(id);
}

void KeyValuePersistence::ApplySave() {
  Preferences::Current().Flush();
}

}  // namespace dizerod
