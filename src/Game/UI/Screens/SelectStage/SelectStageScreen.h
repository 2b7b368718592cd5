#pragma once

#include "Game/UI/Screens/SelectStage/SelectStageButton.h"
#include "Game/UI/Utils/OnboardingHelper.h"

namespace dizerod {

// The map of one chapter. The same one stays below every play and is set up again afterwards.
class SelectStageScreen : public UIFullScreen<> {
 public:
  Node* buttonsParent = nullptr;
  Node* currentStageButtonParent = nullptr;
  std::vector<SelectStageButton*> stageButtons;
  SimpleButton* inventoryButton = nullptr;
  SimpleButton* craftingButton = nullptr;

  // With the flag, the marker flies to the current stage at the next focus-in.
  void Setup(int chapterNumber, bool withBeeAnimation);

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnUpdateScreen(CancellationToken token) override;
  Task<> OnFocusIn(CancellationToken token);
  template <class Popup>
  Task<> Open();

  Task<> ShowOnboarding(CancellationToken token);
  Task<> ShowOnboarding_PlayStage(std::string key, size_t buttonIndex,
                                  const OnboardingScreen::Message* introduction,
                                  const OnboardingScreen::Message* instruction, CancellationToken token);
  Task<> ShowOnboarding_FirstCrafting(CancellationToken token);
  Task<> ShowOnboarding_TutorialCompleted(CancellationToken token);

  bool showBeeAnimation = false;
  EventUpdateChecker updateChecker;
  OnboardingHelper onboardingHelper{*this};
};

}  // namespace dizerod
