// Linked into a copy of the game, so that a test can look at the scene. It changes nothing: the test
// plays through the browser's touch events.

#include <emscripten.h>
#include <emscripten/bind.h>
#include <malloc.h>

#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Utils/Navigation.h"
#include "GameDriver.h"
#include "SceneSearch.h"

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
  EM_ASM(window.probe = Module);
}

}  // namespace dizerod
