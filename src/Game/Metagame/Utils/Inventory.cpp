/*
 * Answers how much of an item the player holds, and spends lists of stacks from the materials and
 * equipment caches. TrySpend checks every stack first and reaches the spending calls only when
 * none fell short. Equipment counts as 1 when owned and 0 otherwise, so both categories share one
 * comparison.
 */
#include "Game/Metagame/Utils/Inventory.h"

#include "Game/App/Provider.h"
#include "Game/Utils/Saturate.h"

namespace dizerod {

bool Inventory::HasEnough(const ItemData& stack) const {
  const bool isEquipment = stack.category == Items::Category::Equipment;
  // A stack of equipment with amount 0 still needs the piece to be owned.
  return GetAmount(stack.category, stack.key) >=
         (isEquipment ? std::max<std::int64_t>(stack.amount, 1) : stack.amount);
}

std::int64_t Inventory::GetAmount(const std::string& category, const std::string& key) const {
  if (category == Items::Category::Material) return Provider::Instance().MaterialsCache().GetAmount(key);
  if (category == Items::Category::Equipment)
    return Provider::Instance().EquipmentsCache().HasEquipment(key) ? 1 : 0;
  throw Error("There is no has enough option for category '{}'", category);
}

std::int64_t Inventory::GetAmount(const ItemInfo& info) const {
  return GetAmount(info.Category(), info.key);
}

bool Inventory::TrySpend(const std::vector<ItemData>& stacks, std::vector<ItemData>& failed) const {
  failed.clear();
  std::map<std::pair<std::string, std::string>, std::int64_t> totals;
  std::vector<Material> materials;
  std::vector<Equipment> equipments;
  for (const ItemData& stack : stacks) {
    // An equipment is spent whole, whatever amount its stack names.
    const bool isEquipment = stack.category == Items::Category::Equipment;
    std::int64_t& total = totals[{stack.category, stack.key}];
    // Each stack is checked against the running total of its item. With 5 held, two stacks of 3
    // give totals of 3 and 6, and only the second fails. The same equipment named twice totals at
    // least 2 against 1, and fails too.
    total = SaturatingAdd(total, isEquipment ? std::max<std::int64_t>(stack.amount, 1) : stack.amount);
    if (!HasEnough({stack.category, stack.key, total})) failed.push_back(stack);
    if (isEquipment) {
      equipments.push_back({stack.key});
    } else {
      materials.push_back({stack.key, stack.amount});
    }
  }
  if (!failed.empty()) return false;

  // The category that is named first is spent first.
  Provider& provider = Provider::Instance();
  const bool areEquipmentsFirst = !stacks.empty() && stacks.front().category == Items::Category::Equipment;
  // The exchange leaves the list empty, so the equipment call further down is not made a second
  // time.
  if (areEquipmentsFirst) provider.EquipmentsCache().SpendEquipments(std::exchange(equipments, {}));
  if (!materials.empty()) provider.MaterialsCache().SpendMaterials(materials);
  if (!equipments.empty()) provider.EquipmentsCache().SpendEquipments(equipments);
  return true;
}

}  // namespace dizerod
