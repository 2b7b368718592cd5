/*
 * Runs the map of one chapter: it numbers the stage buttons, keeps the current one under a parent
 * of its own, opens the inventory and crafting popups, and walks the player through the tutorial
 * steps that take place here. Setup hands each button its stage. Progress changes lead to
 * OnUpdateScreen, which only moves buttons between parents, as each button redraws itself. Focus
 * matters twice: it starts the bee animation, and the tutorial waits for it to know that the
 * player is back on the map.
 */
#include "Game/UI/Screens/SelectStage/SelectStageScreen.h"

#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Popups/CraftingPopups.h"
#include "Game/UI/Popups/InventoryPopups.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {
namespace {

using Message = OnboardingScreen::Message;

constexpr Message kAboutStages{"As fases",
                               "Cada fase é composta por 3 sub-níveis, em que você pode colher os materiais "
                               "necessários para produzir itens na janela de crafting.",
                               {0, 0},
                               true};
// showNextIcon stays false, because this step ends with a tap on the arrow's target and not on the
// continue button.
constexpr Message kTapFirstStage{
    "As fases", "Clique no botão da primeira fase para começar a jogar.", {0, -243}};
constexpr Message kTapInventory{
    "Inventário", "Clique no botão de inventário para ver o que você tem.", {-273, -205}};
constexpr Message kAboutRecipe{
    "Crafting", "Você recebeu uma receita para criar um equipamento.", {-273, -205}, true};
constexpr Message kTapCrafting{
    "Crafting", "Clique no botão de crafting para criar um equipamento novo.", {-273, -205}};
constexpr Message kAboutJetpack{
    "Próximo nível", "Vamos usar a Mochila a Jato no próximo nível.", {0, -205}, true};
constexpr Message kTapSecondStage{"Próximo nível", "Clique no botão da segunda fase.", {-474, -320}};
constexpr Message kCongratulations{
    "Parabéns",
    "Você finalizou o tutorial. Agora, continue a sua jornada explorando os elementos do jogo.",
    {0, -205}};

}  // namespace

void SelectStageScreen::Setup(int chapterNumber, bool withBeeAnimation) {
  showBeeAnimation = withBeeAnimation;
  int stageNumber = 0;
  // Buttons are matched to stages by their order in the list: the first gets stage 1, the second
  // stage 2.
  for (SelectStageButton* button : stageButtons) button->Setup(chapterNumber, ++stageNumber);
}

Task<> SelectStageScreen::OnInitialize(CancellationToken /*token*/) {
  FocusInEvent().AddTaskVoidListener([this](const CancellationToken& token) { return OnFocusIn(token); });
  IEvent& progressChanged = Provider::Instance().PlayerCache().CacheUpdated();
  // The checker and the screen update listen to the same event, so OnUpdateScreen can tell a
  // change in progress from an update with another cause.
  updateChecker.SetEvent(progressChanged);
  AddEventToUpdateScreen(progressChanged);
  inventoryButton->OnClick().AddTaskVoidListener([this] { return Open<PlayerItemListPopup>(); });
  // The pictures of what the inventory shows, decoded while the player looks at the map.
  for (const auto& item : PlayerItemListPopup::GetAllPlayerItems()) {
    // Items without an icon have nothing to decode.
    if (item->Info().icon) SpriteLibrary::Current().DecodeSoon(item->Info().icon.Name());
  }
  craftingButton->OnClick().AddTaskVoidListener([this] { return Open<CraftingPopup>(); });
  onboardingHelper.Initialize(
      [this](auto /*screenEvent*/, const CancellationToken& token) { return ShowOnboarding(token); });
  return {};
}

Task<> SelectStageScreen::OnUpdateScreen(CancellationToken /*token*/) {
  if (!updateChecker.CheckUpdated()) return {};
  const int current = Provider::Instance().PlayerCache().GetCurrentStageNumber();
  int stageNumber = 0;
  for (SelectStageButton* button : stageButtons) {
    // Every button is assigned again, not just the new current one, so that the former current
    // stage returns to the common parent. When progress goes from 2 to 3, button 2 goes back and
    // button 3 moves out. Keeping the world position stops them from jumping on the map.
    button->GetNode().SetParentKeepingWorldPosition(++stageNumber == current ? *currentStageButtonParent
                                                                             : *buttonsParent);
  }
  return {};
}

Task<> SelectStageScreen::OnFocusIn(CancellationToken token) {
  // Clears the flag as it reads it, so the flight plays once per Setup and not each time a closed
  // popup gives the focus back.
  if (!std::exchange(showBeeAnimation, false)) co_return;
  const auto current = std::find_if(stageButtons.begin(), stageButtons.end(),
                                    [](const SelectStageButton* button) { return button->IsCurrentStage(); });
  // The player's current stage may not be among these buttons, and then there is nothing to
  // animate.
  if (current == stageButtons.end()) co_return;
  (*current)->SetBeeOnLeft().Forget();
  // The pose set above is not awaited; this pause leaves it time to settle before the flight
  // starts.
  co_await Delay(500ms, token);
  co_await (*current)->PlayBeeAnimation(token);
  co_await Delay(200ms, token);
}

// Defined in this source file, so only code here can instantiate it.
template <class Popup>
Task<> SelectStageScreen::Open() {
  co_await OpenScreen<Popup>(DismissCancellationToken());
}

Task<> SelectStageScreen::ShowOnboarding(CancellationToken token) {
  // The steps are tried in the order of the player's progress. Each one checks its own key and
  // returns at once when it is not due, so the whole chain can be run every time.
  co_await ShowOnboarding_PlayStage(Onboardings::Keys::FirstStage, 0, &kAboutStages, &kTapFirstStage, token);
  co_await ShowOnboarding_FirstCrafting(token);
  co_await ShowOnboarding_PlayStage(Onboardings::Keys::SecondStage, 1, &kAboutJetpack, &kTapSecondStage,
                                    token);
  co_await ShowOnboarding_TutorialCompleted(token);
}

Task<> SelectStageScreen::ShowOnboarding_PlayStage(std::string key, size_t buttonIndex,
                                                   const Message* introduction, const Message* instruction,
                                                   CancellationToken token) {
  // While a stage is being started the map only shows between two popups, and the step would block the next.
  if (!IsOnboarding(key) || Provider::Instance().Flow().Stage().IsRunning()) co_return;
  const auto overlay = onboardingHelper.StartOnboarding();
  co_await overlay->ShowMessage(*introduction, token);
  co_await overlay->WaitContinueClick(token);
  co_await overlay->ShowMessage(*instruction, token);
  // at() throws when the list has no button for this index, where [] would be undefined behaviour.
  co_await overlay->ShowArrowToClick(stageButtons.at(buttonIndex)->selfButton, token);
  overlay->HideAll();
  // Holds the step open until the map has the focus again. Without it, the next step in
  // ShowOnboarding would be tried while whatever the click opened is still in front.
  co_await FocusInEvent().Wait(token);
}

Task<> SelectStageScreen::ShowOnboarding_FirstCrafting(CancellationToken token) {
  if (!IsOnboarding(Onboardings::Keys::FirstCrafting)) co_return;
  const auto overlay = onboardingHelper.StartOnboarding();
  co_await overlay->ShowMessage(kTapInventory, token);
  co_await overlay->ShowArrowToClick(inventoryButton, token);
  // Takes the box and the arrow off the screen while the inventory is open; the recipe message
  // then waits for the map to regain focus.
  overlay->HideAll();
  co_await FocusInEvent().Wait(token);
  co_await overlay->ShowMessage(kAboutRecipe, token);
  co_await overlay->WaitContinueClick(token);
  co_await overlay->ShowMessage(kTapCrafting, token);
  co_await overlay->ShowArrowToClick(craftingButton, token);
}

Task<> SelectStageScreen::ShowOnboarding_TutorialCompleted(CancellationToken token) {
  if (!IsOnboarding(Onboardings::Keys::TutorialCompleted)) co_return;
  const auto overlay = onboardingHelper.StartOnboarding();
  co_await overlay->ShowMessage(kCongratulations, token);
  co_await overlay->WaitContinueClick(token);
  // Marked after the continue click, so a step cancelled while its message is up is not counted as
  // done.
  CompleteOnboarding(Onboardings::Keys::TutorialCompleted);
}

}  // namespace dizerod
