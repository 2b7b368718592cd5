/*
 * Decides which tutorial step is due, from the completed keys kept here and the current stage
 * number in PlayerCache. A call that changes the state saves and notifies; one that changes
 * nothing does neither.
 */
#include "Game/Metagame/Caches/OnboardingCache.h"

#include <nlohmann/json.hpp>

#include "Game/App/Provider.h"

namespace dizerod {

void OnboardingCache::SetEnabled(bool isEnabled) {
  if (std::exchange(onboarding.isEnabled, isEnabled) != isEnabled) SaveAndNotify();
}

bool OnboardingCache::IsOnboarding(const std::string& key) const {
  using namespace Onboardings::Keys;
  if (!IsEnabled() || IsCompleted(key)) return false;
  if (key == GamePresentation) return true;

  const int stageNumber = Provider::Instance().PlayerCache().GetCurrentStageNumber();
  if (key == FirstStage) return stageNumber == 1;
  if (key == FirstCrafting) return stageNumber == 2;
  // Stage 2 has two steps: this one becomes due only once the crafting step is completed.
  if (key == SecondStage) return stageNumber == 2 && !IsOnboarding(FirstCrafting);
  return key == TutorialCompleted && stageNumber == 3;
}

void OnboardingCache::CompleteOnboarding(const std::string& key) {
  if (IsCompleted(key)) return;
  onboarding.completedOnboardingKeys.push_back(key);
  SaveAndNotify();
}

bool OnboardingCache::IsCompleted(const std::string& key) const {
  const auto& keys = onboarding.completedOnboardingKeys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

Json OnboardingCache::ToJson() const {
  return {{"isEnabled", onboarding.isEnabled},
          {"completedOnboardingKeys", onboarding.completedOnboardingKeys}};
}

void OnboardingCache::FromJson(const Json& json) {
  // Missing members read as disabled with nothing completed, unlike a newly created record, which
  // starts enabled.
  onboarding = {json.value("isEnabled", false),
                json.value("completedOnboardingKeys", std::vector<std::string>())};
}

}  // namespace dizerod
