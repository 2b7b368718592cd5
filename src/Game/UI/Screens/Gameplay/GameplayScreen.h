/*
 * Declares a full screen that is also a game event listener, so one object holds both the views of
 * a run and its state. Stage data comes in through Setup and is read back through StageData, while
 * game events come in through RunEvent.
 */
#pragma once

#include "Engine/Audio/Audio.h"
#include "Game/ConfigInfos/GameplayInfos.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/UI/Screens/Gameplay/GameplayGoalsView.h"
#include "Game/UI/Utils/OnboardingHelper.h"

namespace dizerod {

// One slot of the score, taken by the first material that needs it.
struct GameplayScoreView {
  Node* node = nullptr;
  Image* icon = nullptr;
  SmartText* amountText = nullptr;
  std::string materialKey;
};

// Hosts one run of a stage, and records its result. Leaving early records nothing.
class GameplayScreen : public UIFullScreen<>, public IGameEventListener {
 public:
  // The view pointers start null, so they have to be set before any code that dereferences them
  // runs.
  GameplaySimulation* simulation = nullptr;
  Node* timerContainer = nullptr;
  SmartText* timerText = nullptr;
  SimpleButton* closeButton = nullptr;
  GameplayGoalsView* goalsView = nullptr;
  std::vector<GameplayScoreView> scoreViews;
  NpcBeeSpeechBubble* npcBeeSpeechBubble = nullptr;
  Node* npcBeeSpeechBubbleGroup = nullptr;

  AudioClip soundTakeDamage;
  AudioClip soundShieldBroken;
  AudioClip soundSlingshotShoot;
  AudioClip soundEnemyBeeShoot;
  AudioClip soundBossBeeShoot;
  AudioClip soundCollectMaterial;
  AudioClip soundCollectSpecialMaterial;
  AudioClip soundHealSadBee;

  void Setup(const GameStageData* data);
  // The reference points into this screen: it must not outlive it, and a later change to stageData
  // shows through it.
  const GameStageData& StageData() const { return stageData; }

  void RunEvent(const GameEvent& event) override;

 private:
  Task<> OnInitialize(CancellationToken token) override;
  void OnFinalize() override;
  void OnUpdate() override;

  Task<> StartGame();
  void UpdateTimer() const;
  const AudioClip* SoundOf(const GameEvent& event) const;
  void ProcessGameEventScoreChanged(const GameEventScoreChanged& event);
  Task<> ProcessGameEventSadBeeHealed();

  void ForceEnd(bool hasWon);
  void OnGameFinished(bool hasWon);
  Task<> OnGameFinishedAsync(bool hasWon);
  bool IsLastOfChapter() const;
  std::vector<RewardData> GatherRewards() const;

  // Held by value, so StageData() does not refer back to the object whose pointer was given to
  // Setup.
  GameStageData stageData;
  // None for the sandbox's stage.
  const GameStageInfo* stageInfo = nullptr;
  size_t countHelpSadBees = 0;
  bool hasProcessedEndGame = false;
  std::vector<EventStopListener> panelListeners;
  // Receives *this while the screen is still being constructed. As the last field, it is built
  // after all the others here are initialised.
  OnboardingHelper onboardingHelper{*this};
};

}  // namespace dizerod
