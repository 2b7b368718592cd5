/*
 * Keeps the single Provider and decides how its game data comes into being. Initialize stores the
 * services, then either loads the five caches or creates them anew with the starting rewards. A
 * failed load falls through to the new game, which first copies the old entries under other names.
 */
#include "Game/App/Provider.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Metagame/Utils/RewardApplier.h"
#include "Game/UI/Flows/ProviderFlow.h"

namespace dizerod {
namespace {

std::unique_ptr<Provider> instance;

}  // namespace

// Defined here, like the destructor, because the header only declares ProviderFlow and a
// unique_ptr needs the full type to create or delete it.
Provider::Provider() : flow(std::make_unique<ProviderFlow>()) {}

Provider::~Provider() = default;

Provider& Provider::Instance() {
  if (!instance) throw Error("There is no Provider");
  return *instance;
}

Provider& Provider::CreateInstance() {
  DestroyInstance();
  instance.reset(new Provider());
  return *instance;
}

void Provider::DestroyInstance() {
  // The flow is disposed while the instance is still set, so code that runs during disposal can
  // still reach Instance().
  if (instance) instance->flow->Dispose();
  instance.reset();
}

void Provider::Initialize(dizerod::AppDelegate* app, std::shared_ptr<dizerod::ScreenManager> screens,
                          dizerod::AudioManager* audio, const ProviderRepository& configuration) {
  appDelegate = app;
  screenManager = std::move(screens);
  audioManager = audio;
  repository = &configuration;
  // The player's entry alone decides whether there is a save to load.
  if (!playerCache.HasSave() || !TryLoadGame()) CreateNewGame();
}

void Provider::SetupScreens(dizerod::TipScreen& tip, dizerod::FeedbackScreen& feedback,
                            dizerod::OnboardingScreen& onboarding) {
  tipScreen = &tip;
  feedbackScreen = &feedback;
  onboardingScreen = &onboarding;
}

std::array<BaseCache*, 5> Provider::Caches() {
  return {&playerCache, &equipmentsCache, &materialsCache, &recipesCache, &onboardingCache};
}

bool Provider::TryLoadGame() {
  for (BaseCache* cache : Caches()) {
    try {
      cache->Load();
    } catch (const std::exception& error) {
      Log::Error(fmt::format("Saved entry '{}' is damaged, so a new game starts: {}", cache->SaveId(),
                             error.what()));
      // Caches before this one are loaded and later ones are not. CreateNewGame therefore has to
      // create all five again.
      return false;
    }
  }
  return true;
}

void Provider::CreateNewGame() {
  const IPersistence::Transaction transaction = persistence.CreateTransaction();
  for (BaseCache* cache : Caches()) {
    // Whatever is here belongs to a save that could not be used; someone may still rescue it.
    if (const auto text = persistence.TryLoadText(cache->SaveId())) {
      // Lets the storage pick a name that no entry has yet, so an earlier rescued copy isn't
      // overwritten.
      const auto isTaken = [this](const std::string& name) { return persistence.HasId(name); };
      persistence.Save(PreferenceStorage::FreeDamagedName(cache->SaveId(), isTaken), *text);
    }
    cache->Create();
  }
  // Rewards come after every cache is created and before any is saved, so the first save already
  // contains them.
  RewardApplier::Apply(RewardInfoExtensions::ToDataEnum(repository->initialPlayerInfo->rewardInfos));
  for (const BaseCache* cache : Caches()) cache->Save();
}

}  // namespace dizerod
