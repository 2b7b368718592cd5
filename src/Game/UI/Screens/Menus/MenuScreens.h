#pragma once

#include "Game/UI/Utils/OnboardingHelper.h"

namespace dizerod {

// The title. It stays at the bottom of the main root for the whole run.
class LogoScreen : public UIFullScreen<> {
 public:
  SimpleButton* playButton = nullptr;
  SimpleButton* websiteButton = nullptr;

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnPlayButtonClicked();
  Task<> ShowOnboarding(CancellationToken token);

  OnboardingHelper onboardingHelper{*this};
};

// The beehive hub.
class MainMenuScreen : public UIFullScreen<> {
 public:
  SimpleButton* devPlayButton = nullptr;
  SimpleButton* devSituationButton = nullptr;

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnDevPlayButtonClicked();
  Task<> OnDevSituationButtonClicked();
};

class CraftScreen : public UIFullScreen<> {
 public:
  SimpleButton* recipesButton = nullptr;

 private:
  Task<> OnInitialize(CancellationToken token) override;
  Task<> OnRecipesButtonClicked();
};

}  // namespace dizerod
