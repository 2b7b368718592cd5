#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/ConfigInfos/GameplayInfos.h"
#include "Game/UI/General/SimpleButton.h"
#include "Game/UI/Screens/Overlays/TipScreen.h"
#include "KivUI/Screens/UIScreenBehaviour.h"

namespace dizerod {

// One stage of the map.
class SelectStageButton : public UIScreenBehaviour {
 public:
  enum class State { Locked, Current, Completed };

  struct DifficultyView {
    Node* star = nullptr;
    // Shown once the level's recipe is owned, over the empty slot that names it when tapped.
    Node* recipe = nullptr;
    Node* recipeEmpty = nullptr;
  };

  Node* lockedContainer = nullptr;
  Node* currentContainer = nullptr;
  Node* completedContainer = nullptr;
  Node* starsContainer = nullptr;
  Node* recipesContainer = nullptr;
  Node* beeObject = nullptr;
  SimpleButton* selfButton = nullptr;
  Animator* animator = nullptr;
  // Easy, medium and hard.
  std::array<DifficultyView, 3> difficultyViews;
  TipPosition recipeTipPosition = TipPosition::Bottom;
  std::vector<SmartText*> levelTexts;

  void Setup(int chapter, int number);
  bool IsCurrentStage() const;

  // The marker waits to the left of the stage, and then flies onto it.
  Task<> SetBeeOnLeft();
  Task<> PlayBeeAnimation(const CancellationToken& token) const;

 private:
  void Initialize() override;
  Task<> UpdateUI(CancellationToken token) override;
  Task<> OnClick();

  int stageId = 0;
  int stageNumber = 0;
  std::array<const GameStageInfo*, 3> stageInfos{};
  State currentState = State::Locked;
};

}  // namespace dizerod
