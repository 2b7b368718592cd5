/*
 * Wires the buttons of three menu screens to what they open, and runs the first tutorial step on
 * the title. Each OnInitialize only registers listeners and returns without waiting; the clicks
 * later run coroutines that open a screen, or create a popup and then show it. Those coroutines
 * pass on the dismiss token of the screen that was clicked, which ties the opening to that
 * screen's life.
 */
#include "Game/UI/Screens/Menus/MenuScreens.h"

#include "Engine/Core/Device.h"
#include "Game/UI/Popups/CraftingPopups.h"
#include "Game/UI/Popups/PreGameplayPopup.h"
#include "Game/UI/Screens/SelectStage/SelectStageScreen.h"
#include "Game/UI/Screens/Situation/SituationScreen.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {
namespace {

// The trailing true is showNextIcon, since this message is followed by a wait for the continue
// button.
constexpr OnboardingScreen::Message kWelcome{
    "Bem vindo à Dizerod:",
    "Antes da gente continuar a sua jornada de colheita e cooperação, vamos te ensinar umas coisinhas que "
    "vão te ajudar(e muito) nessa aventura.",
    {0, 0},
    true};
constexpr OnboardingScreen::Message kTapPlay{"Bem vindo à Dizerod:", "Clique no botão JOGAR.", {0, 0}};

}  // namespace

Task<> LogoScreen::OnInitialize(CancellationToken /*token*/) {
  playButton->OnClick().AddTaskListener([this] { return OnPlayButtonClicked(); });
  websiteButton->OnClick().AddListener([] { Device::Current().openWebAddress(GameConstants::Website); });
  onboardingHelper.Initialize(
      [this](auto /*screenEvent*/, const CancellationToken& token) { return ShowOnboarding(token); });
  return {};
}

Task<> LogoScreen::OnPlayButtonClicked() {
  // The values match SelectStageScreen::Setup: chapter 1, without the bee animation.
  co_await OpenScreen<SelectStageScreen>(DismissCancellationToken(), 1, false);
}

Task<> LogoScreen::ShowOnboarding(CancellationToken token) {
  if (!IsOnboarding(Onboardings::Keys::GamePresentation)) co_return;
  const auto overlay = onboardingHelper.StartOnboarding();
  co_await overlay->ShowMessage(kWelcome, token);
  co_await overlay->WaitContinueClick(token);
  // Clears the welcome box before the next message activates the box and the dimming again.
  overlay->HideAll();
  co_await overlay->ShowMessage(kTapPlay, token);
  co_await overlay->ShowArrowToClick(playButton, token);
  // Marked last, after the click on the play button. Marked any earlier, the step would count as
  // done even if it was cut short.
  CompleteOnboarding(Onboardings::Keys::GamePresentation);
}

Task<> MainMenuScreen::OnInitialize(CancellationToken /*token*/) {
  devPlayButton->OnClick().AddTaskListener([this] { return OnDevPlayButtonClicked(); });
  devSituationButton->OnClick().AddTaskListener([this] { return OnDevSituationButtonClicked(); });
  return {};
}

Task<> MainMenuScreen::OnDevPlayButtonClicked() {
  // The local Ref holds on to the popup across the second await.
  const Ref<PreGameplayPopup> popup =
      co_await Screens().CreateScreen<PreGameplayPopup>(DismissCancellationToken());
  co_await popup->Show(DismissCancellationToken());
}

Task<> MainMenuScreen::OnDevSituationButtonClicked() {
  // Points at the repository's own entry, not at a copy, so it is valid only while the repository
  // keeps that entry.
  const SituationInfo* first = &Provider::Instance().Repository().situation.First();
  const Ref<SituationScreen> dialogue =
      co_await OpenScreen<SituationScreen>(DismissCancellationToken(), first);
  // No stage follows this dialogue, and during the tutorial it would have no other way out.
  dialogue->FinishEvent().AddTaskVoidListener(
      [screen = dialogue.Get()] { return Screens().RemoveScreen(*screen); });
}

Task<> CraftScreen::OnInitialize(CancellationToken /*token*/) {
  recipesButton->OnClick().AddTaskVoidListener([this] { return OnRecipesButtonClicked(); });
  return {};
}

Task<> CraftScreen::OnRecipesButtonClicked() {
  const Ref<RecipeListPopup> popup =
      co_await Screens().CreateScreen<RecipeListPopup>(DismissCancellationToken());
  co_await popup->Show(DismissCancellationToken());
}

}  // namespace dizerod
