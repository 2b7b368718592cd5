/*
 * Puts the game's recipes into two popups: a crafting list with reusable cells, and a plain table
 * of inputs and results. CraftingPopup is the delegate of its own scroll: it holds the sorted
 * recipes and fills a cell by index. Cells and rows have no recipe field; Setup writes one into
 * their views.
 */
#pragma once

#include "Game/UI/Utils/OnboardingHelper.h"
#include "Game/UI/Views/ItemViews.h"
#include "KivUI/UpdateCheckers.h"

namespace dizerod {

class CraftingPopupCell : public Script {
 public:
  SmartText* titleText = nullptr;
  Image* itemBg = nullptr;
  ItemView* resultItemView = nullptr;
  std::vector<ItemCostView*> itemCostViews;
  SimpleButton* createButton = nullptr;
  Node* craftedContainer = nullptr;
  Node* lockedContainer = nullptr;

  void Setup(const RecipeInfo& recipeInfo) const;
};

// Every recipe: those that can be crafted, then the locked ones, then those crafted already.
class CraftingPopup : public UIPopupScreen<>, public IReusableGridScrollDelegate<CraftingPopupCell> {
 public:
  Template<CraftingPopupCell> cellTemplate;
  ReusableGridScroll* scroll = nullptr;

  // May be null, so the result has to be checked before use.
  CraftingPopupCell* TryGetPopupCellView(int index) const {
    return scroll->TryGetCellView<CraftingPopupCell>(index);
  }
  void UpdateCellView(int dataIndex, CraftingPopupCell& cellView) override {
    cellView.Setup(*recipeInfos.at(dataIndex));
  }

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnUpdateScreen(CancellationToken token) override;
  Task<> ShowOnboarding(OnboardingHelper::ScreenEvent screenEvent, CancellationToken token);
  void UpdateRecipes();

  // Pointers from the repository, in screen order. A cell's `dataIndex` is a position in here, so
  // the list is rebuilt before the scroll is set up with its size.
  std::vector<const RecipeInfo*> recipeInfos;
  MultipleUpdateChecker updateChecker;
  OnboardingHelper onboardingHelper{*this};
};

class RecipeListPopupRow : public Script {
 public:
  // Needs a view for each ingredient of the longest recipe; those left over are hidden.
  std::vector<ItemView*> inputItemViews;
  ItemView* resultItemView = nullptr;

  void Setup(const RecipeInfo& recipeInfo) const;
};

class RecipeListPopup : public UIPopupScreen<> {
 public:
  SimpleButton* overlayButton = nullptr;
  Node* rowParent = nullptr;
  Template<RecipeListPopupRow> rowTemplate;

  // Adds itself, and leaves when the overlay is tapped.
  Task<> Show(CancellationToken token);

 private:
  Task<> OnInitialize(CancellationToken token) override;
};

}  // namespace dizerod
