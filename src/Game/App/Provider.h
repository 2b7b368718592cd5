/*
 * Gives the rest of the game one place to reach its services, screens, configuration and saved
 * data. It has to be filled in three steps: CreateInstance, then Initialize, then SetupScreens
 * once the three standing screens exist. An accessor used before its step dereferences a null
 * pointer.
 */
#pragma once

#include <array>

#include "Game/App/ProviderRepository.h"
#include "Game/Metagame/Caches/ItemCaches.h"
#include "Game/Metagame/Caches/OnboardingCache.h"
#include "Game/Metagame/Caches/PlayerCache.h"
#include "Game/Metagame/Utils/Inventory.h"
#include "Game/Utils/Persistence.h"

namespace dizerod {

// Declarations are enough for the pointers and references below, which keeps the headers of
// screens and managers out of this one.
class AppDelegate;
class AudioManager;
class FeedbackScreen;
class OnboardingScreen;
class ProviderFlow;
class ScreenManager;
class TipScreen;

// The service locator, made anew at every start and restart.
class Provider {
 public:
  // Defined in the source file, where ProviderFlow is a complete type.
  ~Provider();

  // Throws when there is no instance, as before the first CreateInstance or after DestroyInstance.
  static Provider& Instance();
  // Disposes the flows of the one that it replaces.
  static Provider& CreateInstance();
  static void DestroyInstance();

  // Loads the saved game, or creates and saves a new one.
  void Initialize(dizerod::AppDelegate* app, std::shared_ptr<dizerod::ScreenManager> screens,
                  dizerod::AudioManager* audio, const ProviderRepository& configuration);
  void SetupScreens(dizerod::TipScreen& tip, dizerod::FeedbackScreen& feedback,
                    dizerod::OnboardingScreen& onboarding);

  // The accessors bear the names of their types and hide them inside the class, hence the
  // dizerod:: in front of each type.
  dizerod::AppDelegate& AppDelegate() const { return *appDelegate; }
  dizerod::ScreenManager& ScreenManager() const { return *screenManager; }
  dizerod::AudioManager& AudioManager() const { return *audioManager; }
  dizerod::TipScreen& TipScreen() const { return *tipScreen; }
  dizerod::FeedbackScreen& FeedbackScreen() const { return *feedbackScreen; }
  dizerod::OnboardingScreen& OnboardingScreen() const { return *onboardingScreen; }
  ProviderFlow& Flow() const { return *flow; }
  const ProviderRepository& Repository() const { return *repository; }

  const ISerializer& Serializer() const { return serializer; }
  IPersistence& Persistence() { return persistence; }
  dizerod::PlayerCache& PlayerCache() { return playerCache; }
  dizerod::EquipmentsCache& EquipmentsCache() { return equipmentsCache; }
  dizerod::MaterialsCache& MaterialsCache() { return materialsCache; }
  dizerod::RecipesCache& RecipesCache() { return recipesCache; }
  dizerod::OnboardingCache& OnboardingCache() { return onboardingCache; }
  const dizerod::Inventory& Inventory() const { return inventory; }

 private:
  Provider();

  // The order is that of loading, creating and saving. A new cache has to be added here too, or it
  // takes part in none of them.
  std::array<BaseCache*, 5> Caches();
  bool TryLoadGame();
  void CreateNewGame();

  // Not owned, like the other raw pointers here: their objects must outlive this instance or be
  // replaced along with it.
  dizerod::AppDelegate* appDelegate = nullptr;
  std::shared_ptr<dizerod::ScreenManager> screenManager;
  dizerod::AudioManager* audioManager = nullptr;
  dizerod::TipScreen* tipScreen = nullptr;
  dizerod::FeedbackScreen* feedbackScreen = nullptr;
  dizerod::OnboardingScreen* onboardingScreen = nullptr;
  std::unique_ptr<ProviderFlow> flow;
  // Points at the configuration given to Initialize, so that object must stay in place.
  const ProviderRepository* repository = nullptr;

  // Declared before persistence, which is constructed from it: members are initialised in the
  // order of their declaration.
  JsonTextSerializer serializer;
  KeyValuePersistence persistence{serializer};
  dizerod::PlayerCache playerCache;
  dizerod::EquipmentsCache equipmentsCache;
  dizerod::MaterialsCache materialsCache;
  dizerod::RecipesCache recipesCache;
  dizerod::OnboardingCache onboardingCache;
  dizerod::Inventory inventory;
};

}  // namespace dizerod
