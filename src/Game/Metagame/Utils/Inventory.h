#pragma once

#include <vector>

#include "Game/Metagame/Datas/RewardData.h"

namespace dizerod {

// The player's materials and equipment, by category.
class Inventory {
 public:
  bool HasEnough(const ItemData& stack) const;
  std::int64_t GetAmount(const std::string& category, const std::string& key) const;
  std::int64_t GetAmount(const ItemInfo& info) const;

  // All or nothing. Stacks of the same item are added up; `failed` gets those that fall short.
  bool TrySpend(const std::vector<ItemData>& stacks, std::vector<ItemData>& failed) const;
};

}  // namespace dizerod
