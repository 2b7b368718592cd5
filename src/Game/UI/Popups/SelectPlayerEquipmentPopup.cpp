/*
 * Lets the player fill a row of slots with owned equipment, at most one of each type, and returns
 * the choice on confirmation. Drawing creates the items, reserves the leading slots for the types
 * that the stage requires and empties them all. A click on a cell selects or unselects its item;
 * either change updates the slot, the item's flags and the set of selected types together, then
 * ReloadScroll works out which other items are locked. Confirming is refused while a reserved slot
 * is empty.
 */
#include "Game/UI/Popups/SelectPlayerEquipmentPopup.h"

#include "Game/UI/Utils/Navigation.h"

namespace dizerod {
namespace {

constexpr OnboardingScreen::Message kChooseJetpack{
    "Próximo nível", "Selectione a Mochila a Jato para usar nesse nível.", {0, -278}, true};

}  // namespace

// The first configured equipment of the type stands for the whole type and lends its icon and
// name. A type that matches nothing leaves the slot unreserved, with a blank sprite.
void SelectPlayerEquipmentPopupSlot::SetRequiredEquipmentType(const std::string& type) {
  const auto& all = Provider::Instance().Repository().equipment.GetAll();
  const auto first = std::find_if(
      all.begin(), all.end(), [&type](const EquipmentInfo* info) { return info->EquipmentType() == type; });
  requiredEquipmentInfo = first == all.end() ? nullptr : *first;
  requiredIcon->sprite = requiredEquipmentInfo ? requiredEquipmentInfo->icon : Sprite();
}

bool SelectPlayerEquipmentPopupSlot::IsRequiredEquipmentType(const std::string& type) const {
  return !requiredEquipmentInfo || requiredEquipmentInfo->EquipmentType() == type;
}

// Common path of both slot states. Keeps the bare pointer, so the item has to outlive its stay in
// the slot.
void SelectPlayerEquipmentPopupSlot::Hold(const EquipmentItemUI* equipment) {
  uiEquipment = equipment;
  iconContainer->SetActive(equipment != nullptr);
  requiredIcon->GetNode().SetActive(!equipment && requiredEquipmentInfo);
  // Drops the unselect listener of the previous item. A caller that wants a listener has to add it
  // after this call.
  OnClick().RemoveAllListeners();
  // The old images can stay as they are, because their container has just been hidden.
  if (!equipment) return;
  iconImage->sprite = equipment->Info().icon;
  iconTierImage->color = equipment->Info().tierInfo->backgroundColorDark;
}

Task<> SelectPlayerEquipmentPopup::OnInitialize(CancellationToken /*token*/) {
  onboardingHelper.Initialize(
      [this](auto /*screenEvent*/, const CancellationToken& token) { return ShowOnboarding(token); });
  confirmButton->OnClick().AddTaskListener([this] { return OnConfirmButtonClicked(); });
  return {};
}

Task<> SelectPlayerEquipmentPopup::OnDrawScreen(CancellationToken /*token*/) {
  // Replaces the items that the slots may still point to from an earlier draw; the loop below
  // empties every slot before anything reads them.
  uiEquipments = EquipmentItemUI::CreateOwned();
  selectedEquipmentTypes.clear();
  // Read from the Easy entry of the stage, whatever difficulty is going to be played.
  const auto& required = Provider::Instance()
                             .Repository()
                             .gameStage.GetStage(stageId, Stages::Difficulty::Easy)
                             .requiredEquipments;
  for (size_t i = 0; i < slots.size(); ++i) {
    // The reservation comes before the emptying, because Hold looks at it to decide whether the
    // required icon shows. With three slots and one required type, slot 0 is reserved and slots 1
    // and 2 take any type.
    slots[i]->SetRequiredEquipmentType(i < required.size() ? required[i]->EquipmentType() : "");
    slots[i]->SetStateEmpty();
  }
  scroll->Setup(static_cast<int>(uiEquipments.size()), itemViewTemplate, *this);
  return {};
}

void SelectPlayerEquipmentPopup::UpdateCellView(int dataIndex, ItemView& cellView) {
  cellView.Setup(uiEquipments.at(dataIndex), ItemFlags::DisablePopup);
  cellView.OnClick().AddListener([this, dataIndex] { OnEquipmentClicked(dataIndex); });
}

void SelectPlayerEquipmentPopup::OnEquipmentClicked(int index) {
  // Tests the bit, so a locked item goes to SelectEquipment as well, which tells the player why it
  // does not fit.
  if ((uiEquipments.at(index)->flags & ItemFlags::Selected) != 0) {
    UnselectEquipment(index);
  } else {
    SelectEquipment(index);
  }
}

// Puts the item into the first empty slot that accepts its type. Reserved slots come first in the
// row, so a required type takes its own slot before an open one.
void SelectPlayerEquipmentPopup::SelectEquipment(int index) {
  EquipmentItemUI& equipment = *uiEquipments.at(index);
  const std::string type = equipment.EquipmentType();
  if (selectedEquipmentTypes.contains(type)) return ShowAlert("Você já equipou um equipamento desse tipo");

  std::string reservations;
  for (SelectPlayerEquipmentPopupSlot* slot : EmptySlots()) {
    if (!slot->IsRequiredEquipmentType(type)) {
      // Collected for the alert: if no slot accepts the item, these are the types that the
      // remaining slots wait for.
      reservations += "\n- " + slot->RequiredEquipmentInfo()->GetName(1);
      continue;
    }
    slot->SetStateEquipment(equipment);
    // Added after SetStateEquipment, which removes every listener of the slot.
    slot->OnClick().AddListener([this, index] { UnselectEquipment(index); });
    // Set before ReloadScroll, which leaves selected items alone and would otherwise lock this
    // one, its type now being taken.
    equipment.flags = ItemFlags::Selected;
    selectedEquipmentTypes.insert(type);
    ReloadScroll();
    // Releases the onboarding step that waits for a first selection.
    return itemSelectedEvent.Call();
  }
  // No collected names means that no slot was empty. If the last empty slot is reserved for
  // another type, the alert names that type instead.
  ShowAlert(reservations.empty() ? "Você não tem mais espaço para equipar um equipamento"
                                 : "Você precisa equipar equipamentos do tipo:\n" + reservations);
}

void SelectPlayerEquipmentPopup::UnselectEquipment(int index) {
  EquipmentItemUI& equipment = *uiEquipments.at(index);
  for (SelectPlayerEquipmentPopupSlot* slot : slots) {
    // Compares addresses, so the slot is found by the very item it holds.
    if (slot->UIEquipment() != &equipment) continue;
    slot->SetStateEmpty();
    // Cleared before ReloadScroll, which skips items still marked as selected.
    equipment.flags = 0;
    selectedEquipmentTypes.erase(equipment.EquipmentType());
    return ReloadScroll();
  }
}

void SelectPlayerEquipmentPopup::ReloadScroll() {
  const auto emptySlots = EmptySlots();
  std::set<std::string> reservedTypes;
  for (const SelectPlayerEquipmentPopupSlot* slot : emptySlots) {
    if (const EquipmentInfo* required = slot->RequiredEquipmentInfo())
      reservedTypes.insert(required->EquipmentType());
  }
  // Each empty reserved slot contributes one type, given that no two slots are reserved for the
  // same one. Three empty slots with one reserved type compare 3 with 1, so an open slot exists;
  // one empty slot with one reserved type leaves none.
  const bool hasFreeSlot = emptySlots.size() != reservedTypes.size();

  for (const auto& equipment : uiEquipments) {
    if (equipment->flags == ItemFlags::Selected) continue;
    const std::string type = equipment->EquipmentType();
    // An item fits if its type is not taken yet and either an open slot remains or an empty slot
    // is reserved for that type.
    const bool fits = !selectedEquipmentTypes.contains(type) && (hasFreeSlot || reservedTypes.contains(type));
    equipment->flags = fits ? 0U : ItemFlags::Locked;
  }
  scroll->Setup(static_cast<int>(uiEquipments.size()), itemViewTemplate, *this, false);
}

Task<> SelectPlayerEquipmentPopup::OnConfirmButtonClicked() {
  std::vector<Equipment> chosen;
  for (const SelectPlayerEquipmentPopupSlot* slot : slots) {
    if (!slot->IsStateEmpty()) {
      // Follows the slots, not the order in which the player clicked.
      chosen.push_back(slot->UIEquipment()->GetEquipment());
    } else if (const EquipmentInfo* required = slot->RequiredEquipmentInfo()) {
      ShowAlert("Você precisa equipar um equipamento do tipo\n\n" + required->GetName(1));
      // Leaves the popup open and without a result. An empty slot that is not reserved does not
      // block the confirmation.
      return {};
    }
  }
  SetResult(chosen);
  return Screens().RemoveScreen(*this);
}

std::vector<SelectPlayerEquipmentPopupSlot*> SelectPlayerEquipmentPopup::EmptySlots() const {
  // Filters a copy, which keeps the order of the slots.
  std::vector<SelectPlayerEquipmentPopupSlot*> empty = slots;
  std::erase_if(empty, [](const SelectPlayerEquipmentPopupSlot* slot) { return !slot->IsStateEmpty(); });
  return empty;
}

Task<> SelectPlayerEquipmentPopup::ShowOnboarding(CancellationToken token) {
  if (!IsOnboarding(Onboardings::Keys::SecondStage)) co_return;
  const auto overlay = onboardingHelper.StartOnboarding();
  co_await overlay->ShowMessage(kChooseJetpack, token);
  if (const ItemView* cell = TryGetItemView(0)) {
    // The restorer lives to the end of this block, so the arrow's target is restored once an item
    // has been selected.
    const OnboardingScreen::ArrowTargetRestorer arrow = overlay->ShowArrow(cell->GetNode());
    co_await itemSelectedEvent.Wait(token);
  }
  overlay->HideAll();
  co_await overlay->ShowArrowToClick(confirmButton, token);
  // Reached after the click on confirm; a tour that was cut short earlier stays open.
  CompleteOnboarding(Onboardings::Keys::SecondStage);
}

}  // namespace dizerod
