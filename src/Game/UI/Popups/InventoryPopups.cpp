/*
 * Builds the rows of the inventory list, guides a new player through that list, and writes out the
 * details of a single item. The material and equipment caches drive the list: their events ask for
 * a screen update, and the update rebuilds the rows if the checker reports a change. Drawing
 * resets the scroll position and leaves the rows alone. The item details are read once, in Setup,
 * and follow no event.
 */
#include "Game/UI/Popups/InventoryPopups.h"

#include "Engine/Core/Utf8.h"
#include "Game/App/Provider.h"
#include "Game/UI/Extensions/Extensions.h"

namespace dizerod {
namespace {

constexpr OnboardingScreen::Message kTapPollen{
    "Inventário", "Clique no Polén para ver mais informações sobre ele.", {0, -274}};
constexpr OnboardingScreen::Message kCloseInventory{
    "Inventário", "Feche o inventário quando quiser.", {0, -217}};

}  // namespace

ItemUIs PlayerItemListPopup::GetAllPlayerItems() {
  Provider& provider = Provider::Instance();
  ItemUIs items;
  for (const auto& material : provider.MaterialsCache().GetAll()) {
    // An entry can remain in the cache with an amount of zero, and such a material gets no row.
    if (material->amount > 0) items.push_back(MaterialItemUI::CreateForCache(material->key));
  }
  for (const auto& owned : EquipmentItemUI::CreateOwned()) items.push_back(owned);
  for (const EquipmentInfo* info : provider.Repository().equipment.GetAll()) {
    // Owned equipment was added by the loop above, so without this check it would appear a second
    // time in grey.
    if (provider.EquipmentsCache().HasEquipment(info->key)) continue;
    items.emplace_back(EquipmentItemUI::Create(info->key))->flags = ItemFlags::Grayscale;
  }
  return items;
}

Task<> PlayerItemListPopup::OnInitialize(CancellationToken /*token*/) {
  Provider& provider = Provider::Instance();
  // Each cache event is registered twice: with the checker, which decides whether the rows are
  // stale, and with the screen, which decides when OnUpdateScreen runs.
  for (IEvent* event :
       {&provider.MaterialsCache().CacheUpdated(), &provider.EquipmentsCache().CacheUpdated()}) {
    updateChecker.AddEvent(*event);
    AddEventToUpdateScreen(*event);
  }
  onboardingHelper.Initialize(
      [this](auto /*screenEvent*/, const CancellationToken& token) { return ShowOnboarding(token); });
  return {};
}

Task<> PlayerItemListPopup::OnDrawScreen(CancellationToken /*token*/) {
  itemListView->ResetScrollPosition();
  return {};
}

Task<> PlayerItemListPopup::OnUpdateScreen(CancellationToken /*token*/) {
  if (updateChecker.CheckUpdated()) itemListView->SetItems(GetAllPlayerItems(), false);
  return {};
}

Task<> PlayerItemListPopup::ShowOnboarding(CancellationToken token) {
  if (!IsOnboarding(Onboardings::Keys::FirstCrafting)) co_return;
  auto overlay = onboardingHelper.StartOnboarding();
  co_await overlay->ShowMessage(kTapPollen, token);
  const ItemView* cell = itemListView->TryGetItemView(0);
  // With an empty list there is no cell to point at, so the tour ends here.
  if (!cell) co_return;
  co_await overlay->ShowArrowToClick(cell->selfButton, token);
  overlay->HideAll();

  // The clicked item opens above this popup, so the next message waits until focus comes back.
  co_await FocusInEvent().Wait(token);
  co_await overlay->ShowMessage(kCloseInventory, token);
  co_await overlay->WaitContinueClick(token);
  // Released before the last wait, so that the overlay is gone while the player closes the
  // inventory.
  overlay.Dispose();
  co_await DismissEvent().Wait(token);
}

void ItemPopup::Setup(const std::shared_ptr<IItemUI>& uiItem) const {
  const ItemInfo& info = uiItem->Info();
  const std::int64_t owned = Provider::Instance().Inventory().GetAmount(info);
  titleText->SetText(ToUpper(info.GetName(1)));
  categoryText->SetText(ToUpper(info.GetCategoryName()));

  std::string stages;
  for (const std::string& name : info.GetObtainedAtStageNames()) stages += "\n- " + name;
  // The heading appears only when at least one stage is named. Stages A and B give the
  // description, a blank line, "Obtido em:" and the lines "- A" and "- B", in capitals.
  descriptionText->SetText(
      ToUpper(stages.empty() ? info.description : info.description + "\n\nObtido em:" + stages));

  // Equipment is shown as held or not, so an amount of 1 reads "POSSUI: SIM"; other categories
  // show the amount itself.
  const std::string yesOrNo = owned > 0 ? "SIM" : "NÃO";
  ownedText->SetText("POSSUI: " + (StringExtensions::IsEquipmentCategory(info.Category())
                                       ? yesOrNo
                                       : NumberExtensions::ToAmountText(owned)));
  itemView->Setup(uiItem, ItemFlags::DisablePopup | ItemFlags::DisableInteraction, true);
}

}  // namespace dizerod
