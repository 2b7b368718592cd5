/*
 * Builds the player's bee and hands her parts to GameBee. The figure is made first, then the faces
 * and the clips that move them, then the gear. The clips write straight into fields of the nodes
 * through pointers, so those nodes must outlive the animator. Transitions refer to clips by name,
 * so a clip renamed in one list has to be renamed in the other.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Layouts/Stage/Effects.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"
#include "Game/Layouts/Theme.h"

namespace dizerod::StageLayouts {
namespace {

// Also how long a hit freezes the stage.
constexpr float kHitSeconds = 0.3f;

Node& AddPart(const BeeFigure& figure, const std::string& name) {
  return AddLayer(figure.layers, "zunira/" + name).GetNode();
}

// Also adds the three faces to the figure, so a second call would add them twice.
std::vector<Clip> Clips(const BeeFigure& figure) {
  Node& flying = AddPart(figure, "face-fly");
  Node& hurt = AddPart(figure, "face-hit");
  Node& exhausted = AddPart(figure, "face-exhausted");
  // The faces lie on top of each other. Only the flying one shows at first, and "Hit" and "Death"
  // swap it for their own.
  hurt.alpha = exhausted.alpha = 0;
  Node& pose = figure.pose;
  const Curve off = Curve::Constant(0);
  const Curve on = Curve::Constant(1);
  // Only green and blue follow this curve, so the body flashes red: strongly at 0, again at 0.18,
  // and back to its own colour at the end of the hit.
  const Curve flash{{0, 0.35f}, {0.1f, 1}, {0.18f, 0.45f}, {kHitSeconds, 1}};
  return {
      {.name = "Idle"},
      {.name = "Engage", .tracks = {{&pose.rotation, Curve::Constant(-13)}}},
      {.name = "Disengage", .tracks = {{&pose.rotation, Curve::Constant(15)}}},
      {.name = "Hit",
       .tracks = {{&flying.alpha, off},
                  {&hurt.alpha, on},
                  {&figure.body.color.g, flash},
                  {&figure.body.color.b, flash},
                  {&pose.rotation, {{0, 24}, {0.1f, -8}, {0.2f, 12}, {kHitSeconds, 0}}},
                  {&pose.position.x, {{0, -22}, {kHitSeconds, 0}}}}},
      {.name = "Death",
       .tracks = {{&flying.alpha, off},
                  {&exhausted.alpha, on},
                  {&pose.rotation, {{0, 0}, {0.4f, -32}, {0.7f, -20}, {1, -28}}},
                  {&pose.position.y, {{0, 0}, {0.15f, 12}, {1, -70}}}}},
  };
}

// Nothing leads out of "Death", and only its end or another hit out of "Hit".
std::vector<Animator::Transition> Transitions() {
  std::vector<Animator::Transition> transitions;
  // "Hit" is in this list too, so a new hit restarts the clip and death can cut it short.
  for (const char* from : {"Idle", "Engage", "Disengage", "Hit"}) {
    transitions.push_back({.from = from, .to = "Death", .parameter = "death"});
    // No blend, because the clip starts with its jolt, a tilt of 24 and a shift of -22, which
    // blending would soften.
    transitions.push_back({.from = from, .to = "Hit", .parameter = "hit", .blend = 0});
  }
  // "Hit" is left out, so a change of movement can't end it early.
  for (const char* from : {"Idle", "Engage", "Disengage"}) {
    transitions.push_back({from, "Idle", "move", GameBee::kMoveIdle, 0.2f});
    transitions.push_back({from, "Engage", "move", GameBee::kMoveEngage});
    transitions.push_back({from, "Disengage", "move", GameBee::kMoveDisengage});
  }
  transitions.push_back({.from = "Hit", .to = "Idle", .blend = 0.05f});
  return transitions;
}

// Left behind in the world, so that it shows the way she came.
ParticleSettings Trail(const Node& world, const Sprite& sprite, std::vector<Color> colors) {
  // At a rate of 14 and a lifetime of at most 0.7, about ten particles are alive at once. The
  // directions lie around 180, behind her. `world` is kept by address and must outlive the effect.
  return {.sprite = sprite,
          .colors = std::move(colors),
          .rate = 14,
          .playOnEnable = true,
          .area = {16, 24},
          .lifetime = {0.4f, 0.7f},
          .speed = {160, 260},
          .direction = {170, 195},
          .scale = {0.3f, 0.6f},
          .endScale = 0.4f,
          .space = &world};
}

// Puffs, flame and pack hang on one node, so the bee has a single object for the whole jetpack.
// The pack is added last and covers the root of the flame.
Node& AddJetpack(const BeeFigure& figure, const Node& world) {
  Node& jetpack = figure.layers.AddChild({.name = "jetpack"});
  AddEffect(jetpack, {-125, -60}, {Trail(world, "particles/puff", {Theme::kCream, Color{}})});
  Node& flame = AddLayer(jetpack, "zunira/jetpack-flame").GetNode();
  AddLoop(flame, {{&flame.scale.x, Curve::Swing(1, 1.7f, 0.13f)}});
  AddLayer(jetpack, "zunira/jetpack");
  return jetpack;
}

void AddEquipment(GameBee& bee, const BeeFigure& figure, const Node& world) {
  bee.jetpackObject = &AddJetpack(figure, world);
  bee.helmetObject = &AddPart(figure, "helmet");
  bee.slingshotObject = &AddPart(figure, "slingshot");
  bee.sharingGlovesObject = &AddPart(figure, "gloves");
  bee.shieldObject = &figure.layers.AddChild({.name = "shield"});
  // The pop-in works on the shield's node and the pulse on the picture inside it, so the two
  // animations don't drive the same node.
  AddPopIn(*bee.shieldObject);
  AddPulse(AddLayer(*bee.shieldObject, "zunira/shield").GetNode(), 0.05f, 1.1f);
}

}  // namespace

// `simulation.gameplayArea` must be set before this call, and `simulation.bee` is set by it.
void AddZunira(Node& world, GameplaySimulation& simulation) {
  Node& node = world.AddChild({.name = "bee", .position = {kZuniraStartX, 0}});
  node.drawOrder = kZuniraOrder;
  auto& bee = node.Add<GameBee>();
  simulation.bee = &bee;
  bee.gameplayArea = simulation.gameplayArea;
  bee.bulletTemplate = {"Bullet/player"};
  // Her head and body; wings, feet and antennae may graze anything.
  AddTrigger(node, node, ContactLayer::Player, {.radius = 54});

  bee.wingsParticle =
      &AddEffect(node, {-60, 15}, {Trail(world, "particles/sparkle", {Theme::kHoney, Color{}})}).GetNode();
  const BeeFigure figure = AddBee(node, "zunira");
  // Clips adds the faces, so this has to come before the equipment, which lies over them.
  bee.animator = &node.Add<Animator>(Clips(figure), Transitions());
  AddEquipment(bee, figure, world);

  // Measured on the painted picture and scaled like it, which gives {73.6, -19.2}. The muzzle
  // hangs on the bee's node and not on the pose, so her tilting doesn't move it.
  const Vec2 muzzle = Vec2{92, -24} * kBeeScale;
  bee.bulletPositionTransform = &node.AddChild({.position = muzzle});
  bee.fxFunctions = {.hitParticle = &AddHitEffect(node), .shootParticle = &AddShotEffect(node, muzzle)};
  bee.shieldBrokenParticle = &AddShieldBurst(node);
}

}  // namespace dizerod::StageLayouts
