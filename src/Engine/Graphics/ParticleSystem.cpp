/*
 * Moves and draws short-lived sprites. Play starts the steady emission and releases the burst,
 * OnAnimate moves and removes particles before it emits what the rate owes, and OnDraw derives
 * scale and fade from age. Positions are relative to the `space` node if there is one, otherwise
 * to the emitter, and Emit and OnDraw must agree on that choice.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Graphics/Canvas.h"

namespace dizerod {
namespace {

float Draw(ParticleSettings::Range range) {
  return Random::Current().cosmetic.Range(range.min, range.max);
}

float Ramp(float progress, float length) {
  // No length means no fade, and avoids a division by zero. Progress 0.1 of length 0.4 gives 0.25.
  return length > 0 ? Clamp01(progress / length) : 1;
}

}  // namespace

void ParticleSystem::Play() {
  isEmitting = settings.rate > 0;
  // A burst is skipped, not postponed, when this is not running.
  if (IsRunning()) Emit(settings.burst);
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  particles.clear();
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  // As many as the rate keeps alive: 20 per second for up to 0.5 seconds make 10.
  const auto steadyCount = static_cast<size_t>(settings.rate * settings.lifetime.max);
  particles.reserve(static_cast<size_t>(settings.burst) + steadyCount + 1);

  const Vec2 origin = settings.space ? settings.space->WorldToLocal(GetNode().WorldPosition()) : Vec2{};
  const auto colorCount = static_cast<int>(settings.colors.size());
  for (int i = 0; i < count; ++i) {
    const auto colorIndex = static_cast<size_t>(Random::Current().cosmetic.Range(0, colorCount));
    const Vec2 direction = Direction(Draw(settings.direction));
    particles.push_back({.position = origin + settings.area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
                         .velocity = direction * Draw(settings.speed),
                         .color = colorCount > 0 ? settings.colors[colorIndex] : Color{},
                         .scale = Draw(settings.scale),
                         .rotation = Draw(settings.rotation),
                         .spin = Draw(settings.spin),
                         .lifetime = Draw(settings.lifetime)});
  }
}

void ParticleSystem::OnAnimate(float deltaTime) {
  for (Particle& particle : particles) {
    particle.age += deltaTime;
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity. The clamp stops a particle in a long
    // frame instead of reversing it.
    particle.velocity =
        particle.velocity * Clamp01(1 - settings.drag * deltaTime) + settings.gravity * deltaTime;
    particle.position += particle.velocity * deltaTime;
    particle.rotation += particle.spin * deltaTime;
  }
  // Keeps progress below 1 when drawing.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!isEmitting) return;
  // Fractions carry over: 10 per second at 0.016 seconds a frame owes 1.12 on the seventh, which
  // emits one and keeps 0.12.
  owed += settings.rate * deltaTime;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
}

void ParticleSystem::OnDraw(Canvas& canvas) {
  if (particles.empty() || !settings.sprite.IsThere()) return;
  const Transform space = (settings.space ? *settings.space : GetNode()).WorldTransform();
  const Sprite& sprite = settings.sprite;
  const Rect whole = Rect::Centered({}, sprite.Size());
  // Placed within the whole sprite's rectangle, so that particles turn and scale about the whole
  // sprite's centre, not the painted part's.
  const Rect painted{whole.At(sprite.Painted().min), whole.At(sprite.Painted().max)};
  for (const Particle& particle : particles) {
    const float progress = particle.age / particle.lifetime;
    const float scale = particle.scale * Lerp(1.0f, settings.endScale, progress);
    const float fade = Ramp(progress, settings.fadeIn) * Ramp(1 - progress, settings.fadeOut);
    canvas.SetTransform(space * Transform::From(particle.position, particle.rotation, {scale, scale}));
    canvas.DrawRect(painted, sprite.Region(), color * particle.color.WithAlpha(particle.color.a * fade));
  }
}

}  // namespace dizerod
