/*
 * Runs the game's life cycle: it starts the services and first screens, restarts them on request,
 * and takes them down at the end. Both the first start and a restart go through Setup, wrapped so
 * that an error ends up in the device's failure text. Setup prepares the platform, provider,
 * debugger and analytics in that order, then awaits the screens. Two flags, hasStarted and
 * canTell, keep the frame callbacks away from screens that aren't ready.
 */
#include "Game/App/AppDelegate.h"

#include "Engine/Core/Device.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/Preferences.h"
#include "Game/App/AudioManager.h"
#include "Game/DebugPanels/GameplayDebugPanel.h"
#include "Game/DebugPanels/MetagameDebugPanel.h"
#include "Game/Tools/LoggerAnalytics.h"
#include "Game/UI/Screens/Menus/MenuScreens.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"
#include "Game/UI/Screens/Overlays/TipScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "KivDebug/Debugger.h"

namespace dizerod {
namespace {

constexpr char kCannotSave[] = "Não foi possível salvar o seu progresso.";

// A start that fails leaves nothing to play, so the host ends the game with its error.
Task<> EndGameOnFailure(Task<> setup) {
  try {
    co_await setup;
  } catch (const OperationCanceled&) {
    // A cancelled start comes from quitting or restarting, so it must not be recorded as a
    // failure.
    throw;
  } catch (const std::exception& error) {
    Device::Current().failure = error.what();
  }
}

}  // namespace

void AppDelegate::OnCreate() {
  EndGameOnFailure(Setup()).Forget();
}

void AppDelegate::OnUpdate() {
  // Once each time that saving begins to fail, as soon as the player can see it.
  const int saveFailures = Preferences::Current().SaveFailures();
  // While canTell is false the difference simply remains, so a failure during start-up is told
  // once the tips exist. A count that goes from 1 to 3 between two looks gives one tip.
  if (canTell && saveFailures != toldSaveFailures) {
    toldSaveFailures = saveFailures;
    Provider::Instance().TipScreen().ShowAlertTip(kCannotSave);
  }
  const Input& input = Input::Current();
  UIScreen* screen = screenToLeave.Get();
  // The reference is weak, so a screen destroyed since the last frame reads as null here.
  // isUpdating keeps a second press from starting another removal while one is running.
  if (screen && !isUpdating && input.WasBackKeyPressed() && input.isEnabled) GoBack(screen).Forget();
}

// Noted just before drawing, because a tap in the key's own frame may uncover a screen not yet seen.
void AppDelegate::OnLateUpdate() {
  screenToLeave = {};
  // With a single screen on the root the reference stays empty, and the back key has nothing to
  // leave.
  if (hasStarted && Screens().GetNumberOfScreens(screenRoot) >= 2)
    screenToLeave = *Screens().GetTopScreen(screenRoot);
}

// The screens end first, while everything that their tasks unwind through is still there.
void AppDelegate::OnDestroy() {
  ExitGame();
  // Destruction can come before SetupProvider has run, and then there is no screen manager to ask.
  if (hasProvider) Screens().RemoveAllScreensFromAllRoots();
  Analytics::SetAnalytics(nullptr);
  Debugger::Initialize();
  Provider::DestroyInstance();
}

Task<> AppDelegate::GoBack(Ref<UIScreen> screen) {
  isUpdating = true;
  const Undoer end([this] { isUpdating = false; });
  co_await AsyncTaskExtensions::Wait(Screens().RemoveIfOnTop(*screen), GetCancellationToken());
}

Task<> AppDelegate::RestartGame() {
  // This is no coroutine, so the cancelling and the removal happen at the call itself, before the
  // new Setup begins.
  ExitGame();
  Screens().RemoveAllScreensFromAllRoots();
  return EndGameOnFailure(Setup());
}

Task<> AppDelegate::Setup() {
  // SetupProvider replaces the Provider, whose tip screen is null until SetupScreens is called in
  // StartGame.
  canTell = false;
  // ExitGame cancelled the previous source, and tokens from it would stop the new start as well.
  cancellationTokenSource = CancellationSource();
  SetupPlatform();
  SetupProvider();
  SetupDebugger();
  Analytics::SetAnalytics(std::make_unique<LoggerAnalytics>(Provider::Instance().Serializer()));
  co_await StartGame();
  hasStarted = true;
  canTell = true;
}

void AppDelegate::SetupPlatform() {
  Device& device = Device::Current();
  device.neverSleep = true;
  device.multiTouch = true;
  device.backKeyLeavesApp = false;
  device.targetFrameRate = 60;
}

void AppDelegate::SetupProvider() {
  const auto screenManager = std::make_shared<ScreenManager>(*screenRoot, *screenWaitRoot, overlayTemplate);
  audioManager->Initialize();
  // Must come before Provider's Initialize, which takes the starting rewards from this repository
  // when it creates a new game.
  providerRepository.Initialize();
  hasProvider = true;
  Provider::CreateInstance().Initialize(this, screenManager, audioManager, providerRepository);
}

void AppDelegate::SetupDebugger() {
  Debugger::Initialize();
  Debugger::AddDebugPanel(std::make_shared<MetagameDebugPanel>());
  Debugger::AddDebugPanel(std::make_shared<GameplayDebugPanel>());
  for (const WeakRef<Node>& node : debuggerNodes) {
    // After a restart these nodes are already gone, which the weak references show as null.
    if (node.Get()) node.Get()->Destroy();
  }
}

Task<> AppDelegate::StartGame() {
  // Taken once, so the whole start stays tied to its own source even if a restart replaces the
  // member meanwhile.
  const CancellationToken token = GetCancellationToken();
  auto tipRequest = Screens().CreateScreen<TipScreen>(token);
  auto feedbackRequest = Screens().CreateScreen<FeedbackScreen>(token);
  auto onboardingRequest = Screens().CreateScreen<OnboardingScreen>(token);
  const Ref<TipScreen> tip = co_await tipRequest;
  const Ref<FeedbackScreen> feedback = co_await feedbackRequest;
  const Ref<OnboardingScreen> onboarding = co_await onboardingRequest;

  std::vector<Task<>> additions;
  additions.push_back(Screens().AddTopScreen(*tip, screenTipRoot));
  additions.push_back(Screens().AddTopScreen(*feedback, screenFeedbackRoot));
  additions.push_back(Screens().AddTopScreen(*onboarding, screenOnboardingRoot));
  co_await AsyncTaskExtensions::Wait(WhenAll(std::move(additions)), token);
  Provider::Instance().SetupScreens(*tip, *feedback, *onboarding);

  co_await OpenScreen<LogoScreen>(token);
  audioManager->PlayMainTheme();
}

}  // namespace dizerod
