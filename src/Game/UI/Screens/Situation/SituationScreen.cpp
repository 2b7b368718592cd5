/*
 * Plays a dilemma in two taps: SelectTalkOption marks a row and shows the thought, and
 * ConfirmTalkOption reveals the speech and brings the continue button, whose click fires
 * finishEvent. The two share currentTalkOptionIndex, which stays readable afterwards. Setup must
 * precede the drawing, as the rows are filled from situationInfo.
 */
#include "Game/UI/Screens/Situation/SituationScreen.h"

#include "Game/UI/Utils/Navigation.h"
#include "Game/UI/Utils/ScreenHelpers.h"

namespace dizerod {

void SituationTalkOption::SetState(State state) const {
  backgroundImage->color =
      state == State::Default ? defaultColor : (state == State::Selected ? selectedColor : disabledColor);
}

Task<> SituationScreen::OnInitialize(CancellationToken /*token*/) {
  talkContinueButton->OnClick().AddListener([this] {
    // Hidden before the event goes out, so that a further tap cannot fire it again.
    talkContinueButton->GetNode().SetActive(false);
    finishEvent.Call();
  });
  playerBeeSpeechBubble->OnConfirmClick().AddTaskListener([this] { return ConfirmTalkOption(); });
  onboardingHelper.Initialize(
      [this](auto /*screenEvent*/, const CancellationToken& token) { return ShowOnboarding(token); });
  return {};
}

Task<> SituationScreen::OnDrawScreen(CancellationToken token) {
  npcBeeSpeechBubble->SetAvatar(*situationInfo->beeAvatar);
  npcBeeSpeechBubble->SetMessage(situationInfo->beeMessage);
  playerBeeSpeechBubble->SetMessage("...");

  // Rows are stripped and hidden first, so a redraw stacks no listeners. With four rows and two
  // options, the last two stay hidden.
  for (const SituationTalkOption& row : talkOptions) {
    row.button->OnClick().RemoveAllListeners();
    row.button->GetNode().SetActive(false);
  }
  for (int i = 0; i < OptionCount(); ++i) {
    SimpleButton& button = *talkOptions.at(i).button;
    button.Text().SetText(situationInfo->talkOptions[i].action);
    // The index is captured by value, so each row keeps its own.
    button.OnClick().AddTaskListener([this, i] { return SelectTalkOption(i); });
    button.GetNode().SetActive(true);
  }
  ShowRowStates();

  talkContinueButton->GetNode().SetActive(false);
  // Off until a row is selected: ConfirmTalkOption indexes the options with
  // currentTalkOptionIndex, which starts at -1.
  playerBeeSpeechBubble->SetConfirmClickEnabled(false);
  confirmChoiceText->SetActive(false);
  return PlayIntro(token);
}

Task<> SituationScreen::PlayIntro(CancellationToken token) {
  talkOptionsAnimator->SetTrigger("hide-options");
  co_await npcBeeSpeechBubble->RevealMessage(situationInfo->beeMessage, 500ms, DismissCancellationToken());
  co_await Delay(200ms, token);
  talkOptionsAnimator->SetTrigger("show-options");
}

Task<> SituationScreen::SelectTalkOption(int optionIndex) {
  // A row with missing equipment still takes taps, to name what is missing, but never becomes the
  // current one.
  if (const auto missing = MissingTypes(optionIndex); !missing.empty()) {
    ShowAlert("Você precisa ter os seguintes equipamentos:\n" +
              RequiredEquipmentValidator::ListTypes(missing));
    return {};
  }
  // Starting from -1, a tap on row 1 swaps out -1 and shows the thought; another tap on row 1
  // swaps out 1 and confirms. A tap on row 0 instead makes that the new selection.
  if (std::exchange(currentTalkOptionIndex, optionIndex) == optionIndex) return ConfirmTalkOption();

  ShowRowStates();
  playerBeeSpeechBubble->SetMessage(situationInfo->talkOptions[optionIndex].thought);
  playerBeeSpeechBubble->SetConfirmClickEnabled(true);
  playerBeeSpeechBubble->PlayScaleAnimation();
  confirmChoiceText->SetActive(true);
  return {};
}

Task<> SituationScreen::ConfirmTalkOption() {
  // Done before the wait below, so that the choice cannot change while its speech is being
  // revealed.
  for (const SituationTalkOption& row : talkOptions) {
    row.button->interactable = false;
    row.button->OnClick().RemoveAllListeners();
  }
  playerBeeSpeechBubble->PlayClickAnimation();
  playerBeeSpeechBubble->SetConfirmClickEnabled(false);
  confirmChoiceText->SetActive(false);
  co_await playerBeeSpeechBubble->RevealMessage(situationInfo->talkOptions[currentTalkOptionIndex].speech,
                                                100ms, DismissCancellationToken());
  talkContinueButton->GetNode().SetActive(true);
}

void SituationScreen::ShowRowStates() const {
  using State = SituationTalkOption::State;
  for (int i = 0; i < OptionCount(); ++i) {
    const State state = i == currentTalkOptionIndex ? State::Selected : State::Default;
    // Missing equipment outranks the selection.
    talkOptions[i].SetState(MissingTypes(i).empty() ? state : State::Disabled);
  }
}

std::vector<std::string> SituationScreen::MissingTypes(int optionIndex) const {
  return RequiredEquipmentValidator::GetRequiredEquipmentTypes(
      situationInfo->talkOptions[optionIndex].requiredEquipments);
}

Task<> SituationScreen::ShowOnboarding(CancellationToken token) {
  co_await onboardingHelper.KeepScreenOpen(Onboardings::Keys::FirstStage, &closeButton->GetNode(), token);
  co_await onboardingHelper.KeepScreenOpen(Onboardings::Keys::SecondStage, &closeButton->GetNode(), token);
}

}  // namespace dizerod
