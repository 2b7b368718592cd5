/*
 * Shows how a stage ended, then the rewards, and returns to the stage map. Setup chooses the
 * message and must run before drawing, which plays the whole sequence: speech, continue click,
 * rewards popup, onboarding progress, map. Nothing is granted here; the rewards passed in are just
 * displayed.
 */
#include "Game/UI/Screens/Gameplay/GameplayResultScreen.h"

#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"
#include "Game/UI/Screens/SelectStage/SelectStageScreen.h"
#include "Game/UI/Utils/Navigation.h"

namespace dizerod {

void GameplayResultScreen::Setup(bool hasWon, bool goesToNextLevel, int stageId, int talkOptionIndex,
                                 std::vector<RewardData> rewardLines) {
  rewards = std::move(rewardLines);
  currentStageId = stageId;
  willGoToNextLevel = goesToNextLevel;
  situationInfo = &Provider::Instance().Repository().GetSituation(stageId);
  // The talk option is looked up only after a win, and at() throws if its index is out of range.
  resultMessage =
      hasWon ? situationInfo->talkOptions.at(talkOptionIndex).winMessage : situationInfo->loseStageMessage;
  wonContainer->SetActive(hasWon);
  lostContainer->SetActive(!hasWon);
}

Task<> GameplayResultScreen::OnInitialize(CancellationToken /*token*/) {
  // Keeps the screen from being removed from the top while the sequence runs.
  // GoToSelectStageScreen lifts this before it leaves through the map.
  DisableRemoveFromTop().Keep();
  return {};
}

Task<> GameplayResultScreen::OnDrawScreen(CancellationToken token) {
  npcBeeSpeechBubble->SetAvatar(*situationInfo->beeAvatar);
  co_await npcBeeSpeechBubble->RevealMessage(resultMessage, 300ms, token);
  co_await Provider::Instance().FeedbackScreen().WaitContinueClick(token);
  if (!rewards.empty())
    co_await AsyncTaskExtensions::Wait(Provider::Instance().Flow().Reward().ShowRewardsPopupOnly(rewards),
                                       token);

  // One step per result: completing the first stage's onboarding does not also complete the
  // second's.
  if (IsOnboarding(Onboardings::Keys::FirstStage)) {
    CompleteOnboarding(Onboardings::Keys::FirstStage);
  } else if (IsOnboarding(Onboardings::Keys::SecondStage)) {
    CompleteOnboarding(Onboardings::Keys::SecondStage);
  }
  co_await GoToSelectStageScreen();
}

Task<> GameplayResultScreen::GoToSelectStageScreen() {
  auto* map = Screens().TryGetScreen<SelectStageScreen>();
  // Without a map among the open screens, closing this one is enough.
  if (!map) return Screens().RemoveScreen(*this);
  map->Setup(Provider::Instance().Repository().gameStage.GetStageChapterNumberById(currentStageId),
             willGoToNextLevel);
  // The map is drawn with its new chapter before the screens above it go, so its old state does
  // not show.
  map->DrawScreen();
  EnableRemoveFromTop();
  return Screens().RemoveUntilScreen(*map);
}

}  // namespace dizerod
