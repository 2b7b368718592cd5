/*
 * Turns the end conditions of a stage into a spoken list of goals and holds the stage back until
 * play is pressed. Show picks the avatar, has the bubble reveal the text from Briefing, and then
 * brings in the play button.
 */
#include "Game/UI/Screens/Gameplay/GameplayGoalsView.h"

#include "Game/App/Provider.h"
#include "Game/UI/Extensions/Extensions.h"

namespace dizerod {
namespace {

// Builds one sentence for a goal. An amount of 10 in mode 4 without a timer gives "Coletar no
// mínimo 10", the material's name and "até a energia acabar."; a goal that waits for the time to
// run out starts with "Ter" and ends in "quando".
std::string Describe(const CollectMaterialEndGameConditionData& goal, bool hasTimer) {
  // Indexed by the numeric value of materialAmountMode, so the order has to match that enum. A
  // value past the end makes at() throw.
  constexpr std::array kComparisons{"menos do que ", "mais do que ", "", "no máximo ", "no mínimo "};
  const char* const limit = hasTimer ? "o tempo" : "a energia";
  return fmt::format(
      "{} {}{} {} {}", goal.waitTimeOut ? "Ter" : "Coletar",
      kComparisons.at(static_cast<size_t>(goal.materialAmountMode)),
      NumberExtensions::ToAmountText(goal.materialAmount, '.'),
      Provider::Instance().Repository().material.Get(goal.materialKey).GetName(goal.materialAmount),
      goal.waitTimeOut ? fmt::format("quando {} acabar. ", limit) : fmt::format("até {} acabar.", limit));
}

}  // namespace

std::string GameplayGoalsView::Briefing(const GameStageData& stageData) {
  const GameStageData::EndGameCondition& goals = stageData.endGameConditionData;
  std::string message = "Seu objetivo é:";
  for (const auto& goal : goals.collectMaterials)
    message += "\n- " + Describe(goal, stageData.timerSeconds > 0);
  // One line per entry; what the entry contains does not change the text.
  for (size_t i = 0; i < goals.killEnemies.size(); ++i) message += "\n- Derrotar a Trovask";
  for (size_t i = 0; i < goals.victimBeeDie.size(); ++i)
    message += "\n- Ajudar a sua companheira até o tempo acabar";
  return message;
}

Task<> GameplayGoalsView::Show(const GameStageData* stageData, CancellationToken token) {
  GetNode().SetActive(true);
  // Hidden until the text has been revealed, so the briefing cannot be skipped by pressing play
  // early.
  playButton->GetNode().SetActive(false);
  const ProviderRepository& repository = Provider::Instance().Repository();
  const SituationInfo* situation = repository.TryGetSituation(stageData->stageId);
  // A stage without a situation has no avatar of its own and uses a default one.
  npcBeeSpeechBubble->SetAvatar(situation ? *situation->beeAvatar
                                          : repository.beeAvatar.Get(Avatars::Key::Zunira));

  co_await npcBeeSpeechBubble->RevealMessage(Briefing(*stageData), 500ms, token);
  playButton->GetNode().SetActive(true);
  co_await playButton->OnClick().Wait(token);
  GetNode().SetActive(false);
}

}  // namespace dizerod
