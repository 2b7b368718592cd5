/*
 * Creates one instance of each flow and hands out references, so that callers share the same
 * locks. Dispose ends what the flows are waiting for but keeps the objects, and references to them
 * stay valid.
 */
#pragma once

#include "Game/UI/Flows/ItemFlows.h"
#include "Game/UI/Flows/StageFlow.h"

namespace dizerod {

class ProviderFlow {
 public:
  CraftingFlow& Crafting() const { return *crafting; }
  InventoryFlow& Inventory() const { return *inventory; }
  RewardFlow& Reward() const { return *reward; }
  StageFlow& Stage() const { return *stage; }

  void Dispose() const {
    crafting->Dispose();
    inventory->Dispose();
    reward->Dispose();
    stage->Dispose();
  }

 private:
  // The flows derive from enable_shared_from_this, which needs a shared_ptr as owner.
  std::shared_ptr<CraftingFlow> crafting = std::make_shared<CraftingFlow>();
  std::shared_ptr<InventoryFlow> inventory = std::make_shared<InventoryFlow>();
  std::shared_ptr<RewardFlow> reward = std::make_shared<RewardFlow>();
  std::shared_ptr<StageFlow> stage = std::make_shared<StageFlow>();
};

}  // namespace dizerod
