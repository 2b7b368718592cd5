/*
 * Wraps configured items as objects that widgets can show. Plain Create calls give an item with a
 * fixed amount, while CreateForCache also connects it to the update event of the player's stock.
 * ItemUIFactory picks the class from the category of a reward.
 */
#include "Game/UI/Views/ItemUI.h"

#include "Game/App/Provider.h"

namespace dizerod {

EquipmentItemUI::EquipmentItemUI(const std::string& key)
    : IItemUI(Provider::Instance().Repository().equipment.Get(key)) {}

std::vector<std::shared_ptr<EquipmentItemUI>> EquipmentItemUI::Create(
    const std::vector<Equipment>& equipments) {
  std::vector<std::shared_ptr<EquipmentItemUI>> items;
  for (const Equipment& equipment : equipments) items.push_back(Create(equipment));
  return items;
}

std::shared_ptr<EquipmentItemUI> EquipmentItemUI::CreateForCache(const std::string& key) {
  EquipmentsCache& cache = Provider::Instance().EquipmentsCache();
  auto item = Create(cache.GetEquipment(key));
  // Takes the place of the NullEvent. The event belongs to the cache, which must outlive the item.
  item->updatedEvent = &cache.CacheUpdated();
  return item;
}

std::vector<std::shared_ptr<EquipmentItemUI>> EquipmentItemUI::CreateOwned() {
  std::vector<std::shared_ptr<EquipmentItemUI>> owned;
  // Walks the configuration rather than the cache, which gives the order within a tier.
  for (const EquipmentInfo* equipment : Provider::Instance().Repository().equipment.GetAll()) {
    if (Provider::Instance().EquipmentsCache().HasEquipment(equipment->key))
      owned.push_back(Create(equipment->key));
  }
  // The sort must be stable to keep that order: tiers 1a, 3b, 2c, 3d become 3b, 3d, 2c, 1a.
  std::stable_sort(owned.begin(), owned.end(),
                   [](const auto& a, const auto& b) { return a->Tier() > b->Tier(); });
  return owned;
}

// The base is initialised before the member, so the key is read while the parameter still holds
// the material.
MaterialItemUI::MaterialItemUI(std::shared_ptr<const Material> material)
    : IItemUI(Provider::Instance().Repository().material.Get(material->key)), material(std::move(material)) {}

std::shared_ptr<MaterialItemUI> MaterialItemUI::Create(const std::string& key, std::int64_t amount) {
  return Create(Material{key, amount});
}

std::shared_ptr<MaterialItemUI> MaterialItemUI::Create(const Material& material) {
  // A private copy, so later changes of the argument do not show.
  return std::make_shared<MaterialItemUI>(std::make_shared<Material>(material));
}

std::shared_ptr<MaterialItemUI> MaterialItemUI::CreateForCache(const std::string& key) {
  MaterialsCache& cache = Provider::Instance().MaterialsCache();
  // Keeps the pointer that the cache hands out instead of a copy, so Amount() can follow it.
  auto item = std::make_shared<MaterialItemUI>(cache.GetMaterial(key));
  item->updatedEvent = &cache.CacheUpdated();
  return item;
}

RecipeItemUI::RecipeItemUI(const std::string& key)
    : IItemUI(Provider::Instance().Repository().recipe.Get(key)) {}

// The amount of a reward counts for materials only; equipment and recipes always report 1. A new
// category needs a branch here, or it throws.
std::shared_ptr<IItemUI> ItemUIFactory::Create(const RewardData& reward) {
  if (reward.category == Items::Category::Equipment) return EquipmentItemUI::Create(reward.key);
  if (reward.category == Items::Category::Material) return MaterialItemUI::Create(reward.key, reward.amount);
  if (reward.category == Items::Category::Recipe) return RecipeItemUI::Create(reward.key);
  throw Error("There is no ItemUIFactory option for category '{}'", reward.category);
}

std::shared_ptr<IItemUI> ItemUIFactory::Create(const ItemInfo& info, std::int64_t amount) {
  return Create(RewardData{info.Category(), info.key, amount});
}

ItemUIs ItemUIFactory::Create(const std::vector<RewardData>& rewards) {
  ItemUIs items;
  // One unknown category throws and gives up the whole list.
  for (const RewardData& reward : rewards) items.push_back(Create(reward));
  return items;
}

}  // namespace dizerod
