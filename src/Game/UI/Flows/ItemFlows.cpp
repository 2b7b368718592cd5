/*
 * Runs spending, rewarding and crafting as coroutines, each flow behind its own lock. Craft turns
 * a recipe into ingredient stacks, spends them through InventoryFlow and, if that succeeds, grants
 * the result through RewardFlow.
 */
#include "Game/UI/Flows/ItemFlows.h"

#include "Game/Metagame/Utils/RewardApplier.h"
#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Popups/InventoryPopups.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {

Task<bool> InventoryFlow::SpendItems(std::vector<ItemData> stacks) {
  const Locker::Unlocker turn = co_await locker.Lock(MainCancellationToken());
  std::vector<ItemData> failed;
  if (Provider::Instance().Inventory().TrySpend(stacks, failed)) co_return true;
  // After a refusal there is at least one failed stack, since TrySpend returns false only then.
  // The alert names the first.
  ShowAlert(failed.front().GetInfo().GetName(1) + " insuficiente");
  co_return false;
}

Task<> RewardFlow::ApplyRewards(std::vector<RewardData> rewards, bool showPopup) {
  // Held until the popup is closed, so a second reward waits and its popup does not cover the
  // first.
  const Locker::Unlocker turn = co_await locker.Lock(MainCancellationToken());
  const std::vector<RewardData> applied = RewardApplier::Apply(rewards);
  if (showPopup && !applied.empty()) co_await ShowRewardsPopupOnly(applied);
}

// Takes no lock, because ApplyRewards calls it while holding the flow's own.
Task<> RewardFlow::ShowRewardsPopupOnly(std::vector<RewardData> rewards) {
  const Ref<RewardsPopup> popup = co_await OpenScreen<RewardsPopup>(MainCancellationToken(), rewards);
  co_await popup->WaitDismiss(MainCancellationToken());
}

std::vector<RewardInfo> RewardFlow::GetValidRewards(std::vector<RewardInfo> rewards) {
  std::erase_if(rewards, [](const RewardInfo& reward) {
    const std::string category = reward.item->Category();
    // Materials stay however many are held; equipment and recipes are dropped once owned.
    return reward.amount < 1 ||
           (category == Items::Category::Equipment &&
            Provider::Instance().EquipmentsCache().HasEquipment(reward.item->key)) ||
           (category == Items::Category::Recipe &&
            Provider::Instance().RecipesCache().HasRecipe(reward.item->key));
  });
  return rewards;
}

Task<> CraftingFlow::Craft(const RecipeInfo* recipe) {
  const Locker::Unlocker turn = locker.LockIfAvailable(true);
  std::vector<ItemData> stacks;
  stacks.reserve(recipe->ingredientInfos.size());
  for (const auto& [amount, item] : recipe->ingredientInfos)
    stacks.push_back({item->Category(), item->key, amount});
  const RewardData result{recipe->resultItem->Category(), recipe->resultItem->key, 1};

  // One flush for both halves, so that being killed between them cannot cost the ingredients.
  IPersistence::Transaction transaction = Provider::Instance().Persistence().CreateTransaction();
  const bool hasSpent = co_await Provider::Instance().Flow().Inventory().SpendItems(stacks);
  // Nothing was spent, so the transaction simply ends with the coroutine.
  if (!hasSpent) co_return;
  Task<> granting = Provider::Instance().Flow().Reward().ApplyReward(result, true);
  transaction.Dispose();
  // Awaited only after the transaction is disposed: granting also waits for the player to close
  // the popup, and the save must not be held open that long.
  co_await granting;
}

}  // namespace dizerod
