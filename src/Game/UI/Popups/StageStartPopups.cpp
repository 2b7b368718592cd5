/*
 * Runs two short popups: one reveals a line of speech and removes itself after a click, the other
 * offers three difficulties and returns the one chosen. The difficulty buttons are restyled when
 * the player cache reports a change, and each click checks again whether the stage may be played.
 */
#include "Game/UI/Popups/StageStartPopups.h"

#include "Game/UI/Screens/Overlays/FeedbackScreen.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {

// Keeps the avatar by pointer, so it has to stay valid until the popup has been drawn. Must run
// before drawing, which dereferences it.
void BeeTalkPopup::Setup(const BeeAvatarInfo* avatar, std::string text) {
  avatarInfo = avatar;
  message = std::move(text);
}

Task<> BeeTalkPopup::OnDrawScreen(CancellationToken token) {
  npcBeeSpeechBubble->SetAvatar(*avatarInfo);
  co_await npcBeeSpeechBubble->RevealMessage(message, 300ms, token);
  co_await Provider::Instance().FeedbackScreen().WaitContinueClick(token);
  co_await Screens().RemoveScreen(*this);
}

std::array<std::pair<SmartButton*, const char*>, 3> SelectDifficultyPopup::Choices() const {
  using namespace Stages::Difficulty;
  // Click handling and button styling both walk this table, so a button cannot get one difficulty
  // for its look and another for its click.
  return {{{easyDifficultyButton, Easy}, {mediumDifficultyButton, Medium}, {hardDifficultyButton, Hard}}};
}

Task<> SelectDifficultyPopup::OnInitialize(CancellationToken /*token*/) {
  onboardingHelper.Initialize(
      [this](auto /*screenEvent*/, const CancellationToken& token) { return ShowOnboarding(token); });
  for (const auto& choice : Choices()) {
    // The difficulty is copied into the listener, because the loop's own pair is gone when the
    // click comes.
    choice.first->OnClick().AddTaskListener(
        [this, difficulty = choice.second] { return SelectDifficulty(difficulty); });
  }
  IEvent& progressChanged = Provider::Instance().PlayerCache().CacheUpdated();
  updateChecker.SetEvent(progressChanged);
  AddEventToUpdateScreen(progressChanged);
  return {};
}

Task<> SelectDifficultyPopup::OnUpdateScreen(CancellationToken /*token*/) {
  if (!updateChecker.CheckUpdated()) return {};
  for (const auto& [button, difficulty] : Choices()) {
    const bool isOpen = Provider::Instance().PlayerCache().CanPlayStage(stageId, difficulty);
    // Changes the look of the button; the refusal itself is made in SelectDifficulty.
    button->SetButtonType(isOpen ? ButtonTypes::Tertiary : ButtonTypes::Disabled);
  }
  return {};
}

Task<> SelectDifficultyPopup::SelectDifficulty(const std::string& difficulty) {
  // A closed difficulty leaves the popup open and without a result.
  if (!Provider::Instance().PlayerCache().CanPlayStage(stageId, difficulty)) {
    ShowAlert("Complete a dificuldade anterior primeiro");
    return {};
  }
  SetResult(difficulty);
  return Screens().RemoveScreen(*this);
}

Task<> SelectDifficultyPopup::ShowOnboarding(CancellationToken token) {
  if (!IsOnboarding(Onboardings::Keys::FirstStage)) co_return;
  const auto overlay = onboardingHelper.StartOnboarding();
  // Does not complete the onboarding step. That happens in GameplayResultScreen, after the stage
  // has been played.
  co_await overlay->ShowArrowToClick(easyDifficultyButton, token);
}

}  // namespace dizerod
