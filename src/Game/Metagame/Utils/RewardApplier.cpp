/*
 * Groups rewards by category, hands each group to its cache within one save transaction, and
 * returns what was applied. An unknown category throws while grouping, before any cache has
 * changed.
 */
#include "Game/Metagame/Utils/RewardApplier.h"

#include "Game/App/Provider.h"

namespace dizerod {

std::vector<RewardData> RewardApplier::Apply(const std::vector<RewardData>& rewards) {
  using namespace Items;
  std::map<std::string, std::vector<RewardData>> byCategory{
      {Category::Material, {}}, {Category::Recipe, {}}, {Category::Equipment, {}}};
  for (const RewardData& reward : rewards) {
    // Skipped before the category is checked, so an empty reward of an unknown category does not
    // throw.
    if (reward.amount <= 0) continue;
    if (!byCategory.contains(reward.category))
      throw Error("There is no reward apply option for category '{}'", reward.category);
    byCategory[reward.category].push_back(reward);
  }

  Provider& provider = Provider::Instance();
  const IPersistence::Transaction transaction = provider.Persistence().CreateTransaction();
  std::vector<RewardData> applied = byCategory[Category::Material];
  if (!applied.empty()) provider.MaterialsCache().EarnMaterials(applied);
  // A braced list is evaluated from left to right, so recipes are unlocked before equipment is
  // earned.
  for (const auto& added : {provider.RecipesCache().UnlockRecipes(byCategory[Category::Recipe]),
                            provider.EquipmentsCache().EarnEquipments(byCategory[Category::Equipment])}) {
    applied.insert(applied.end(), added.begin(), added.end());
  }
  return applied;
}

}  // namespace dizerod
