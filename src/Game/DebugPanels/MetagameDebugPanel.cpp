/*
 * Gives the developer commands that restart the game, wipe data, move the campaign along and hand
 * out items. The constructor registers named option lists built from the configuration, and
 * `Members` refers to those lists by name to offer choices for a field. A command then reads the
 * chosen fields and acts on the caches reached through `Provider`. Commands that change what the
 * game loads at the start finish with a restart.
 */
#include "Game/DebugPanels/MetagameDebugPanel.h"

#include "Engine/Storage/Preferences.h"
#include "Game/App/AppDelegate.h"
#include "Game/App/Provider.h"
#include "KivDebug/Debugger.h"
#include "KivTools/ConstantsHelper.h"

namespace dizerod {
namespace {

// Doubles as the text offered in the tier lists and the value `OneOfEach` tests for, so both must
// use this constant.
constexpr char kAll[] = "All";

// Keeps the repository's order, which becomes the order of the options.
template <class T>
std::vector<std::string> KeysOf(const ConfigInfoRepository<T>& repository) {
  std::vector<std::string> keys;
  for (const T* info : repository.GetAll()) keys.push_back(info->key);
  return keys;
}

// Builds a reward of amount 1 for each entry in the named tier, or for every entry when the name
// is "All". A name that matches no tier gives an empty list.
template <class T>
std::vector<RewardData> OneOfEach(const ConfigInfoRepository<T>& repository, const std::string& tierName) {
  std::vector<RewardData> rewards;
  for (const T* info : repository.GetAll()) {
    // "All" is tested first, so `tierInfo` is followed only when a particular tier was asked for.
    if (tierName == kAll || tierName == info->tierInfo->tierName)
      rewards.push_back({info->Category(), info->key, 1});
  }
  return rewards;
}

}  // namespace

MetagameDebugPanel::MetagameDebugPanel() {
  const ProviderRepository& repository = Provider::Instance().Repository();
  // The first tier and the last two hold materials only.
  std::vector<std::string> tierNames{kAll};
  // With seven tiers, i runs from 1 to 4, which leaves out tiers 0, 5 and 6. With three tiers only
  // "All" remains.
  for (int i = 1; i < repository.tier.Count() - 2; ++i)
    tierNames.push_back(repository.tier.GetAll()[i]->tierName);

  // These list names must match the last argument of the rows in `Members` letter for letter,
  // including "ReceiptTierNames" for the recipes.
  Debugger::AddOptions("MaterialKeys", KeysOf(repository.material));
  Debugger::AddOptions("EquipmentKeys", KeysOf(repository.equipment));
  Debugger::AddOptions("RecipeKeys", KeysOf(repository.recipe));
  Debugger::AddOptions("EquipmentTierNames", tierNames);
  Debugger::AddOptions("ReceiptTierNames", tierNames);
  Debugger::AddOptions("DifficultyKeys", ConstantsHelper::Load(Stages::Difficulty::All));
}

// Static commands are wrapped directly, while those that read the panel's fields need a lambda
// capturing `this`, so the panel must outlive the rows.
std::vector<DebugMember> MetagameDebugPanel::Members() {
  return {
      {"General", "Restart Game", DebugCommand(RestartGame)},
      {"General", "Clear All Data", DebugCommand(ClearAllData)},
      {"Onboarding", "Enable Onboarding", DebugCommand(EnableOnboarding)},
      {"Onboarding", "Disable Onboarding", DebugCommand(DisableOnboarding)},
      {"Stage", "Stage Diffilculty", ValueOf(stageDifficulty), "DifficultyKeys"},
      {"Stage", "Win Stage", [this] { WinCurrentStage(); }},
      {"Campaign", "Stage ID", ValueOf(campaignStageId)},
      {"Campaign", "Stage Diffilculty", ValueOf(campaignStageDifficulty), "DifficultyKeys"},
      {"Campaign", "Set Campaign Stage", [this] { SetCampaignStage(); }},
      {"Campaign", "Win Campaign Stage", [this] { WinCampaignStage(); }},
      {"Material", "Material Key", ValueOf(materialKey), "MaterialKeys"},
      {"Material", "Material Amount", ValueOf(materialAmount)},
      {"Material", "Give Material", [this] { GiveMaterial(); }},
      {"Equipment", "Equipment Key", ValueOf(equipmentKey), "EquipmentKeys"},
      {"Equipment", "Give Equipment", [this] { GiveEquipment(); }},
      {"All Equipments", "Equipment Tier", ValueOf(allEquipmentsTier), "EquipmentTierNames"},
      {"All Equipments", "Give All Equipments", [this] { GiveAllEquipments(); }},
      {"Recipe", "Recipe Key", ValueOf(recipeKey), "RecipeKeys"},
      {"Recipe", "Give Recipe", [this] { GiveRecipe(); }},
      {"All Recipes", "Recipe Tier", ValueOf(allRecipesTier), "ReceiptTierNames"},
      {"All Recipes", "Give All Recipes", [this] { GiveAllRecipes(); }},
  };
}

void MetagameDebugPanel::RestartGame() {
  // `Forget` means the restart isn't waited for, so code after this call can't assume it has
  // finished.
  Provider::Instance().AppDelegate().RestartGame().Forget();
}

void MetagameDebugPanel::ClearAllData() {
  Preferences::Current().DeleteAll();
  // The deletion is flushed before the restart is requested, so the emptied store is written out
  // first.
  Preferences::Current().Flush();
  RestartGame();
}

void MetagameDebugPanel::EnableOnboarding() {
  // The flag is set before the restart so that the new run starts with it.
  Provider::Instance().OnboardingCache().SetEnabled(true);
  RestartGame();
}

void MetagameDebugPanel::DisableOnboarding() {
  Provider::Instance().OnboardingCache().SetEnabled(false);
  RestartGame();
}

void MetagameDebugPanel::WinCurrentStage() const {
  PlayerCache& player = Provider::Instance().PlayerCache();
  // The player's stage can lie beyond the last one. With 30 stages and a player at 31, the minimum
  // makes this win stage 30.
  player.WinStage(std::min(player.StageId(), Provider::Instance().Repository().gameStage.MaxStageId()),
                  stageDifficulty);
}

void MetagameDebugPanel::SetCampaignStage() const {
  // The number is handed on as entered, with no range check at this point.
  Provider::Instance().PlayerCache().CheatSetCurrentStage(campaignStageId);
}

void MetagameDebugPanel::WinCampaignStage() const {
  PlayerCache& player = Provider::Instance().PlayerCache();
  // Wins only a stage the player has reached. For a player at stage 5, choosing 3 or 5 goes
  // through and choosing 6 does nothing.
  if (player.StageId() >= campaignStageId) player.WinStage(campaignStageId, campaignStageDifficulty);
}

void MetagameDebugPanel::GiveMaterial() const {
  Provider::Instance().MaterialsCache().EarnMaterial(materialKey, materialAmount);
}

void MetagameDebugPanel::GiveEquipment() const {
  Provider::Instance().EquipmentsCache().EarnEquipment(equipmentKey);
}

void MetagameDebugPanel::GiveAllEquipments() const {
  // Hands over the whole list in one call instead of one call per item.
  Provider::Instance().EquipmentsCache().EarnEquipments(
      OneOfEach(Provider::Instance().Repository().equipment, allEquipmentsTier));
}

void MetagameDebugPanel::GiveRecipe() const {
  Provider::Instance().RecipesCache().UnlockRecipe(recipeKey);
}

void MetagameDebugPanel::GiveAllRecipes() const {
  // Goes by the recipe's own tier, with the same selection rule as for equipment.
  Provider::Instance().RecipesCache().UnlockRecipes(
      OneOfEach(Provider::Instance().Repository().recipe, allRecipesTier));
}

}  // namespace dizerod
