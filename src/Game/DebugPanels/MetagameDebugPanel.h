/*
 * Keeps the inputs of the commands as public fields, which the rows from `Members` edit in place
 * and the command methods read when they run.
 */
#pragma once

#include "KivDebug/BaseDebugPanel.h"

namespace dizerod {

// The developers' commands on the player's progress.
class MetagameDebugPanel : public BaseDebugPanel {
 public:
  static constexpr char DebugPanelName[] = "Metagame";

  // Registers its option lists.
  MetagameDebugPanel();

  std::string PanelName() const override { return DebugPanelName; }
  std::vector<DebugMember> Members() override;

  // These four use no field of the panel, so they can be static and be called without one.
  static void RestartGame();
  static void ClearAllData();
  static void EnableOnboarding();
  static void DisableOnboarding();
  // The commands below are const because they change the player's caches, never the panel's own
  // inputs.
  void WinCurrentStage() const;
  void SetCampaignStage() const;
  void WinCampaignStage() const;
  void GiveMaterial() const;
  void GiveEquipment() const;
  void GiveAllEquipments() const;
  void GiveRecipe() const;
  void GiveAllRecipes() const;

  std::string stageDifficulty;
  int campaignStageId = 1;
  std::string campaignStageDifficulty;
  std::string materialKey;
  std::int64_t materialAmount = 1;
  std::string equipmentKey;
  // A tier's name, or "All".
  std::string allEquipmentsTier;
  std::string recipeKey;
  std::string allRecipesTier;
};

}  // namespace dizerod
