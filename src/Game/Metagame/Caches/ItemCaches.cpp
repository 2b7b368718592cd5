/*
 * Changes the player's equipment, materials and recipes and converts them to and from their saved
 * lists. A change is made in memory first and then passed to SaveAndNotify once, however many
 * items it covers. Loading splits a saved list in two: entries in play, and entries set aside with
 * their positions. Saving joins the two again, so progress with items unknown to this
 * configuration isn't lost. Each FromJson only adds, and relies on Create having emptied the
 * cache.
 */
#include "Game/Metagame/Caches/ItemCaches.h"

#include <set>

#include "Game/App/Provider.h"
#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/Metagame/Caches/SavedJson.h"
#include "Game/Utils/Saturate.h"

namespace dizerod {

namespace {

// Whether a saved list may name an item twice.
enum class Repeats { Fail, AreKept };

// Throws when the member is absent or isn't a string, which is how a misshapen entry fails the
// load.
std::string KeyMember(const Json& entry) {
  return entry.at("key").get<std::string>();
}

std::string KeyText(const Json& entry) {
  return entry.get<std::string>();
}

// The one reader of the saved item lists, in their saved order. `add` takes an entry into play and says
// whether it could: one that names an item which the configuration lacks stays aside, and so does a
// repeat where repeats are kept, each to be written back where it stood. An entry of the wrong shape, or
// a repeat where repeats fail, makes the whole list count as damaged.
template <class KeyOf, class Add>
void ReadItemList(const Json& json, Repeats repeats, KeptEntries& kept, KeyOf keyOf, Add add) {
  // Holds the unknown keys as well, so under Repeats::Fail an unknown item that is listed twice
  // fails too.
  std::set<std::string> keys;
  const Json& list = SavedJson::List(json);
  for (size_t position = 0; position < list.size(); ++position) {
    const Json& entry = list[position];
    const std::string key = keyOf(entry);
    const bool isRepeat = !keys.insert(key).second;
    if (isRepeat && repeats == Repeats::Fail) throw Error("'{}' is listed twice", key);
    // `add` isn't called for a repeat. With repeats kept and "x" unknown, the list a, x, a puts
    // the first "a" into play and keeps "x" at position 1 and the second "a" at position 2.
    if (isRepeat || !add(key, entry)) kept.Keep(position, entry);
  }
}

}  // namespace

// The pointer leads into the vector, so it is good only until equipment is earned, spent or
// loaded.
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

// Each new piece joins the list at once, so a key that appears twice in `rewards` is earned and
// returned once. If nothing is new, nothing is saved or announced.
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
    // GetEquipment returns a reference into the vector, so its distance from the start is the
    // index to erase: 2 for the third piece. It is looked up afresh each time because erasing
    // shifts the rest. A key that isn't owned throws.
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
  const auto& equipment = Provider::Instance().Repository().equipment;
  ReadItemList(json, Repeats::Fail, unknownEntries, KeyMember, [&](const std::string& key, const Json&) {
    if (!equipment.TryGet(key)) return false;
    equipmentList.push_back({key});
    return true;
  });
}

std::shared_ptr<Material> MaterialsCache::TryGetMaterial(const std::string& key) const {
  for (const auto& material : materialList) {
    if (material->key == key) return material;
  }
  return nullptr;
}

// Asking for an unknown material doesn't add it to the list or the save, unlike FindOrCreate.
std::shared_ptr<const Material> MaterialsCache::GetMaterial(const std::string& key) const {
  const auto stored = TryGetMaterial(key);
  return stored ? stored : std::make_shared<Material>(Material{key});
}

// The list holds pointers, so the returned reference stays good when the list grows.
Material& MaterialsCache::FindOrCreate(const std::string& key) {
  const auto stored = TryGetMaterial(key);
  return stored ? *stored : *materialList.emplace_back(std::make_shared<Material>(Material{key}));
}

void MaterialsCache::EarnMaterials(const std::vector<RewardData>& rewards) {
  for (const RewardData& reward : rewards) {
    Material& material = FindOrCreate(reward.key);
    // Amounts for the same key add up, 3 and then 4 making 7, and stop at the limit of the type
    // instead of overflowing.
    material.amount = SaturatingAdd(material.amount, reward.amount);
  }
  SaveAndNotify();
}

void MaterialsCache::SpendMaterials(const std::vector<Material>& materials) {
  for (const Material& spent : materials) {
    Material& material = FindOrCreate(spent.key);
    // May go below zero: spending 5 of 2 leaves -3.
    material.amount = SaturatingSubtract(material.amount, spent.amount);
  }
  SaveAndNotify();
}

// Every stored material is written, even with an amount of zero or less.
Json MaterialsCache::ToJson() const {
  Json list = Json::array();
  for (const auto& material : materialList)
    list.push_back({{"key", material->key}, {"amount", material->amount}});
  return unknownEntries.WriteBack(std::move(list));
}

void MaterialsCache::FromJson(const Json& json) {
  const auto& material = Provider::Instance().Repository().material;
  ReadItemList(json, Repeats::Fail, unknownEntries, KeyMember,
               [&](const std::string& key, const Json& entry) {
                 // Read before the key is checked, so that a bad amount fails the load even for a
                 // material that would only be set aside.
                 const auto amount = SavedJson::Number<std::int64_t>(entry, "amount");
                 if (!material.TryGet(key)) return false;
                 FindOrCreate(key).amount = amount;
                 return true;
               });
}

bool RecipesCache::HasRecipe(const std::string& key) const {
  return std::find(unlockedRecipeKeys.begin(), unlockedRecipeKeys.end(), key) != unlockedRecipeKeys.end();
}

// As with equipment, a key is added as soon as it is met, so a repeat in `rewards` counts once.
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

// Recipes are saved as plain strings, not as objects with a "key" member, which is why they are
// read with KeyText.
Json RecipesCache::ToJson() const {
  return keptEntries.WriteBack(unlockedRecipeKeys);
}

void RecipesCache::FromJson(const Json& json) {
  const auto& recipe = Provider::Instance().Repository().recipe;
  // A repeat goes to `keptEntries`, so a key is in `unlockedRecipeKeys` only once and still
  // returns to the save.
  ReadItemList(json, Repeats::AreKept, keptEntries, KeyText, [&](const std::string& key, const Json&) {
    if (!recipe.TryGet(key)) return false;
    unlockedRecipeKeys.push_back(key);
    return true;
  });
}

}  // namespace dizerod
