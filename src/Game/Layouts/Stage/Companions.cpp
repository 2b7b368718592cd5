/*
 * Builds the bees that accompany a stage: victim bees that wait behind the player, and a sad bee
 * with a healing zone, two moods and a set of flight paths. The two bee builders are registered
 * with the catalogue and add their own gameplay component to the root, then fill its pointers with
 * health bar, effects and animator. The paths are made separately, by a call that needs a
 * simulation whose gameplay area is already set, and are handed over as a list.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Device.h"
#include "Game/Constants/LayoutLimits.h"
#include "Game/Gameplay/Bees/GameSadBee.h"
#include "Game/Gameplay/Bees/GameVictimBee.h"
#include "Game/Gameplay/Bees/MovementPath.h"
#include "Game/Gameplay/Field/GameplayArea.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Layouts/Stage/Effects.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod::StageLayouts {
namespace {

// Behind Zunira's starting place, so that she can shield her.
void BuildVictimBee(Node& root) {
  constexpr float kFirstX = kZuniraStartX - 220;
  constexpr float kSpacing = 130;
  // Stops the build if the last victim bee would start beyond the left edge of the reference
  // screen, so a larger number or spacing cannot push one out of sight unnoticed.
  static_assert(kFirstX - kSpacing * (LayoutLimits::VictimBees - 1) > -kReferenceResolution.x / 2);
  auto& victim = root.Add<GameVictimBee>();
  // Each victim bee counted as earlier moves the new one another 130 to the left, so with two
  // earlier ones it stands at kFirstX - 260.
  root.position = {kFirstX - kSpacing * EarlierOfKind<GameVictimBee>(root), 40};
  AddTrigger(root, root, ContactLayer::Victim, {.radius = 46});
  AddBee(root, "companion");
  victim.healthBar = &AddActorBar(root, {0, 98}, 130, kBarGreen);
  victim.hitParticle = &AddHitEffect(root);
}

Node& AddHealingZone(Node& root) {
  Node& zone = root.AddChild({.name = "healingZone"});
  AddTrigger(zone, root, ContactLayer::HealingZone, {.radius = 155});
  Node& ring = AddImage(zone, "sad/zone", {.scale = Vec2(0.9f)}).GetNode();
  // A full turn from 0 to 360, linear so that the speed does not change where the loop starts
  // again.
  AddLoop(ring, {{&ring.rotation, Curve::Linear({{0, 0}, {16, 360}})}});
  AddPulse(ring, 0.04f, 1.4f);
  // The ring is as grey as she is, so these are the invitation.
  AddEffect(zone, {0, -30},
            {{.sprite = "particles/heart",
              .rate = 4,
              .playOnEnable = true,
              .area = {270, 200},
              .lifetime = {1, 1.4f},
              .speed = {40, 70},
              .direction = {90},
              .scale = {0.5f, 0.8f},
              .fadeIn = 0.3f}});
  return zone;
}

// Lays two faces over the bee and swaps them through their alpha. The happy one starts at 0, so
// the crying face shows until is-happy is given. No transition leads out of Happy, so for this
// animator the change goes one way.
Animator& AddMoods(Node& root, const BeeFigure& figure) {
  Node& crying = AddLayer(figure.layers, "sad/face-crying").GetNode();
  Node& happy = AddLayer(figure.layers, "sad/face-happy").GetNode();
  happy.alpha = 0;
  Node& pose = figure.pose;
  return root.Add<Animator>(
      std::vector<Clip>{
          {.name = "Sad", .loop = true, .tracks = {{&pose.rotation, Curve::Swing(5, 10, 0.5f)}}},
          {.name = "Happy",
           .loop = true,
           .tracks = {{&crying.alpha, Curve::Constant(0)},
                      {&happy.alpha, Curve::Constant(1)},
                      {&pose.rotation, Curve::Swing(-12, 8, 0.9f)},
                      {&pose.position.y, Curve::Swing(0, 26, 0.45f)}}}},
      std::vector<Animator::Transition>{{.to = "Happy", .parameter = "is-happy"}});
}

// Hearts and petals burst when the node is enabled, so showing the icon is enough to start them.
// An icon left enabled from the start would spend its burst too early.
Node& AddHappyIcon(Node& root) {
  Node& icon = root.AddChild({.name = "happyIcon"});
  AddEffect(icon, {},
            {{.sprite = "particles/heart",
              .burst = 9,
              .playOnEnable = true,
              .lifetime = {0.7f, 1.1f},
              .speed = {350, 600},
              .drag = 3,
              .scale = {0.7f, 1.1f}},
             {.sprite = "particles/petal",
              .colors = {kPink},
              .burst = 14,
              .playOnEnable = true,
              .lifetime = {0.8f, 1.3f},
              .speed = {300, 700},
              .gravity = {0, -250},
              .drag = 3,
              .spin = {-400, 400}}});
  AddPulse(AddImage(icon, "sad/happy-icon", {.position = {-10, 135}, .scale = Vec2(0.8f)}).GetNode(), 0.25f,
           0.5f);
  return icon;
}

void BuildSadBee(Node& root) {
  auto& sadBee = root.Add<GameSadBee>();
  // The zone comes before the bee, so that its ring lies beneath her.
  sadBee.collisionAreaObject = &AddHealingZone(root);
  sadBee.animator = &AddMoods(root, AddBee(root, "sad", 0.3f));
  // There is no playOnEnable here, unlike for the hearts of the zone, so the tears have to be
  // started through cryParticle.
  sadBee.cryParticle = &AddEffect(root, {-26, 0},
                                  {{.sprite = "particles/tear",
                                    .rate = 6,
                                    .area = {60, 0},
                                    .lifetime = {0.6f, 0.8f},
                                    .speed = {60, 150},
                                    .direction = {10, 170},
                                    .gravity = {0, -750},
                                    .scale = {0.5f, 0.8f}}});
  sadBee.happyIcon = &AddHappyIcon(root);
  // Collects the images that hang under the root at this moment, among them the ring, the faces
  // and the happy icon. The health bar is added afterwards, which keeps it out of the list and in
  // its own colour. An image that should turn grey with her has to be added before this line.
  sadBee.grayscaleSprites = root.GetAllInChildren<Image>();
  sadBee.healthBar = &AddActorBar(root, {0, 112}, 170, kPink);
}

}  // namespace

void RegisterCompanions() {
  Catalog::Current().Register<GameVictimBee>(BuildVictimBee);
  Catalog::Current().Register<GameSadBee>(BuildSadBee);
}

// From the middle of the field, and low enough to be reached in the smallest one.
void AddSadBeePaths(Node& world, GameplaySimulation& simulation) {
  // Each route runs from x 1180 to -1180, with x falling from dot to dot and y staying within 170
  // of the centre. In each one the fourth of seven dots carries the flag, so a new route needs its
  // flagged dot too.
  const std::vector<MovementPathDot> paths[] = {
      {{{1180, 120}},
       {{760, 150}},
       {{420, 20}},
       {{100, -90}, true},
       {{-320, -150}},
       {{-720, -20}},
       {{-1180, 90}}},
      {{{1180, -170}},
       {{780, -110}},
       {{480, 30}},
       {{220, 110}, true},
       {{-200, 150}},
       {{-660, 0}},
       {{-1180, -130}}},
      {{{1180, 0}},
       {{820, 130}},
       {{400, -140}},
       {{-40, 20}, true},
       {{-400, 140}},
       {{-760, -120}},
       {{-1180, 0}}},
      {{{1180, 160}},
       {{860, 20}},
       {{600, -130}},
       {{300, -150}, true},
       {{-120, 0}},
       {{-560, 140}},
       {{-1180, 170}}},
  };
  Node& node = world.AddChild({.name = "sadBeePaths"});
  simulation.sadBeeMovementPathList = &node.Add<MovementPathList>();
  for (const auto& dots : paths) {
    auto& path = node.AddChild().Add<MovementPath>();
    // Reads the centre through gameplayArea, so the area must be set on the simulation before this
    // function is called.
    path.alignCenterTransform = simulation.gameplayArea->center;
    path.pathDots = dots;
    // The list refers to components on child nodes of its own node, so a path node must not be
    // removed while the list still names it.
    simulation.sadBeeMovementPathList->paths.push_back(&path);
  }
}

}  // namespace dizerod::StageLayouts
