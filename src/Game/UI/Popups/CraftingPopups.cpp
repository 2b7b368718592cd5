/*
 * Fills the crafting popup and the recipe list, and guides the player through a first craft. When
 * the equipment, material or recipe cache changes, CraftingPopup sorts the recipes anew and sets
 * up the scroll, whose cells are filled through UpdateCellView. Each cell reads the caches to pick
 * its state and, if craftable, passes a tap to the crafting flow. The onboarding relies on the
 * sort, as it points at cell 0.
 */
#include "Game/UI/Popups/CraftingPopups.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {
namespace {

constexpr OnboardingScreen::Message kTapCreate{
    "Crafting", "Clique no botão criar para fazer uma Mochila a Jato", {0, -204}};
constexpr OnboardingScreen::Message kCloseCrafting{
    "Crafting", "Feche a tela de crafting quando quiser.", {0, -204}};

bool IsUnlocked(const RecipeInfo& recipe) {
  return Provider::Instance().RecipesCache().HasRecipe(recipe.key);
}

// Asks for the result rather than the recipe, so two recipes with the same result count as crafted
// together.
bool IsCrafted(const RecipeInfo& recipe) {
  return Provider::Instance().EquipmentsCache().HasEquipment(recipe.resultItem->key);
}

// The views beyond the ingredients are hidden, and the ingredients beyond the views are not shown.
template <class View>
void ShowIngredients(const RecipeInfo& recipe, const std::vector<View*>& views) {
  const auto& ingredients = recipe.ingredientInfos;
  for (size_t i = 0; i < views.size(); ++i) {
    if (i < ingredients.size())
      views[i]->Setup(ItemUIFactory::Create(*ingredients[i].ingredientItem, ingredients[i].amount));
    views[i]->GetNode().SetActive(i < ingredients.size());
  }
}

}  // namespace

void CraftingPopupCell::Setup(const RecipeInfo& recipeInfo) const {
  // A recipe with too many ingredients is logged, and the cell still shows as many as it has
  // views.
  if (recipeInfo.ingredientInfos.size() > itemCostViews.size()) {
    Log::Error(
        fmt::format("CraftingPopupCell doesn't support recipe '{}' because it has more than {} ingredients",
                    recipeInfo.key, itemCostViews.size()));
  }
  ShowIngredients(recipeInfo, itemCostViews);

  const ItemInfo& result = *recipeInfo.resultItem;
  titleText->SetText(ToUpper(result.GetName(1)));
  itemBg->color = result.tierInfo->backgroundColorLight;
  resultItemView->Setup(ItemUIFactory::Create(result), ItemFlags::HideAmount);

  // Exactly one of the three shows: the crafted mark if the result is owned, else the button if
  // the recipe is unlocked, else the locked mark.
  const bool isAvailable = IsUnlocked(recipeInfo) && !IsCrafted(recipeInfo);
  createButton->GetNode().SetActive(isAvailable);
  craftedContainer->SetActive(IsCrafted(recipeInfo));
  lockedContainer->SetActive(!isAvailable && !IsCrafted(recipeInfo));
  // A cell can be set up again for another recipe, and a listener left over would craft the former
  // one too.
  createButton->OnClick().RemoveAllListeners();
  // The listener keeps a reference, so the recipe must outlive it. The popup passes recipes that
  // it got from the repository.
  if (isAvailable)
    createButton->OnClick().AddTaskVoidListener(
        [&recipeInfo] { return Provider::Instance().Flow().Crafting().Craft(&recipeInfo); });
}

Task<> CraftingPopup::OnInitialize(CancellationToken /*token*/) {
  Provider& provider = Provider::Instance();
  for (IEvent* event : {&provider.EquipmentsCache().CacheUpdated(), &provider.MaterialsCache().CacheUpdated(),
                        &provider.RecipesCache().CacheUpdated()}) {
    // Both are needed: one lets the checker see that data changed, the other asks for the redraw
    // that consults it.
    updateChecker.AddEvent(*event);
    AddEventToUpdateScreen(*event);
  }
  onboardingHelper.Initialize([this](auto screenEvent, const CancellationToken& token) {
    return ShowOnboarding(screenEvent, token);
  });
  return {};
}

Task<> CraftingPopup::OnUpdateScreen(CancellationToken /*token*/) {
  if (!updateChecker.CheckUpdated()) return {};
  UpdateRecipes();
  scroll->Setup(static_cast<int>(recipeInfos.size()), cellTemplate, *this, false);
  return {};
}

void CraftingPopup::UpdateRecipes() {
  // The order of the values is the order on screen.
  enum class Group { Available, Locked, Crafted };
  const auto groupOf = [](const RecipeInfo* recipe) {
    if (!IsUnlocked(*recipe)) return Group::Locked;
    return IsCrafted(*recipe) ? Group::Crafted : Group::Available;
  };
  recipeInfos = Provider::Instance().Repository().recipe.GetAll();
  // Stable, so a group keeps the repository's order: crafted A, locked B, available C and D become
  // C, D, B, A.
  std::stable_sort(recipeInfos.begin(), recipeInfos.end(),
                   [&groupOf](const RecipeInfo* a, const RecipeInfo* b) { return groupOf(a) < groupOf(b); });
}

Task<> CraftingPopup::ShowOnboarding(OnboardingHelper::ScreenEvent screenEvent, CancellationToken token) {
  // The run already under way waits for the focus to return, so that event must not start another
  // run.
  if (screenEvent == OnboardingHelper::ScreenEvent::FocusIn ||
      !IsOnboarding(Onboardings::Keys::FirstCrafting))
    co_return;
  auto overlay = onboardingHelper.StartOnboarding();
  co_await overlay->ShowMessage(kTapCreate, token);
  const CraftingPopupCell* cell = TryGetPopupCellView(0);
  if (!cell) co_return;

  // With nothing to craft, or a craft refused, no rewards popup will come to give the focus back.
  if (cell->createButton->GetNode().IsActive()) co_await overlay->ShowArrowToClick(cell->createButton, token);
  // Marked before the remaining waits, so leaving during them doesn't bring the onboarding back.
  CompleteOnboarding(Onboardings::Keys::FirstCrafting);
  if (!Provider::Instance().Flow().Crafting().IsRunning()) co_return;
  overlay->HideAll();

  co_await FocusInEvent().Wait(token);
  co_await overlay->ShowMessage(kCloseCrafting, token);
  co_await overlay->WaitContinueClick(token);
  overlay.Dispose();
  co_await DismissEvent().Wait(token);
}

void RecipeListPopupRow::Setup(const RecipeInfo& recipeInfo) const {
  ShowIngredients(recipeInfo, inputItemViews);
  resultItemView->Setup(ItemUIFactory::Create(*recipeInfo.resultItem));
}

Task<> RecipeListPopup::OnInitialize(CancellationToken /*token*/) {
  // Rows are made once and cover every recipe, whatever the player has unlocked.
  for (const RecipeInfo* recipe : Provider::Instance().Repository().recipe.GetAll())
    rowTemplate.Instantiate(*rowParent).Setup(*recipe);
  return {};
}

Task<> RecipeListPopup::Show(CancellationToken token) {
  // The back key may close it as well.
  Task<> clicked =
      overlayButton->OnClick().Wait(CancellationSource(token, DismissCancellationToken()).Token());
  // The wait for the tap is created before the popup is added, and also ends when the popup is
  // dismissed.
  co_await AsyncTaskExtensions::Wait(Screens().AddTopScreen(*this), token);
  co_await clicked;
  co_await AsyncTaskExtensions::Wait(Screens().RemoveScreen(*this), token);
}

}  // namespace dizerod
