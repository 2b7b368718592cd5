/*
 * Draws one stage of the map as locked, current or completed, and starts it when tapped. Setup
 * binds the button to a stage and must come before the first UpdateUI, which dereferences the
 * three stage entries. After that, changes in the player cache or the recipes cache trigger a
 * redraw, and the state found there decides what a tap does. The bee methods are driven from
 * outside, in order: first the waiting pose, then the flight.
 */
#include "Game/UI/Screens/SelectStage/SelectStageButton.h"

#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Utils/Navigation.h"
#include "Game/UI/Utils/ScreenHelpers.h"

namespace dizerod {

void SelectStageButton::Initialize() {
  selfButton->OnClick().AddTaskListener([this] { return OnClick(); });
  beeObject->SetActive(false);
  AddEventToUpdateUI(Provider::Instance().PlayerCache().CacheUpdated());
  AddEventToUpdateUI(Provider::Instance().RecipesCache().CacheUpdated());
}

void SelectStageButton::Setup(int chapter, int number) {
  const GameStageInfoRepository& stages = Provider::Instance().Repository().gameStage;
  stageNumber = number;
  stageId = stages.GetStageId(chapter, number);
  // The same index means the same difficulty in stageInfos, hasWon and difficultyViews, so
  // Difficulty::All has to run easy, medium, hard as well.
  for (size_t i = 0; i < stageInfos.size(); ++i)
    stageInfos[i] = &stages.GetStage(stageId, Stages::Difficulty::All[i]);
  CallUpdateScreen();
}

bool SelectStageButton::IsCurrentStage() const {
  return stageId == Provider::Instance().PlayerCache().StageId();
}

Task<> SelectStageButton::UpdateUI(CancellationToken /*token*/) {
  const PlayerCache& player = Provider::Instance().PlayerCache();
  const int current = player.GetCurrentStageNumber();
  // Progress is linear: with stage 3 current, stage 2 is completed and stage 4 is locked.
  currentState =
      stageNumber == current ? State::Current : (stageNumber < current ? State::Completed : State::Locked);

  beeObject->SetActive(currentState == State::Current);
  lockedContainer->SetActive(currentState == State::Locked);
  currentContainer->SetActive(currentState == State::Current);
  completedContainer->SetActive(currentState == State::Completed);
  starsContainer->SetActive(currentState != State::Locked);
  recipesContainer->SetActive(currentState != State::Locked);
  for (SmartText* text : levelTexts) text->SetText(std::to_string(stageNumber));

  const Stage stage = player.GetStage(stageId);
  const std::array hasWon{stage.hasWonEasy, stage.hasWonMedium, stage.hasWonHard};
  for (size_t i = 0; i < difficultyViews.size(); ++i) {
    const DifficultyView& view = difficultyViews[i];
    const RecipeInfo* recipe = stageInfos[i]->stageRecipe;
    view.star->SetActive(hasWon[i]);
    // Needs both a recipe on this level and its ownership; the null test also guards the key
    // lookup.
    view.recipe->SetActive(recipe && Provider::Instance().RecipesCache().HasRecipe(recipe->key));
    // A slot that can never be filled would promise a prize that does not exist.
    view.recipeEmpty->SetActive(recipe != nullptr);
    if (recipe) TipRegister::SetMessageTip(*view.recipeEmpty, recipe->GetName(1), recipeTipPosition);
  }
  return {};
}

Task<> SelectStageButton::OnClick() {
  if (currentState == State::Locked) co_return ShowAlert("Não liberado ainda");
  // The dismiss token goes to the wait alone; PlayStage itself is not given it.
  co_await AsyncTaskExtensions::Wait(Provider::Instance().Flow().Stage().PlayStage(stageId, true),
                                     DismissCancellationToken());
}

// Hidden until the animator has had a frame to take the new pose.
Task<> SelectStageButton::SetBeeOnLeft() {
  // Uses isHidden and not SetActive, so the active state chosen by UpdateUI is left as it was.
  beeObject->isHidden = true;
  animator->SetBool("set-bee-on-initial", true);
  co_await WaitFor(FramePoint::EndOfFrame, DismissCancellationToken());
  beeObject->isHidden = false;
}

Task<> SelectStageButton::PlayBeeAnimation(const CancellationToken& token) const {
  animator->SetTrigger("move-bee-from-initial");
  animator->SetBool("set-bee-on-initial", false);
  // The task only measures one second and does not ask the animator whether the flight has ended,
  // so a longer animation needs a longer delay here.
  return Delay(1000ms, token);
}

}  // namespace dizerod
