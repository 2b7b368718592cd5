/*
 * Builds whatever flies through the stage: pick-ups, rocks, homing bees, bullets and the launch
 * warning. Thrown things share AddProjectile, which puts picture and trigger on a body child, and
 * bullets share AddBullet, which puts the trigger on the root and the picture in a child.
 * RegisterProjectiles files the builders under "Projectile/" and "Bullet/" names, by which other
 * code asks for them, so a name must change in both places.
 */
#include "Engine/Scene/Catalog.h"
#include "Game/Constants/Constants.h"
#include "Game/Gameplay/Projectiles/GameBullet.h"
#include "Game/Gameplay/Projectiles/GameProjectile.h"
#include "Game/Gameplay/Projectiles/GameProjectileIndicator.h"
#include "Game/Layouts/Stage/Effects.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"
#include "Game/Layouts/Theme.h"

// Pick-ups reach a little beyond their pictures, and whatever hurts stops a little short of its own.
namespace dizerod::StageLayouts {
namespace {

// The trigger moves with the body child but reports the root as its body. Effects are hung on the
// root by the callers, so they do not depend on what happens to the body.
GameProjectile& AddProjectile(Node& root, ContactLayer layer, float radius) {
  auto& projectile = root.Add<GameProjectile>();
  projectile.bodyTransform = &root.AddChild({.name = "body"});
  AddTrigger(*projectile.bodyTransform, root, layer, {.radius = radius});
  return projectile;
}

void BuildPickup(Node& root, const std::string& materialKey) {
  // Every material but MaterialPolen counts as rare and gets a larger glow, a larger picture,
  // sparkles and a lavender burst.
  const bool isRare = materialKey != Materials::Key::MaterialPolen;
  GameProjectile& projectile = AddProjectile(root, ContactLayer::Pickup, 64);
  Node& body = *projectile.bodyTransform;
  // AddPulse reads the scale it finds, so a rare glow swells from 1.3 to 1.56 and a common one
  // from 1 to 1.2.
  AddPulse(
      AddImage(body, "stage/pickup-glow", {.scale = Vec2(isRare ? 1.3f : 1)}, Color::Hex(0xFFF0A0)).GetNode(),
      0.2f, 0.8f);
  AddImage(body, "items/" + materialKey, {.scale = Vec2(isRare ? 0.72f : 0.62f)});
  if (isRare) {
    AddEffect(body, {},
              {{.sprite = "particles/sparkle",
                .colors = {Color{}, Theme::kHoney},
                .rate = 8,
                .playOnEnable = true,
                .area = {130, 130},
                .lifetime = {0.4f, 0.6f},
                .scale = {0.5f, 0.9f},
                .fadeIn = 0.4f}});
  }
  projectile.destroyParticle = &AddPickupEffect(root, isRare ? Theme::kLavender : Theme::kHoney);
}

void BuildRock(Node& root) {
  GameProjectile& projectile = AddProjectile(root, ContactLayer::Hazard, 40);
  AddImage(*projectile.bodyTransform, "stage/rock");
  projectile.destroyParticle = &AddBreakEffect(root, "particles/pebble");
}

void BuildHomingBee(Node& root) {
  GameProjectile& projectile = AddProjectile(root, ContactLayer::Hazard, 34);
  AddBee(*projectile.bodyTransform, "homing", 0.09f);
  projectile.destroyParticle = &AddBreakEffect(root, "particles/star");
}

void BuildLaunchWarning(Node& root) {
  // The outer node pops in and is held on screen, the sign inside pulses; on one node the two
  // clips would fight over the scale.
  Node& place = AddKeptOnScreen(root, {}, {130, 120});
  AddPopIn(place);
  Image& sign = AddImage(place, "stage/launch-warning");
  AddPulse(sign.GetNode(), 0.14f, 0.25f);
  root.Add<GameProjectileIndicator>().warningSprite = &sign;
}

// Returns the picture's node, not the root. Callers scale and turn it freely without changing the
// trigger, whose radius stays as given.
template <class Bullet>
Node& AddBullet(Node& root, const Sprite& sprite, ContactLayer layer, float radius) {
  root.Add<Bullet>();
  AddTrigger(root, root, layer, {.radius = radius});
  // Using the sprite's own pivot puts that point of the picture on the root's origin, where the
  // trigger is centred.
  return AddImage(root, sprite, {.pivot = sprite.Pivot()}).GetNode();
}

void BuildPlayerShot(Node& root) {
  AddBullet<GameBulletDamage>(root, "stage/shot-player", ContactLayer::PlayerBullet, 26).scale = Vec2(1.25f);
}

void BuildStunShot(Node& root) {
  Node& picture = AddBullet<GameBulletStun>(root, "stage/shot-stun", ContactLayer::EnemyBullet, 20);
  // 360 looks the same as 0, so the loop has no visible seam.
  AddLoop(picture, {{&picture.rotation, Curve::Linear({{0, 0}, {0.8f, 360}})}});
}

void BuildBossShot(Node& root) {
  AddPulse(AddBullet<GameBulletDamage>(root, "stage/shot-boss", ContactLayer::EnemyBullet, 22), 0.12f, 0.16f);
}

void BuildBeeShot(Node& root) {
  Node& picture = AddBullet<GameBulletDamage>(root, "stage/shot-bee", ContactLayer::EnemyBullet, 26);
  AddLoop(picture, {{&picture.rotation, Curve::Swing(-9, 9, 0.2f)}});
}

}  // namespace

void RegisterProjectiles() {
  Catalog& catalog = Catalog::Current();
  for (const std::string key : Materials::Key::All) {
    // The key is captured by value because the builder is called long after this loop has ended.
    catalog.Register("Projectile/" + key, [key](Node& root) { BuildPickup(root, key); });
  }
  catalog.Register("Projectile/rock", BuildRock);
  catalog.Register("Projectile/bee", BuildHomingBee);
  catalog.Register<GameProjectileIndicator>(BuildLaunchWarning);

  catalog.Register("Bullet/player", BuildPlayerShot);
  catalog.Register("Bullet/stun", BuildStunShot);
  catalog.Register("Bullet/boss", BuildBossShot);
  // The boss's beeBulletTemplate refers to this name.
  catalog.Register("Bullet/bee", BuildBeeShot);
}

}  // namespace dizerod::StageLayouts
