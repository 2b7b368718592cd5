#pragma once

#include <optional>

#include "Game/App/ProviderRepository.h"
#include "KivUI/Screens/Roots/RootWithOverlay.h"

namespace dizerod {

class AudioManager;

// Where the game begins: the one script of the start scene.
class AppDelegate : public Script {
 public:
  explicit AppDelegate(Configuration configuration) : providerRepository(std::move(configuration)) {}

  Node* screenRoot = nullptr;
  Node* screenWaitRoot = nullptr;
  Node* screenTipRoot = nullptr;
  Node* screenFeedbackRoot = nullptr;
  Node* screenOnboardingRoot = nullptr;
  std::optional<Template<UIScreenOverlay>> overlayTemplate;
  AudioManager* audioManager = nullptr;
  // The debugger and its opener, when start-up is to remove them.
  std::vector<WeakRef<Node>> debuggerNodes;

  bool HasStarted() const { return hasStarted; }
  // Cancelled when the game quits or restarts.
  CancellationToken GetCancellationToken() const { return cancellationTokenSource.Token(); }

  void ExitGame() const { cancellationTokenSource.Cancel(); }
  Task<> RestartGame();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  Task<> Setup();
  static void SetupPlatform();
  void SetupProvider();
  void SetupDebugger();
  Task<> StartGame();
  Task<> GoBack(Ref<UIScreen> screen);

  ProviderRepository providerRepository;
  CancellationSource cancellationTokenSource;
  // What the back key would leave: the screen that the player sees, unless that is the title.
  WeakRef<UIScreen> screenToLeave;
  bool hasProvider = false;
  bool hasStarted = false;
  bool isUpdating = false;
  // Whether the tips are there, which a restart takes away for a while.
  bool canTell = false;
  // Of the times that saving began to fail, those that the player was told of.
  int toldSaveFailures = 0;
};

}  // namespace dizerod
