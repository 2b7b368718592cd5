#pragma once

#include "Engine/Graphics/Image.h"
#include "Game/UI/General/SimpleButton.h"
#include "Game/UI/General/SmartText.h"
#include "Game/UI/Views/ItemUI.h"
#include "KivScrolls/ReusableGridScroll.h"
#include "KivUI/Screens/UIScreenBehaviour.h"

namespace dizerod {

// An item's icon, plain or in a frame of its tier's colour, that tells about the item when tapped.
class BaseItemView : public Script {
 public:
  SimpleButton* selfButton = nullptr;
  Image* simpleIconImage = nullptr;
  Node* iconContainer = nullptr;
  Image* iconTierImage = nullptr;
  Image* iconImage = nullptr;

  IEvent& OnClick() const { return selfButton->OnClick(); }

 protected:
  void ShowIcon(const IItemUI& item, bool isPlain) const;
  void ShowTipOnClick(const IItemUI& item) const;
  void OpenPopupOnClick(const std::shared_ptr<IItemUI>& item) const;
};

class ItemView : public BaseItemView {
 public:
  Image* bgTierImage = nullptr;
  SmartText* amountText = nullptr;
  Node* selectedContainer = nullptr;
  Node* lockedContainer = nullptr;
  // Of the text, the background and the frame in the grey look.
  Color grayscaleColor;

  void Setup(const std::shared_ptr<IItemUI>& item, unsigned flags = 0, bool ignoreItemFlags = false) const;
};

// An ingredient: how much is owned, of how much is needed.
class ItemCostView : public BaseItemView {
 public:
  SmartText* costText = nullptr;

  void Setup(const std::shared_ptr<IItemUI>& costItem) const;
};

// An ingredient by its name alone.
class IngredientView : public UIScreenBehaviour {
 public:
  SmartText* nameText = nullptr;

  void Setup(const MaterialInfo& material) const { nameText->SetText(material.nameSingular); }
};

class ItemListView : public Script, public IReusableGridScrollDelegate<ItemView> {
 public:
  Template<ItemView> itemViewTemplate;
  ReusableGridScroll* scroll = nullptr;
  std::function<void(int index, IItemUI& item)> onCellViewClicked;

  void SetItems(ItemUIs items, bool resetScrollPosition = true);
  void ResetScrollPosition() const { scroll->ResetScrollPosition(); }
  ItemView* TryGetItemView(int index) const { return scroll->TryGetCellView<ItemView>(index); }

  void UpdateCellView(int dataIndex, ItemView& cellView) override;

 private:
  ItemUIs itemUIList;
};

}  // namespace dizerod
