#pragma once

#include "Game/ConfigInfos/ItemInfos.h"
#include "Game/UI/Flows/BaseFlow.h"

namespace dizerod {

class InventoryFlow : public BaseFlow {
 public:
  // All or nothing; a refusal tells the player what is short.
  Task<bool> SpendItems(std::vector<ItemData> stacks);
};

class RewardFlow : public BaseFlow {
 public:
  Task<> ApplyReward(const RewardData& reward, bool showPopup) { return ApplyRewards({reward}, showPopup); }
  // The popup shows those that took effect.
  Task<> ApplyRewards(std::vector<RewardData> rewards, bool showPopup);
  // Until the popup is closed.
  Task<> ShowRewardsPopupOnly(std::vector<RewardData> rewards);

  // Without those that would give the player nothing new.
  static std::vector<RewardInfo> GetValidRewards(std::vector<RewardInfo> rewards);
};

class CraftingFlow : public BaseFlow {
 public:
  // A second craft while one runs is dropped.
  Task<> Craft(const RecipeInfo* recipe);
};

}  // namespace dizerod
