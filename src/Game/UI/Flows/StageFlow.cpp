/*
 * Leads the player from picking a stage to the gameplay screen. PlayStage checks the required
 * equipment, asks for a difficulty if none was given, shows the situation and its feedback, asks
 * for equipment and then opens the game. Ask waits for a popup's result, and WaitFinished for a
 * screen to be finished or dismissed. These waits take the flow's main token, so disposing the
 * flow ends them.
 */
#include "Game/UI/Flows/StageFlow.h"

#include "Game/Helpers/StageHelper.h"
#include "Game/UI/Popups/SelectPlayerEquipmentPopup.h"
#include "Game/UI/Popups/StageStartPopups.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Screens/Situation/SituationFeedbackScreen.h"
#include "Game/UI/Screens/Situation/SituationScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "Game/UI/Utils/ScreenHelpers.h"

namespace dizerod {
namespace {

constexpr char kNotImplemented[] = "Level não implementado ainda";

// The wait begins before the popup is added: a quick player answers while it is still fading in.
template <class Popup, class Answer>
Task<Answer> Ask(int stageId, CancellationToken token) {
  const Ref<Popup> popup = co_await PrepareScreen<Popup>(token, stageId);
  Task<Answer> answer = popup->WaitResult(token);
  co_await AsyncTaskExtensions::Wait(Screens().AddTopScreen(*popup), token);
  co_return co_await answer;
}

}  // namespace

Task<> StageFlow::PlayNextStage(bool keepCurrentScreen, const std::string& difficulty) {
  // StageId can be one past the last stage, so PlayStage has to cope with a stage that has no
  // content.
  return PlayStage(Provider::Instance().PlayerCache().StageId(), difficulty, keepCurrentScreen);
}

Task<> StageFlow::PlayStage(int stageId, std::string difficulty, bool keepCurrentScreen) {
  // Kept for the whole coroutine, so two stage starts cannot run through these screens at once.
  const Locker::Unlocker turn = locker.LockIfAvailable(true);
  const CancellationToken token = MainCancellationToken();

  const bool isEquipped = co_await ValidateRequiredEquipments(stageId);
  if (!isEquipped) co_return;
  if (difficulty.empty()) difficulty = co_await Ask<SelectDifficultyPopup, std::string>(stageId, token);
  const SituationInfo* situationInfo = Provider::Instance().Repository().TryGetSituation(stageId);
  // Checked before the situation screen is prepared, so the player stays on the current screen.
  if (!situationInfo) co_return ShowAlert(kNotImplemented);

  const Ref<SituationScreen> situation = co_await PrepareScreen<SituationScreen>(token, situationInfo);
  Task<> showing =
      keepCurrentScreen ? Screens().AddTopScreen(*situation) : Screens().ChangeScreen(*situation);
  co_await AsyncTaskExtensions::Wait(std::move(showing), token);
  const bool hasAnswered = co_await WaitFinished(situation);
  if (!hasAnswered) co_return;
  // Read while the situation is still up, as the feedback replaces it next. The index goes both to
  // the feedback and into the stage data.
  const int talkOptionIndex = situation->SelectedTalkOptionIndex();

  const Ref<SituationFeedbackScreen> feedback =
      co_await ReplaceScreen<SituationFeedbackScreen>(situation, token, stageId, talkOptionIndex);
  const bool hasContinued = co_await WaitFinished(feedback);
  if (!hasContinued) co_return;
  const std::vector<const EquipmentInfo*> equipment = co_await AskEquipment(stageId, feedback);

  const auto stageData = StageHelper::TryCreateGameStageData(stageId, talkOptionIndex, difficulty, equipment);
  if (stageData) {
    co_await ReplaceScreen<GameplayScreen>(feedback, token, &*stageData);
  } else {
    ShowAlert(kNotImplemented);
    // The feedback has nothing to lead to, so it is taken away, unless another screen has come on
    // top of it.
    co_await AsyncTaskExtensions::Wait(Screens().RemoveIfOnTop(*feedback), token);
  }
}

Task<bool> StageFlow::ValidateRequiredEquipments(int stageId) {
  const ProviderRepository& repository = Provider::Instance().Repository();
  const auto missing = RequiredEquipmentValidator::GetRequiredEquipmentTypes(
      repository.gameStage.GetStageRequiredEquipments(stageId));
  if (missing.empty()) co_return true;

  const std::string message = "Para jogar esse nível você precisa ter os seguintes equipamentos:" +
                              RequiredEquipmentValidator::ListTypes(missing);
  const BeeAvatarInfo* zunira = &repository.beeAvatar.Get(Avatars::Key::Zunira);
  const Ref<BeeTalkPopup> popup = co_await OpenScreen<BeeTalkPopup>(MainCancellationToken(), zunira, message);
  // The refusal is returned only once the popup is closed, so PlayStage keeps its lock while the
  // message is showing.
  co_await popup->WaitDismiss(MainCancellationToken());
  co_return false;
}

// Closing the popup goes back to the feedback, whose continue button opens it again.
Task<std::vector<const EquipmentInfo*>> StageFlow::AskEquipment(int stageId,
                                                                Ref<SituationFeedbackScreen> feedback) {
  const CancellationToken token = MainCancellationToken();
  std::vector<const EquipmentInfo*> infos;
  // A player without equipment is not asked, and the game gets an empty list.
  while (Provider::Instance().EquipmentsCache().HasAny()) {
    try {
      const std::vector<Equipment> chosen =
          co_await Ask<SelectPlayerEquipmentPopup, std::vector<Equipment>>(stageId, token);
      // The pointers come from GetInfo, not from the chosen list, which is gone after this block.
      for (const Equipment& equipment : chosen) infos.push_back(&equipment.GetInfo());
      break;
    } catch (const OperationCanceled&) {
      // Only a popup that was closed goes on to the next round; a disposed flow throws again here.
      token.ThrowIfCanceled();
    }
    const bool hasContinued = co_await WaitFinished(feedback);
    // Thrown rather than returned as an empty list, which PlayStage would take as a choice of no
    // equipment and start the game.
    if (!hasContinued) throw OperationCanceled();
  }
  co_return infos;
}

template <class Screen>
Task<bool> StageFlow::WaitFinished(Ref<Screen> screen) {
  // Linked to the main token and shared by both waits, so one source can end whichever of them is
  // still pending.
  const CancellationSource race(MainCancellationToken());
  co_await WhenAny(race, screen->WaitDismiss(race.Token()), screen->FinishEvent().Wait(race.Token()));
  // A screen that is still presented was finished by its event, which gives true; one that was
  // dismissed gives false.
  co_return screen->IsPresented();
}

}  // namespace dizerod
