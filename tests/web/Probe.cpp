// A copy of the game that a test can look into: at the scene, and at what the game asked of the mixer.
// It changes nothing: the test plays through the browser's touch events.

#include <emscripten.h>
#include <emscripten/bind.h>
#include <malloc.h>

#include <string>
#include <utility>

#include "Engine/Audio/MixerDevice.h"
#include "Engine/Host/RunGame.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"
#include "Game/Layouts/StartScene.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "GameDriver.h"
#include "SceneSearch.h"
#include "SoundRecorder.h"

namespace dizerod {
namespace {

using emscripten::val;

val ToPoint(Vec2 point) {
  return val::array(std::vector{val(point.x), val(point.y)});
}

val PlaceToTap(const std::string& target) {
  for (Node* node : SceneSearch::Find(target)) {
    if (SceneSearch::IsTappable(*node)) return ToPoint(node->WorldRect().Center());
  }
  return val::null();
}

bool ShowsNode(const std::string& target) {
  return !SceneSearch::Find(target).empty();
}

// Null unless a stage is running.
val DescribeStage() {
  auto* screen = dynamic_cast<GameplayScreen*>(Screens().GetTopScreen());
  if (!screen || !screen->simulation || !screen->simulation->IsRunning()) return val::null();

  std::vector<val> pickups;
  int shots = 0;
  for (IGameUpdatable* updatable : screen->simulation->GetUpdatables()) {
    const auto* projectile = dynamic_cast<GameProjectile*>(updatable);
    if (projectile && projectile->IsCollectable() && !projectile->IsSpent()) {
      pickups.push_back(ToPoint(projectile->Position()));
    }
    const auto* bullet = dynamic_cast<GameBullet*>(updatable);
    if (bullet && bullet->IsFromPlayer()) ++shots;
  }
  val stage = val::object();
  stage.set("bee", ToPoint(screen->simulation->Bee().Position()));
  stage.set("pickups", val::array(pickups));
  stage.set("shots", shots);
  return stage;
}

// Every request made of the mixer since the last call, a line each, on the mixer's clock, in a page that
// was given `window.keepsSoundRequests` before it loaded.
std::string soundRequests;

std::string TakeSoundRequests() {
  return std::exchange(soundRequests, {});
}

// What the game's allocations hold, of the WebAssembly memory that never shrinks.
size_t HeapInUse() {
  return mallinfo().uordblks;
}

}  // namespace

EMSCRIPTEN_BINDINGS(probe) {
  emscripten::function("placeToTap", &PlaceToTap);
  emscripten::function("showsNode", &ShowsNode);
  emscripten::function("showsText", &SceneSearch::ShowsText);
  emscripten::function("topScreen", &GameDriver::TopScreenName);
  emscripten::function("stage", &DescribeStage);
  emscripten::function("heapInUse", &HeapInUse);
  emscripten::function("takeSoundRequests", &TakeSoundRequests);
  EM_ASM(window.probe = Module);
}

}  // namespace dizerod

int main() {
  using namespace dizerod;
  return RunGame([] {
    // Before the title asks for its theme, and only for a test that asks for it before the page loads:
    // formatting the requests costs the first frames some compiling.
    auto* mixer = dynamic_cast<MixerDevice*>(&Audio::Current().Device());
    if (mixer && EM_ASM_INT(return !!window.keepsSoundRequests)) {
      mixer->SetListener(
          [](double now, const std::string& request) { soundRequests += SoundLogLine(now, request); });
    }
    BuildStartScene(Edition::Player);
  });
}
