/*
 * Describes the stage's particle effects as data and attaches them to nodes. Ring, Puffs and
 * Debris turn a few numbers into ParticleSettings, and the public functions combine these into
 * recipes for hits, defeats, shots, shields, pick-ups and breakages. Each recipe goes through
 * AddEffect, which makes one child node holding a ParticleEffect and one ParticleSystem per entry.
 * The returned effect is kept by the caller, which decides when it plays.
 */
#include "Game/Layouts/Stage/Effects.h"

#include "Game/Gameplay/Projectiles/GameProjectile.h"
#include "Game/Layouts/Theme.h"

namespace dizerod::StageLayouts {
namespace {

// Effects of a projectile use this as their longest lifetime, because their nodes go when the
// projectile does.
constexpr float kBrief = GameProjectile::kDestroySeconds;

// A burst of one particle that grows to 2.6 while it fades, which reads as a shock wave.
ParticleSettings Ring(Color color, float lifetime, float scale) {
  return {.sprite = "particles/ring",
          .colors = {color},
          .burst = 1,
          .lifetime = {lifetime},
          .scale = {scale},
          .endScale = 2.6f,
          .fadeOut = 0.7f};
}

// The given lifetime and speed are upper limits. With 0.3 and 520, as in a hit, puffs live 0.24 to
// 0.3 and start at 260 to 520.
ParticleSettings Puffs(Color color, int count, float lifetime, float speed) {
  return {.sprite = "particles/puff",
          .colors = {color},
          .burst = count,
          .lifetime = {0.8f * lifetime, lifetime},
          .speed = {speed / 2, speed},
          .drag = 4,
          .scale = {0.8f, 1.3f},
          .endScale = 1.5f,
          .rotation = {0, 360},
          .fadeOut = 0.6f};
}

// Pieces that fly apart, tumbling.
ParticleSettings Debris(const Sprite& sprite, int count, float lifetime, float speed) {
  // Lifetime and speed are upper limits here too: 0.55 and 700 give 0.44 to 0.55 and 420 to 700.
  // Gravity then pulls the pieces down.
  return {.sprite = sprite,
          .burst = count,
          .lifetime = {0.8f * lifetime, lifetime},
          .speed = {0.6f * speed, speed},
          .gravity = {0, -700},
          .drag = 3,
          .scale = {0.6f, 1.1f},
          .endScale = 0.7f,
          .rotation = {0, 360},
          .spin = {-400, 400}};
}

}  // namespace

ParticleEffect& AddEffect(Node& parent, Vec2 position, const std::vector<ParticleSettings>& systems) {
  Node& node = parent.AddChild({.position = position});
  auto& effect = node.Add<ParticleEffect>();
  // The systems share the effect's node, so moving or scaling that node affects the whole effect.
  for (const ParticleSettings& settings : systems)
    effect.systems.push_back(&node.Add<ParticleSystem>(settings));
  return effect;
}

ParticleEffect& AddHitEffect(Node& parent, Vec2 position, float scale) {
  ParticleEffect& effect = AddEffect(parent, position,
                                     {Ring(Theme::kBerry, 0.25f, 0.8f), Puffs(Theme::kCream, 4, 0.3f, 520),
                                      Debris("particles/star", 7, 0.55f, 700)});
  // Scaling the node leaves the recipe's own numbers alone; the boss uses 1.2 here.
  effect.GetNode().scale = Vec2(scale);
  return effect;
}

ParticleEffect& AddDefeatEffect(Node& parent) {
  return AddEffect(parent, {},
                   {Ring(Theme::kLavender, 0.35f, 1), Puffs(Theme::kCream, 14, 0.7f, 420),
                    Debris("particles/star", 10, 0.8f, 800)});
}

ParticleEffect& AddShotEffect(Node& parent, Vec2 position) {
  return AddEffect(parent, position,
                   {{.sprite = "particles/sparkle",
                     .colors = {Theme::kHoney, Theme::kAmber},
                     .burst = 6,
                     .lifetime = {0.15f, 0.3f},
                     .speed = {200, 520},
                     .direction = {-50, 50},
                     .scale = {0.5f, 0.9f},
                     .endScale = 0.3f}});
}

ParticleEffect& AddShieldBurst(Node& parent) {
  ParticleSettings shards = Debris("particles/shard", 16, 0.65f, 750);
  // Shards start spread over an area about the size of the shield instead of from one point.
  shards.area = {130, 130};
  return AddEffect(parent, {}, {Ring(Theme::kHoney, 0.35f, 1.5f), shards});
}

ParticleEffect& AddPickupEffect(Node& parent, Color color) {
  // Both systems last exactly kBrief, with no random spread that could run past it.
  return AddEffect(parent, {},
                   {Ring(color, kBrief, 0.6f),
                    {.sprite = "particles/sparkle",
                     .colors = {color, Theme::kAmber, Color{}},
                     .burst = 12,
                     .lifetime = {kBrief},
                     .speed = {380, 760},
                     .drag = 4,
                     .scale = {0.9f, 1.5f},
                     .endScale = 0.5f,
                     .spin = {-300, 300}}});
}

ParticleEffect& AddBreakEffect(Node& parent, const Sprite& debris) {
  // Puffs and Debris only shorten the lifetime they get, so nothing here outlives kBrief.
  return AddEffect(parent, {}, {Puffs(Color::Hex(0xB8AEC0), 6, kBrief, 380), Debris(debris, 9, kBrief, 720)});
}

}  // namespace dizerod::StageLayouts
