/*
 * Declares the equipment choice before a stage: a row of slots and the popup that fills them from
 * a scrolling grid. The popup owns the items, while the slots hold plain pointers to them. Setup
 * names the stage, drawing prepares slots and grid, and clicks then move items in and out until
 * the confirm button hands back the result.
 */
#pragma once

#include <set>

#include "Game/UI/Utils/OnboardingHelper.h"
#include "Game/UI/Views/ItemViews.h"

namespace dizerod {

// One place in the row. It has two independent parts: a reservation, set when the popup is drawn,
// and the item it holds, which changes with each selection.
class SelectPlayerEquipmentPopupSlot : public Script {
 public:
  Node* iconContainer = nullptr;
  Image* iconTierImage = nullptr;
  Image* iconImage = nullptr;
  // Shown while the slot is empty and reserved; an item in the slot hides it.
  Image* requiredIcon = nullptr;
  SimpleButton* selfButton = nullptr;

  IEvent& OnClick() const { return selfButton->OnClick(); }
  // The null pointer is the whole empty state; there is no separate flag to keep in step.
  bool IsStateEmpty() const { return uiEquipment == nullptr; }
  const EquipmentItemUI* UIEquipment() const { return uiEquipment; }
  // The first configured equipment of the type that this slot is reserved for, if it is.
  const EquipmentInfo* RequiredEquipmentInfo() const { return requiredEquipmentInfo; }

  // An empty type means no reservation.
  void SetRequiredEquipmentType(const std::string& type);
  bool IsRequiredEquipmentType(const std::string& type) const;
  // Both remove every click listener.
  void SetStateEmpty() { Hold(nullptr); }
  void SetStateEquipment(const EquipmentItemUI& equipment) { Hold(&equipment); }

 private:
  void Hold(const EquipmentItemUI* equipment);

  const EquipmentInfo* requiredEquipmentInfo = nullptr;
  // Not owned. Points at an item in the popup's uiEquipments, so that list must not be replaced
  // without emptying the slots.
  const EquipmentItemUI* uiEquipment = nullptr;
};

// Answers with the equipment to take into the stage, in the order of the slots.
class SelectPlayerEquipmentPopup : public UIPopupScreen<std::vector<Equipment>>,
                                   public IReusableGridScrollDelegate<ItemView> {
 public:
  Template<ItemView> itemViewTemplate;
  ReusableGridScroll* scroll = nullptr;
  SimpleButton* confirmButton = nullptr;
  // Their order decides which ones are reserved, which is filled first and how the result is
  // sorted.
  std::vector<SelectPlayerEquipmentPopupSlot*> slots;

  // Has to be called before the popup is drawn, because OnDrawScreen looks up the requirements of
  // this stage.
  void Setup(int id) { stageId = id; }
  IEvent& ItemSelectedEvent() { return itemSelectedEvent; }
  ItemView* TryGetItemView(int index) const { return scroll->TryGetCellView<ItemView>(index); }

  void OnEquipmentClicked(int index);
  void SelectEquipment(int index);
  void UnselectEquipment(int index);
  Task<> OnConfirmButtonClicked();

  void UpdateCellView(int dataIndex, ItemView& cellView) override;

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnDrawScreen(CancellationToken token) override;
  Task<> ShowOnboarding(CancellationToken token);
  void ReloadScroll();
  std::vector<SelectPlayerEquipmentPopupSlot*> EmptySlots() const;

  int stageId = 0;
  Event itemSelectedEvent;
  // The index of an item here is also its cell index in the grid, and click listeners capture it,
  // so the order must not change while the popup is open.
  std::vector<std::shared_ptr<EquipmentItemUI>> uiEquipments;
  // Mirrors the types of the items in the slots; SelectEquipment and UnselectEquipment update
  // both.
  std::set<std::string> selectedEquipmentTypes;
  OnboardingHelper onboardingHelper{*this};
};

}  // namespace dizerod
