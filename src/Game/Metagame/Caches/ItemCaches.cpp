#include "Game/Metagame/Caches/ItemCaches.h"

#include <set>

#include "Game/App/Provider.h"
#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/Metagame/Caches/SavedJson.h"
#include "Game/Utils/Saturate.h"

namespace dizerod {

const Equipment* EquipmentsCache::TryGetEquipment(const std::string& key) const {
  for (const Equipment& equipment : equipmentList) {
    if (equipment.key == key) return &equipment;
  }
  return nullptr;
}

const Equipment& EquipmentsCache::GetEquipment(const std::string& key) const {
  if (const Equipment* equipment = TryGetEquipment(key)) return *equipment;
  throw Error("There is no equipment with key {}", key);
}

bool EquipmentsCache::HasEquipmentType(const std::string& equipmentType) const {
  return std::any_of(equipmentList.begin(), equipmentList.end(), [&](const Equipment& equipment) {
    return equipment.GetInfo().EquipmentType() == equipmentType;
  });
}

std::vector<RewardData> EquipmentsCache::EarnEquipments(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> earned;
  for (const RewardData& reward : rewards) {
    if (HasEquipment(reward.key)) continue;
    equipmentList.push_back({reward.key});
    earned.push_back(reward);
  }
  if (!earned.empty()) SaveAndNotify();
  return earned;
}

void EquipmentsCache::SpendEquipments(const std::vector<Equipment>& equipments) {
  for (const Equipment& equipment : equipments) {
    equipmentList.erase(equipmentList.begin() + (&GetEquipment(equipment.key) - equipmentList.data()));
  }
  SaveAndNotify();
}

Json EquipmentsCache::ToJson() const {
  Json list = Json::array();
  for (const Equipment& equipment : equipmentList) list.push_back({{"key", equipment.key}});
  return unknownEntries.WriteBack(std::move(list));
}

void EquipmentsCache::FromJson(const Json& json) {
  std::set<std::string> keys;
  const Json& list = SavedJson::List(json);
  for (size_t position = 0; position < list.size(); ++position) {
    const Json& entry = list[position];
    const auto key = entry.at("key").get<std::string>();
    if (!keys.insert(key).second) throw Error("'{}' is listed twice", key);
    if (Provider::Instance().Repository().equipment.TryGet(key)) {
      equipmentList.push_back({key});
    } else {
      unknownEntries.Keep(position, entry);
    }
  }
}

std::shared_ptr<Material> MaterialsCache::TryGetMaterial(const std::string& key) const {
  for (const auto& material : materialList) {
    if (material->key == key) return material;
  }
  return nullptr;
}

std::shared_ptr<const Material> MaterialsCache::GetMaterial(const std::string& key) const {
  const auto stored = TryGetMaterial(key);
  return stored ? stored : std::make_shared<Material>(Material{key});
}

Material& MaterialsCache::FindOrCreate(const std::string& key) {
  const auto stored = TryGetMaterial(key);
  return stored ? *stored : *materialList.emplace_back(std::make_shared<Material>(Material{key}));
}

void MaterialsCache::EarnMaterials(const std::vector<RewardData>& rewards) {
  for (const RewardData& reward : rewards) {
    Material& material = FindOrCreate(reward.key);
    material.amount = SaturatingAdd(material.amount, reward.amount);
  }
  SaveAndNotify();
}

void MaterialsCache::SpendMaterials(const std::vector<Material>& materials) {
  for (const Material& spent : materials) {
    Material& material = FindOrCreate(spent.key);
    material.amount = SaturatingSubtract(material.amount, spent.amount);
  }
  SaveAndNotify();
}

Json MaterialsCache::ToJson() const {
  Json list = Json::array();
  for (const auto& material : materialList)
    list.push_back({{"key", material->key}, {"amount", material->amount}});
  return unknownEntries.WriteBack(std::move(list));
}

void MaterialsCache::FromJson(const Json& json) {
  std::set<std::string> keys;
  const Json& list = SavedJson::List(json);
  for (size_t position = 0; position < list.size(); ++position) {
    const Json& entry = list[position];
    const auto key = entry.at("key").get<std::string>();
    if (!keys.insert(key).second) throw Error("'{}' is listed twice", key);
    const auto amount = SavedJson::Number<std::int64_t>(entry, "amount");
    if (Provider::Instance().Repository().material.TryGet(key)) {
      FindOrCreate(key).amount = amount;
    } else {
      unknownEntries.Keep(position, entry);
    }
  }
}

bool RecipesCache::HasRecipe(const std::string& key) const {
  return std::find(unlockedRecipeKeys.begin(), unlockedRecipeKeys.end(), key) != unlockedRecipeKeys.end();
}

std::vector<RewardData> RecipesCache::UnlockRecipes(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> unlocked;
  for (const RewardData& reward : rewards) {
    if (HasRecipe(reward.key)) continue;
    unlockedRecipeKeys.push_back(reward.key);
    unlocked.push_back(reward);
  }
  if (!unlocked.empty()) SaveAndNotify();
  return unlocked;
}

Json RecipesCache::ToJson() const {
  return unlockedRecipeKeys;
}

void RecipesCache::FromJson(const Json& json) {
  json.get_to(unlockedRecipeKeys);
}

}  // namespace dizerod
