/*
 * Keeps the tutorial's switch and its completed step keys as a saved entry, and answers which step
 * is due.
 */
#pragma once

#include "Game/Metagame/Caches/BaseCache.h"
#include "Game/Metagame/Models/Models.h"

namespace dizerod {

class OnboardingCache : public BaseCache {
 public:
  OnboardingCache() : BaseCache("onboardingcache") {}

  // A fresh record has the tutorial enabled and no step completed.
  void Create() override { onboarding = {}; }

  bool IsEnabled() const { return onboarding.isEnabled; }
  void SetEnabled(bool isEnabled);
  // Whether that step of the tutorial is due now.
  bool IsOnboarding(const std::string& key) const;
  void CompleteOnboarding(const std::string& key);

 private:
  Json ToJson() const override;
  void FromJson(const Json& json) override;
  bool IsRequired() const override { return true; }
  bool IsCompleted(const std::string& key) const;

  Onboarding onboarding;
};

}  // namespace dizerod
