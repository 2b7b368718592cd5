#include "Game/Layouts/StartScene.h"

#include "Engine/Scene/Scene.h"
#include "Game/App/AppDelegate.h"
#include "Game/App/AudioManager.h"
#include "Game/Layouts/Catalogue.h"

namespace dizerod {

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
