#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Animation/Tween.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Catalog.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tasks/Scheduler.h"

namespace dizerod {

// The defaults need no window, sound card or file.
struct EngineSettings {
  std::uint64_t seed = 1;
  std::shared_ptr<PreferenceStorage> storage = std::make_shared<MemoryStorage>();
  std::shared_ptr<AudioDevice> audioDevice = std::make_shared<AudioDevice>();
  // Only for screen captures; the host draws `display.List()` itself.
  Renderer* renderer = nullptr;
};

// Everything that runs a game, made and stepped by a host or a test. Game code does not include this:
// it reaches each part through that part's `Current()`.
class Engine {
 public:
  explicit Engine(const EngineSettings& settings = {});
  // Destroys the scene and ends every task.
  ~Engine();

  // Fits the logical screen to an output of so many real pixels, letterboxed beyond 16:9 and 20:9.
  void Resize(Vec2 outputSize);
  // Only a frame that is shown builds the draw list, and takes on the work that is spread over frames.
  void Step(float frameSeconds, bool isShown = true);

  Device device;
  Clock clock;
  Random random;
  Preferences preferences;
  Audio audio;
  SpriteLibrary sprites;
  Font font;
  Scheduler scheduler;
  Tweens tweens;
  Catalog catalog;
  Input input;
  Display display;
  Scene scene;
  Physics physics;
};

}  // namespace dizerod
