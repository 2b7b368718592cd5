/*
 * Fills item widgets and decides what a tap on them does: recipes, and pollen as a cost, show a
 * tip, other items open a popup. ItemListView feeds ItemView cells to a scroll. Each Setup removes
 * the old listeners before adding its own, so a view can be set up again for another item.
 */
#include "Game/UI/Views/ItemViews.h"

#include "Game/UI/Extensions/Extensions.h"
#include "Game/UI/Popups/InventoryPopups.h"
#include "Game/UI/Screens/Overlays/TipScreen.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {
namespace {

bool IsPollen(const IItemUI& item) {
  return StringExtensions::IsMaterialCategory(item.Category()) && item.Key() == Materials::Key::MaterialPolen;
}

// The item comes by value, so the coroutine keeps it alive while the popup opens. The empty token
// never cancels the opening.
Task<> OpenItemPopup(std::shared_ptr<IItemUI> item) {
  co_await OpenScreen<ItemPopup>(CancellationToken(), item);
}

}  // namespace

void BaseItemView::ShowIcon(const IItemUI& item, bool isPlain) const {
  iconTierImage->color = item.Info().tierInfo->backgroundColorDark;
  // Both images get the sprite, but only one of them is shown.
  iconImage->sprite = simpleIconImage->sprite = item.Info().icon;
  iconContainer->SetActive(!isPlain);
  simpleIconImage->GetNode().SetActive(isPlain);
}

void BaseItemView::ShowTipOnClick(const IItemUI& item) const {
  // Captures the info, not the item, which comes by reference and may be gone at the tap.
  OnClick().AddListener([this, info = &item.Info()] {
    Provider::Instance().TipScreen().ShowMessageTip(GetNode(), *info, TipPosition::Top);
  });
}

void BaseItemView::OpenPopupOnClick(const std::shared_ptr<IItemUI>& item) const {
  OnClick().AddTaskListener([item] { return OpenItemPopup(item); });
}

void ItemView::Setup(const std::shared_ptr<IItemUI>& item, unsigned flags, bool ignoreItemFlags) const {
  // Flags add up: DisablePopup (2) from the caller and Selected (8) from the item give 10.
  if (!ignoreItemFlags) flags |= item->flags;
  // For a mask of several flags, one set bit is enough.
  const auto has = [flags](unsigned flag) { return (flags & flag) != 0; };
  const bool isRecipe = item->Category() == Items::Category::Recipe;
  const bool showsAmount =
      !has(ItemFlags::HideAmount) && !StringExtensions::IsEquipmentCategory(item->Category());

  bgTierImage->color = item->Info().tierInfo->backgroundColorLight;
  ShowIcon(*item, isRecipe || IsPollen(*item));
  amountText->SetText(showsAmount ? NumberExtensions::ToAmountText(item->Amount()) : "");
  selfButton->interactable = !has(ItemFlags::DisableInteraction);
  selectedContainer->SetActive(has(ItemFlags::Selected));
  lockedContainer->SetActive(has(ItemFlags::Locked));

  const bool isGrey = has(ItemFlags::Locked | ItemFlags::Grayscale);
  // The else branch brings back the style's colour when a view was grey for its former item.
  amountText->color = isGrey ? grayscaleColor : amountText->Style().color;
  simpleIconImage->greyAmount = iconImage->greyAmount = isGrey ? 1 : 0;
  // Must follow ShowIcon and the background line above, which set the tier's colours.
  if (isGrey) bgTierImage->color = iconTierImage->color = grayscaleColor;

  // Comes before the early return; otherwise a view with DisablePopup would keep the tap of its
  // former item.
  OnClick().RemoveAllListeners();
  if (has(ItemFlags::DisablePopup)) return;
  if (isRecipe) {
    ShowTipOnClick(*item);
  } else {
    OpenPopupOnClick(item);
  }
}

void ItemCostView::Setup(const std::shared_ptr<IItemUI>& costItem) const {
  const std::int64_t owned = Provider::Instance().Inventory().GetAmount(costItem->Info());
  std::string ownedText = NumberExtensions::ToAmountText(owned);
  // Owning 3 of 5 turns the 3 red; owning 5 of 5 leaves the text uncoloured.
  if (owned < costItem->Amount()) ownedText = StringExtensions::ApplyColor(ownedText, Colors::Text::Red);
  costText->SetText(ownedText + "/" + NumberExtensions::ToAmountText(costItem->Amount()));

  ShowIcon(*costItem, IsPollen(*costItem));
  OnClick().RemoveAllListeners();
  if (IsPollen(*costItem)) {
    ShowTipOnClick(*costItem);
  } else {
    OpenPopupOnClick(costItem);
  }
}

void ItemListView::SetItems(ItemUIs items, bool resetScrollPosition) {
  // Stored before the scroll is set up, since the cells are filled from this list.
  itemUIList = std::move(items);
  scroll->Setup(static_cast<int>(itemUIList.size()), itemViewTemplate, *this, resetScrollPosition);
}

void ItemListView::UpdateCellView(int dataIndex, ItemView& cellView) {
  const std::shared_ptr<IItemUI>& item = itemUIList.at(dataIndex);
  cellView.Setup(item);
  // Added after Setup, which would remove it. The callback is looked up at the tap, so it may be
  // assigned after SetItems, and it runs in addition to a tip or popup.
  cellView.OnClick().AddListener([this, dataIndex, item] {
    if (onCellViewClicked) onCellViewClicked(dataIndex, *item);
  });
}

}  // namespace dizerod
