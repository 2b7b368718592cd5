/*
 * Builds a game's parts and drives them one frame at a time in a fixed order: input and physics,
 * then scripts, tweens and late updates, then composing. Tasks resume at named points in between,
 * so what they change before composing shows in the same frame.
 */
#include "Engine/Engine.h"

namespace dizerod {

Engine::Engine(const EngineSettings& settings)
    : random(settings.seed),
      preferences(settings.storage),
      audio(settings.audioDevice),
      display(settings.renderer) {
  Resize(kReferenceResolution);
}

Engine::~Engine() {
  scene.Root().Destroy();
  scheduler.Drain();
  // What is left waits for something that will never come, such as an event of a destroyed node.
  detail::PromiseBase::DestroyAll();
  scheduler.Drain();
}

void Engine::Resize(Vec2 outputSize) {
  const float height = std::round(kReferenceResolution.x * outputSize.y / outputSize.x);
  device.screenSize = {kReferenceResolution.x, std::clamp(height, kMinScreenHeight, kReferenceResolution.y)};
  const Vec2 density = outputSize / device.screenSize;
  // The smaller one, so that the whole screen still fits where the clamp changed its shape.
  device.pixelDensity = std::min(density.x, density.y);
  scene.Root().size = device.screenSize;
}

void Engine::Step(float frameSeconds, bool isShown) {
  clock.Advance(frameSeconds);
  display.BeginFrame();
  input.BeginFrame();
  scheduler.Run(FramePoint::Beginning);

  input.DeliverTouches();
  physics.Step();

  scene.Update();
  scheduler.Run(FramePoint::Update);
  tweens.Advance(clock.Delta());
  scene.Animate(clock.Delta());
  scheduler.Run(FramePoint::EndOfUpdate);

  scene.LateUpdate();
  scheduler.Run(FramePoint::LateUpdate);

  display.Compose(scene.Root(), isShown);
  scheduler.Run(FramePoint::EndOfFrame);
  // After the EndOfFrame tasks, as one that captures the screen may walk the scene again.
  scene.FreeDestroyed();
  if (isShown && display.IsDrawn()) sprites.DecodeAhead(display.Refresh(), display.IsBlank());
}

}  // namespace dizerod
