/*
 * Hosts a running stage: it shows the goals, drives the simulation each frame, turns game events
 * into sounds and display changes, and records the outcome. Setup copies the stage data, and
 * StartGame runs once the screen has been presented. From then on OnUpdate advances the
 * simulation, whose events arrive in RunEvent and whose end arrives in OnGameFinished. A null
 * stageInfo marks the sandbox, which ends without recording or rewards. For a real stage the win
 * or loss is stored first and then handed to the result screen.
 */
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"

#include "Game/App/AudioManager.h"
#include "Game/DebugPanels/GameplayDebugPanel.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Field/HealthBar.h"
#include "Game/Gameplay/Field/Parallax.h"
#include "Game/Gameplay/Joysticks/VirtualControls.h"
#include "Game/UI/Flows/ProviderFlow.h"
#include "Game/UI/Screens/Gameplay/GameplayResultScreen.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "KivUtils/FadeExtensions.h"

namespace dizerod {
namespace {

// True if the event holds one of the listed types; the fold expression tests them one after
// another.
template <class... Events>
bool IsAnyOf(const GameEvent& event) {
  return (std::holds_alternative<Events>(event) || ...);
}

}  // namespace

Task<> GameplayScreen::OnInitialize(CancellationToken /*token*/) {
  PresentEvent().AddTaskVoidListener([this] { return StartGame(); });
  GameplayDebugPanel& panel = GameplayDebugPanel::Get();
  // The debug panel outlives this screen, so these listeners are kept and disposed of in
  // OnFinalize. Left in place, they would call into a destroyed screen.
  panelListeners = {panel.ForceStageWinEvent().AddListener([this] { ForceEnd(true); }),
                    panel.ForceStageLoseEvent().AddListener([this] { ForceEnd(false); })};

  for (Node* node : {&goalsView->GetNode(), &simulation->GetNode(), npcBeeSpeechBubbleGroup})
    node->SetActive(false);
  // An inactive view counts as free in ProcessGameEventScoreChanged, so the views have to start
  // out hidden.
  for (const GameplayScoreView& view : scoreViews) view.node->SetActive(false);

  Provider::Instance().AudioManager().PlayGameplayTheme();
  DismissEvent().AddListener([] { Provider::Instance().AudioManager().PlayMainTheme(); });
  onboardingHelper.Initialize([this](auto /*screenEvent*/, const CancellationToken& token) {
    // The sandbox is no part of the tutorial.
    return stageInfo ? onboardingHelper.KeepScreenOpen(Onboardings::Keys::FirstStage, &closeButton->GetNode(),
                                                       token)
                     : Task<>();
  });
  return {};
}

void GameplayScreen::OnFinalize() {
  EventStopListenerExtensions::DisposeAll(panelListeners);
}

void GameplayScreen::Setup(const GameStageData* data) {
  // Copied, because the caller's data may be gone while the stage is still running.
  stageData = *data;
  if (stageData.stageId != GameStageData::kSandboxStageId) {
    stageInfo =
        &Provider::Instance().Repository().gameStage.GetStage(stageData.stageId, stageData.difficulty);
  }
  // Stages 1 and 2 share scheme 0, and stage 5 gets scheme 3. The lower bound keeps smaller ids
  // from going negative.
  simulation->parallaxColorMod->ApplyColorScheme(std::max(stageData.stageId - 2, 0));
  simulation->shootButton->GetNode().SetActive(stageData.beeData.slingshotData.has_value());
  simulation->energyBar->SetMaxHealth(stageData.beeData.maxEnergy);
}

Task<> GameplayScreen::StartGame() {
  simulation->GetNode().SetActive(true);
  // The simulation has to be initialized before the calls below, which ask it for its timer and
  // add a listener.
  simulation->Initialize(stageData,
                         [this](const GameplaySimulation::EndGameData& end) { OnGameFinished(end.hasWon); });
  simulation->AddEventListener(*this);
  timerContainer->SetActive(simulation->HasTimer());
  UpdateTimer();
  simulation->bulletReloadingBarImage->fillAmount = simulation->bulletCountBarImage->fillAmount = 1;

  // The field is already visible behind the goals, but play starts only after the button has been
  // pressed.
  co_await goalsView->Show(&stageData, DismissCancellationToken());
  simulation->StartGameplay();
  // So that the score starts out showing a zero.
  for (const GameProjectileData& projectile : stageData.projectileLauncherData.projectileDataList) {
    // Skips projectiles with a launch time of their own and those that yield no material. The
    // first one left decides which material is shown at zero.
    if (projectile.launchTime || projectile.materialKey.empty()) continue;
    simulation->IncrementScore(projectile.materialKey, 0);
    break;
  }
}

void GameplayScreen::OnUpdate() {
  // Read before the update, so the frame in which the game ends still refreshes the energy bar and
  // the timer.
  const bool wasRunning = simulation->IsRunning();
  simulation->RunUpdate();
  if (!wasRunning) return;
  simulation->energyBar->ChangeHealth(simulation->Bee().Energy(), false);
  UpdateTimer();
}

void GameplayScreen::UpdateTimer() const {
  if (!simulation->HasTimer()) return;
  // The cast drops the fraction, so 59.9 seconds show as 00:00:59. 3725 seconds give 01:02:05.
  const auto seconds = static_cast<int>(simulation->TimerSeconds());
  timerText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

// The sound and the display are handled separately: an event may have a sound and no display
// change, or the reverse.
void GameplayScreen::RunEvent(const GameEvent& event) {
  if (const AudioClip* sound = SoundOf(event)) {
    // Pollen is picked up every second or two.
    if (sound == &soundCollectMaterial) {
      Provider::Instance().AudioManager().PlayVaried(*sound);
    } else {
      Provider::Instance().AudioManager().Play(*sound);
    }
  }

  if (const auto* score = std::get_if<GameEventScoreChanged>(&event)) {
    ProcessGameEventScoreChanged(*score);
  } else if (const auto* damage = std::get_if<GameEventPlayerTakeDamage>(&event)) {
    simulation->energyBar->ChangeHealth(damage->currentEnergy, true);
  } else if (const auto* bullets = std::get_if<GameEventPlayerBulletBarChanged>(&event)) {
    simulation->bulletReloadingBarImage->fillAmount = bullets->bulletBar;
    // Divided as floats: 3 of 4 bullets give 0.75, where integer division would give 0.
    simulation->bulletCountBarImage->fillAmount =
        static_cast<float>(bullets->currentBullets) / static_cast<float>(bullets->maxBullets);
  } else if (IsAnyOf<GameEventSadBeeHealed>(event)) {
    // The message runs over many frames, so the task is let go and the event handler returns at
    // once.
    ProcessGameEventSadBeeHealed().Forget();
  }
}

// Returns the address of a member, which lets RunEvent recognize a clip by comparing pointers.
// Null means that the event is silent.
const AudioClip* GameplayScreen::SoundOf(const GameEvent& event) const {
  if (IsAnyOf<GameEventPlayerTakeDamage, GameEventVictimBeeTakeDamage, GameEventEnemyBeeTakeDamage>(event))
    return &soundTakeDamage;
  if (IsAnyOf<GameEventShieldBroken>(event)) return &soundShieldBroken;
  if (IsAnyOf<GameEventPlayerShoot>(event)) return &soundSlingshotShoot;
  if (IsAnyOf<GameEventEnemyBeeShoot>(event)) return &soundEnemyBeeShoot;
  if (IsAnyOf<GameEventEnemyBossShoot>(event)) return &soundBossBeeShoot;
  if (IsAnyOf<GameEventSadBeeHealed>(event)) return &soundHealSadBee;
  const auto* score = std::get_if<GameEventScoreChanged>(&event);
  // A score event without an increase makes no sound.
  if (!score || !score->HasIncrementedScore()) return nullptr;
  return score->materialKey == Materials::Key::MaterialPolen ? &soundCollectMaterial
                                                             : &soundCollectSpecialMaterial;
}

// Views are handed out in the order in which materials first appear. Material A takes view 0; B
// finds view 0 in use by another key and takes view 1; the next event for A matches view 0 and
// returns before reaching a free view. When no view is left, a new material is not displayed.
void GameplayScreen::ProcessGameEventScoreChanged(const GameEventScoreChanged& event) {
  for (GameplayScoreView& view : scoreViews) {
    if (!view.node->IsActive()) {
      view.icon->sprite = Provider::Instance().Repository().material.Get(event.materialKey).icon;
      view.materialKey = event.materialKey;
      view.node->SetActive(true);
    }
    if (view.materialKey == event.materialKey)
      return view.amountText->SetText(fmt::format("X{}", event.newScore));
  }
}

Task<> GameplayScreen::ProcessGameEventSadBeeHealed() {
  const GameStageInfo::StageSadBees& sadBees = stageInfo->sadBees;
  // Counts each healed bee and goes on only at the last one, so the rewards and the message come
  // once per stage.
  if (++countHelpSadBees != sadBees.sadBeeInfos.size()) co_return;
  const std::vector<RewardInfo> valid = RewardFlow::GetValidRewards(sadBees.helpSadBeeRewards);
  // Added before the check for a message, so a stage without one still gives its rewards.
  simulation->AddRewards(RewardInfoExtensions::ToDataEnum(valid));
  if (sadBees.helpSadBeeMessage.empty()) co_return;

  // Stops the stage while the player reads; Play at the end resumes it.
  simulation->Pause();
  std::string message = sadBees.helpSadBeeMessage;
  for (const auto& [item, amount] : valid)
    message += fmt::format("\n- {}x {}", amount, item->GetName(amount));
  npcBeeSpeechBubbleGroup->SetActive(true);
  npcBeeSpeechBubble->SetAvatar(*sadBees.helpSadBeeAvatar);
  // Cleared before the fade, so that no earlier text shows while the bubble appears.
  npcBeeSpeechBubble->SetMessage("");

  const CancellationToken token = DismissCancellationToken();
  co_await FadeExtensions::FadeIn(*npcBeeSpeechBubbleGroup, 0.125f, token);
  co_await npcBeeSpeechBubble->RevealMessage(message, 300ms, token);
  co_await Provider::Instance().FeedbackScreen().WaitContinueClick(token);
  npcBeeSpeechBubbleGroup->SetActive(false);
  simulation->Play();
}

void GameplayScreen::ForceEnd(bool hasWon) {
  // A forced end comes from outside the simulation, which would otherwise keep running while the
  // result is recorded.
  simulation->Pause();
  OnGameFinished(hasWon);
}

void GameplayScreen::OnGameFinished(bool hasWon) {
  // The exchange returns the old value, so the first call passes and later ones stop here. A
  // forced end and a regular one can both arrive, and recording twice would count the stage twice.
  if (std::exchange(hasProcessedEndGame, true)) return;
  if (stageInfo) {
    OnGameFinishedAsync(hasWon).Forget();
  } else {
    // The sandbox's stage is no level, and there is nothing to record.
    Screens().RemoveScreen(*this).Forget();
  }
}

// Needs a stageInfo, which OnGameFinished checks before calling.
Task<> GameplayScreen::OnGameFinishedAsync(bool hasWon) {
  const CancellationToken token = DismissCancellationToken();
  PlayerCache& player = Provider::Instance().PlayerCache();
  // Enough losses turn the next one into a win: with a limit of 3 and 2 losses recorded, the third
  // attempt counts as won. The first stage's onboarding cannot be lost either.
  hasWon = hasWon || player.LostCount() == GameConstants::LostCountToSkipStage - 1 ||
           IsOnboarding(Onboardings::Keys::FirstStage);
  // Worked out before WinStage, because it compares with the stage the player had reached before
  // this win. Replaying an earlier stage does not lead on.
  const bool willGoToNextLevel = hasWon && !IsLastOfChapter() && stageData.stageId == player.StageId();

  std::vector<RewardData> rewards;
  if (hasWon) {
    // One flush for both: being killed between them must not leave a win without its recipe.
    IPersistence::Transaction transaction = Provider::Instance().Persistence().CreateTransaction();
    player.WinStage(stageData.stageId, stageData.difficulty);
    rewards = GatherRewards();
    // Started inside the transaction and awaited after it is disposed of, so that waiting does not
    // hold the transaction open.
    Task<> granting = Provider::Instance().Flow().Reward().ApplyRewards(rewards, false);
    transaction.Dispose();
    co_await AsyncTaskExtensions::Wait(std::move(granting), token);
  } else {
    player.LoseStage();
  }
  // After a loss the rewards are empty, and the result screen then skips its rewards popup.
  co_await ReplaceScreen<GameplayResultScreen>(this, token, hasWon, willGoToNextLevel, stageData.stageId,
                                               stageData.talkOptionIndex, rewards);
}

// Relies on the chapter's stages being sorted and not empty, since back() is taken as the last
// one.
bool GameplayScreen::IsLastOfChapter() const {
  const auto stages = Provider::Instance().Repository().gameStage.GetChapterStages(stageInfo->chapterNumber,
                                                                                   stageData.difficulty);
  return stages.back()->stageNumber == stageInfo->stageNumber;
}

std::vector<RewardData> GameplayScreen::GatherRewards() const {
  std::vector<RewardData> rewards;
  for (const auto& [materialKey, amount] : simulation->ScorePerMaterial()) {
    // A material displayed with a score of zero is no reward.
    if (amount > 0) rewards.push_back({Items::Category::Material, materialKey, amount});
  }
  // The extra rewards include those for healing every sad bee. Lines for the same item are not
  // merged.
  rewards.insert(rewards.end(), simulation->ExtraRewards().begin(), simulation->ExtraRewards().end());
  // The stage's own rewards depend on whether the right talk option was chosen.
  for (const RewardInfo& reward : stageInfo->GetRewardInfos(stageData.isCorrectTalkOption))
    rewards.push_back(reward.ToData());
  return rewards;
}

}  // namespace dizerod
