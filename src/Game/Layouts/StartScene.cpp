#include "Game/Layouts/StartScene.h"

#include "Engine/Scene/Scene.h"
#include "Game/App/AppDelegate.h"
#include "Game/App/AudioManager.h"
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"
#include "Game/Layouts/Theme.h"
#include "Game/UI/General/DownloadWait.h"

namespace dizerod {

namespace {

// Below the middle, where the title's button and the screens' own stay clear of it. It has only pictures
// that the page brings before the first frame.
void AddDownloadWait(Node& root) {
  constexpr float kWidth = 560;
  Node& node = root.AddChild(Placement::Fill("downloadWait"));
  auto& wait = node.Add<DownloadWait>();
  wait.width = kWidth - 12;
  wait.panel = &node.AddChild(Placement::Fill("waitingForFiles"));
  BlockTouches(*wait.panel);
  Node& bar = AddImage(*wait.panel, "ui/bar-back", {.position = {0, -330}, .size = {kWidth, 56}}).GetNode();
  wait.fill = &AddImage(bar, "ui/bar-fill", Placement::Fill("", Insets::All(6)), Theme::kHoney);
  wait.fill->mode = Image::Mode::FillHorizontal;
  wait.bee = &AddFlyingBee(bar, "hero", {.position = {0, 40}, .scale = {0.3f, 0.3f}});
  wait.panel->SetActive(false);
}

}  // namespace

void BuildStartScene(Edition edition) {
  RegisterLayouts(edition);
  Scene::Current().Root().BuildChild(Placement::Fill("StartScene"), [edition](Node& root) {
    auto& app = root.Add<AppDelegate>(Configuration::Load());
    app.screenWaitRoot = &root.AddChild(Placement::Fill("waitRoot"));
    app.screenWaitRoot->isHidden = true;
    // From the back to the front: the continue button stays usable while the tutorial blocks touches.
    app.screenRoot = &root.AddChild(Placement::Fill("screenRoot"));
    app.screenOnboardingRoot = &root.AddChild(Placement::Fill("onboardingRoot"));
    app.screenFeedbackRoot = &root.AddChild(Placement::Fill("feedbackRoot"));
    app.screenTipRoot = &root.AddChild(Placement::Fill("tipRoot"));
    AddDownloadWait(root);
    app.overlayTemplate = Template<UIScreenOverlay>{"OverlayScreenshot"};

    app.audioManager = &root.Add<AudioManager>();
    app.audioManager->clickSound = AudioClip("click");
    app.audioManager->mainThemeSound = AudioClip("main-theme");
    app.audioManager->gameplayThemeSound = AudioClip("gameplay-theme");

    Node& debugRoot = root.AddChild(Placement::Fill("debugRoot"));
    AddDebugger(debugRoot);
    if (edition == Edition::Player) app.debuggerNodes.emplace_back(debugRoot);
  });
}

}  // namespace dizerod
