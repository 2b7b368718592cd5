/*
 * Declares three caches of what the player has: equipment that is owned or not, materials that are
 * counted, and recipes that are unlocked. Each pairs a list in play with entries kept aside from
 * the save, and both are emptied and written together. The calls for a single item wrap it in a
 * list and use the call for many, so the rules stand in one place.
 */
#pragma once

#include "Game/Metagame/Caches/BaseCache.h"
#include "Game/Metagame/Caches/KeptEntries.h"
#include "Game/Metagame/Datas/RewardData.h"
#include "Game/Metagame/Models/Models.h"

namespace dizerod {

// Holds a piece at most once per key: earning skips what is owned, and loading fails on a repeat.
class EquipmentsCache : public BaseCache {
 public:
  // The name under which the entry is saved. With another name, existing saves would no longer be
  // found.
  EquipmentsCache() : BaseCache("equipmentscache.player") {}

  // The kept entries go too, or those of the old game would be written into the new one.
  void Create() override {
    equipmentList.clear();
    unknownEntries.Clear();
  }

  // In order of acquisition.
  const std::vector<Equipment>& GetAll() const { return equipmentList; }
  // Null when the piece isn't owned, where GetEquipment throws.
  const Equipment* TryGetEquipment(const std::string& key) const;
  const Equipment& GetEquipment(const std::string& key) const;
  bool HasEquipment(const std::string& key) const { return TryGetEquipment(key) != nullptr; }
  bool HasAny() const { return !equipmentList.empty(); }
  bool HasEquipmentType(const std::string& equipmentType) const;

  // True only if the piece wasn't owned before.
  bool EarnEquipment(const std::string& key) { return !EarnEquipments({{.key = key}}).empty(); }
  // Gives the rewards that were not owned yet.
  std::vector<RewardData> EarnEquipments(const std::vector<RewardData>& rewards);
  // Throws when the piece isn't owned, so check with HasEquipment first.
  void SpendEquipment(const std::string& key) { SpendEquipments({{key}}); }
  void SpendEquipments(const std::vector<Equipment>& equipments);

 private:
  Json ToJson() const override;
  void FromJson(const Json& json) override;

  std::vector<Equipment> equipmentList;
  KeptEntries unknownEntries;
};

// Materials are shared objects, so whoever holds one from the list sees its amount change. After
// Create such a holder still has the old object, which the cache no longer updates.
class MaterialsCache : public BaseCache {
 public:
  MaterialsCache() : BaseCache("materialscache.player") {}

  void Create() override {
    materialList.clear();
    unknownEntries.Clear();
  }

  // In order of first earning.
  const std::vector<std::shared_ptr<Material>>& GetAll() const { return materialList; }
  // Null for a material that was never stored. One that has been used up is still found, as
  // spending doesn't remove it.
  std::shared_ptr<Material> TryGetMaterial(const std::string& key) const;
  // The stored material, whose amount follows later changes, or a fresh one that is not stored.
  std::shared_ptr<const Material> GetMaterial(const std::string& key) const;
  std::int64_t GetAmount(const std::string& key) const { return GetMaterial(key)->amount; }
  // An amount equal to the one asked for is enough.
  bool HasEnoughMaterial(const std::string& key, std::int64_t amount) const {
    return GetAmount(key) >= amount;
  }

  void EarnMaterial(const std::string& key, std::int64_t amount) {
    EarnMaterials({{.key = key, .amount = amount}});
  }
  void EarnMaterials(const std::vector<RewardData>& rewards);
  // There is no lower bound.
  void SpendMaterial(const std::string& key, std::int64_t amount) { SpendMaterials({{key, amount}}); }
  void SpendMaterials(const std::vector<Material>& materials);

 private:
  Json ToJson() const override;
  void FromJson(const Json& json) override;
  // Used by earning, spending and loading, so spending also stores a material that wasn't there.
  Material& FindOrCreate(const std::string& key);

  std::vector<std::shared_ptr<Material>> materialList;
  KeptEntries unknownEntries;
};

class RecipesCache : public BaseCache {
 public:
  RecipesCache() : BaseCache("recipescache.player") {}

  void Create() override {
    unlockedRecipeKeys.clear();
    keptEntries.Clear();
  }

  // In the order of unlocking, which the save preserves.
  const std::vector<std::string>& GetUnlockedRecipeKeys() const { return unlockedRecipeKeys; }
  bool HasRecipe(const std::string& key) const;

  // True only if the recipe was still locked.
  bool UnlockRecipe(const std::string& key) { return !UnlockRecipes({{.key = key}}).empty(); }
  // Gives the rewards that unlocked something.
  std::vector<RewardData> UnlockRecipes(const std::vector<RewardData>& rewards);

 private:
  Json ToJson() const override;
  void FromJson(const Json& json) override;

  std::vector<std::string> unlockedRecipeKeys;
  // Recipes that the configuration lacks, and repeats.
  KeptEntries keptEntries;
};

}  // namespace dizerod
