#pragma once

#include "Game/UI/Utils/OnboardingHelper.h"
#include "Game/UI/Views/ItemViews.h"
#include "KivUI/UpdateCheckers.h"

namespace dizerod {

class PlayerItemListPopup : public UIPopupScreen<> {
 public:
  ItemListView* itemListView = nullptr;

  // The materials held, the equipment owned, then in grey the equipment still missing.
  static ItemUIs GetAllPlayerItems();

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnDrawScreen(CancellationToken token) override;
  Task<> OnUpdateScreen(CancellationToken token) override;
  Task<> ShowOnboarding(CancellationToken token);

  MultipleUpdateChecker updateChecker;
  OnboardingHelper onboardingHelper{*this};
};

// The details of a material or an equipment, as they were when it opened.
class ItemPopup : public UIPopupScreen<> {
 public:
  SmartText* titleText = nullptr;
  SmartText* categoryText = nullptr;
  SmartText* descriptionText = nullptr;
  SmartText* ownedText = nullptr;
  ItemView* itemView = nullptr;

  void Setup(const std::shared_ptr<IItemUI>& uiItem) const;
};

class RewardsPopup : public UIPopupScreen<> {
 public:
  ItemListView* itemListView = nullptr;

  void Setup(const std::vector<RewardData>& rewards) const {
    itemListView->SetItems(ItemUIFactory::Create(rewards));
  }
};

}  // namespace dizerod
