/*
 * Builds the enemies of a stage: the collector, the shooters, the boss and the arrows that
 * indicate an enemy. RegisterEnemies ties each builder to its component type in the catalog, and a
 * builder then fills an empty root with the component, its triggers, pictures and effects.
 * Builders store pointers to child nodes in the component, so the order of steps matters wherever
 * one step reads a pointer set by another.
 */
#include "Engine/UI/Layouts.h"
#include "Game/Constants/LayoutLimits.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeBoss.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeCollector.h"
#include "Game/Gameplay/Enemies/GameEnemyBeeShooter.h"
#include "Game/Gameplay/Enemies/GameIndicatorEnemyBee.h"
#include "Game/Layouts/Stage/Effects.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod::StageLayouts {
namespace {

void BuildCollector(Node& root) {
  root.Add<GameEnemyBeeCollector>();
  root.position = {260, 60};
  AddTrigger(root, root, ContactLayer::Collector, {.radius = 58});
  AddBee(root, "collector");
}

// Adds a full and an empty picture side by side for each pip, in the same loop, so index i in both
// vectors stands for the same pip.
void AddLifePips(Node& root, GameEnemyBeeShooter& shooter) {
  Node& row = root.AddChild({.name = "life", .position = {0, 108}});
  row.drawOrder = kSignOrder;
  row.Add<StackLayout>(StackLayout::Settings{
      .axis = StackLayout::Axis::Horizontal, .spacing = -3, .fitWidth = true, .fitHeight = true});
  for (int i = 0; i < LayoutLimits::LifePips; ++i) {
    shooter.lifeFillSprites.push_back(&AddImage(row, "shooter/pip-full").GetNode());
    shooter.lifeEmptySprites.push_back(&AddImage(row, "shooter/pip-empty").GetNode());
  }
}

// Shooters all line up with the same target, so in one column they would hide each other.
void BuildShooter(Node& root) {
  constexpr float kFirstX = 680;
  constexpr float kSpacing = 190;
  static_assert(kFirstX - kSpacing * (LayoutLimits::Shooters - 1) > kZuniraStartX);
  auto& shooter = root.Add<GameEnemyBeeShooter>();
  // Counts the shooters made before this one: the first stands at 680, the second at 490, the
  // third at 300. The assertion above keeps the last one allowed to the right of Zunira's start;
  // raising LayoutLimits::Shooters may need a smaller spacing.
  root.position.x = kFirstX - kSpacing * EarlierOfKind<GameEnemyBeeShooter>(root);
  AddTrigger(root, root, ContactLayer::Fighter, {.radius = 60});
  AddBee(root, "shooter", 0.11f);
  AddLifePips(root, shooter);
  // The offset is measured on the unscaled bee. This node hangs on the root and not inside the
  // scaled pose, so kBeeScale has to be applied by hand.
  shooter.bulletPositionTransform = &root.AddChild({.position = Vec2{-106, -13} * kBeeScale});
  shooter.hitParticle = &AddHitEffect(root);
  shooter.defeatParticle = &AddDefeatEffect(root);
}

// While she is outside, her laughter leans in at the edge of the screen.
Node& AddLaughter(Node& root, const Sprite& sprite, Vec2 offset, float rotation) {
  // Pop-in and pulse both write a node's scale, so the pop-in runs on the outer node and the pulse
  // on the picture inside. The pulse swells the picture from 0.75 to 0.9.
  Node& place = AddKeptOnScreen(root, offset, {250, 190});
  AddPopIn(place);
  AddPulse(AddImage(place, sprite, {.scale = Vec2(0.75f), .rotation = rotation}).GetNode(), 0.2f, 0.3f);
  return place;
}

// Reads boss.bulletPositionTransform, so that must be set before the call.
void AddHyperBeam(Node& root, GameEnemyBeeBoss& boss) {
  constexpr float kLength = 2100;
  // The centre lies half a length, 1050, to the left of the muzzle, so the band ends at the muzzle
  // and runs left from it. The warning and the beam share it and therefore cover the same strip.
  const Placement band{.position = boss.bulletPositionTransform->position - Vec2{kLength / 2, 0},
                       .size = {kLength, 160}};
  boss.hyperBeamIndicatorObject = &AddImage(root, "stage/beam-warning", band).GetNode();
  Node& beam = AddImage(root, "stage/beam", band).GetNode();
  boss.hyperBeamBullet = &beam.Add<GameBulletDamageHyperBeam>();
  // The box is 90 high against a picture of 160, so the soft edges of the beam do no harm.
  boss.hyperBeamBullet->collider2D =
      &AddTrigger(beam, beam, ContactLayer::EnemyBullet, {.box = {kLength, 90}});
}

void BuildBoss(Node& root) {
  auto& boss = root.Add<GameEnemyBeeBoss>();
  root.position = {520, -10};
  // Two circles follow the shape of head and belly better than one could. Both name the root as
  // their body, so they count as parts of one boss.
  boss.collider2Ds = {&AddTrigger(root.AddChild({.name = "head", .position = {-45, 60}}), root,
                                  ContactLayer::Fighter, {.radius = 115}),
                      &AddTrigger(root.AddChild({.name = "belly", .position = {20, -90}}), root,
                                  ContactLayer::Fighter, {.radius = 105})};

  const BeeFigure figure = AddBee(root, "trovask", 0.22f);
  // The faces join the bee's own layers, on top of what AddBee put there, so they bob along with
  // the body.
  boss.smugFace = &AddLayer(figure.layers, "trovask/face-smug").GetNode();
  boss.defeatedFace = &AddLayer(figure.layers, "trovask/face-defeated").GetNode();
  boss.laughObjects = {&AddLayer(figure.layers, "trovask/face-laugh").GetNode(),
                       &AddLaughter(root, "trovask/laugh-1", {-290, 130}, 10),
                       &AddLaughter(root, "trovask/laugh-2", {-300, -110}, -8)};
  boss.laughChannel.clip = AudioClip("boss-laugh");

  boss.healthBar = &AddActorBar(root, {-20, 255}, 320, kBarBerry);
  boss.hitParticle = &AddHitEffect(root, {-90, -60}, 1.2f);
  boss.bulletPositionTransform = &root.AddChild({.position = Vec2{-211, 14} * kBeeScale});
  // Must match the name under which RegisterProjectiles registers the bee shot.
  boss.beeBulletTemplate = {"Bullet/bee"};
  AddHyperBeam(root, boss);
}

void BuildIndicator(Node& root) {
  const auto addArrow = [&root](const Sprite& sprite) {
    Node& arrow = AddImage(root, sprite).GetNode();
    // The loop writes position.y all the time, so an offset put there would be lost. That is why
    // the top arrow is shifted through its pivot further down.
    AddLoop(arrow, {{&arrow.position.y, Curve::Swing(0, -18, 0.6f)}});
    return &arrow;
  };
  auto& indicator = root.Add<GameIndicatorEnemyBee>();
  indicator.indicatorTop = addArrow("stage/enemy-arrow");
  indicator.indicatorBottom = addArrow("stage/enemy-arrow-down");
  // Below the buttons in the top corner.
  indicator.indicatorTop->pivot.y = 0.9f;
}

}  // namespace

// Has to run before any of these types is created from the catalog.
void RegisterEnemies() {
  Catalog& catalog = Catalog::Current();
  catalog.Register<GameEnemyBeeCollector>(BuildCollector);
  catalog.Register<GameEnemyBeeShooter>(BuildShooter);
  catalog.Register<GameEnemyBeeBoss>(BuildBoss);
  catalog.Register<GameIndicatorEnemyBee>(BuildIndicator);
}

}  // namespace dizerod::StageLayouts
