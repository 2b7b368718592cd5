/*
 * Holds the pieces that the other stage layouts share: contact triggers, looping and one-time
 * clips, the layered bee, health bars and nodes that stay on screen. The clip helpers animate by
 * pointing tracks straight at fields of nodes, and AddBee builds on them. Which kinds of things
 * can touch is decided in one table here, which AddTrigger turns into bit masks for the sensors.
 */
#include "Game/Layouts/Stage/StageKit.h"

#include "Engine/Core/Device.h"
#include "Game/Layouts/Theme.h"

namespace dizerod::StageLayouts {
namespace {

using Layer = ContactLayer;

// Each pair is listed once, in either order, since AddTrigger looks at both sides. Layers not
// paired here ignore each other.
constexpr std::pair<Layer, Layer> kPairsThatMeet[] = {
    {Layer::Player, Layer::Pickup},         {Layer::Player, Layer::Hazard},
    {Layer::Player, Layer::EnemyBullet},    {Layer::Player, Layer::Fighter},
    {Layer::Player, Layer::HealingZone},    {Layer::Victim, Layer::Pickup},
    {Layer::Victim, Layer::Hazard},         {Layer::Victim, Layer::EnemyBullet},
    {Layer::Victim, Layer::Fighter},        {Layer::Collector, Layer::Pickup},
    {Layer::Collector, Layer::Hazard},      {Layer::Collector, Layer::PlayerBullet},
    {Layer::Collector, Layer::EnemyBullet}, {Layer::Fighter, Layer::PlayerBullet},
    {Layer::Hazard, Layer::PlayerBullet},   {Layer::Hazard, Layer::EnemyBullet},
};

// The mask has 16 bits, so the layers' values must stay below 16.
std::uint16_t BitOf(Layer layer) {
  return static_cast<std::uint16_t>(1 << static_cast<int>(layer));
}

class KeptOnScreen : public Script {
 public:
  explicit KeptOnScreen(Vec2 offset) : offset(offset) {}

 private:
  // By now the camera has moved the world.
  void OnLayout() override {
    const Device& device = Device::Current();
    const Rect safe = device.SafeArea();
    const Vec2 half = GetNode().size / 2.0f;
    // Starts from the original offset each time and not from the clamped position, so the node
    // returns to its place once that is on screen again.
    const Vec2 wanted = GetNode().Parent()->WorldTransform().Apply(offset);
    const Vec2 corner = -device.screenSize / 2.0f;
    // The world's origin is the middle of the screen. On a screen 1000 wide that is all safe area,
    // a node 250 wide keeps its centre between -375 and 375. The node must fit in the safe area,
    // or the clamp's limits would cross.
    GetNode().SetWorldPosition(glm::clamp(wanted, corner + safe.min + half, corner + safe.max - half));
  }

  Vec2 offset;
};

}  // namespace

// Fills in body, layer and touches itself, so callers give only the shape. A Hazard, for instance,
// gets Player, Victim and Collector from the second column and both kinds of bullet from the
// first.
Sensor& AddTrigger(Node& node, Node& body, ContactLayer layer, Sensor::Settings shape) {
  shape.body = &body;
  shape.layer = BitOf(layer);
  shape.touches = 0;
  for (const auto& [first, second] : kPairsThatMeet) {
    if (first == layer) shape.touches |= BitOf(second);
    if (second == layer) shape.touches |= BitOf(first);
  }
  return node.Add<Sensor>(shape);
}

// The tracks hold raw pointers, so their targets must live as long as the player. Callers pass
// fields of the node itself or of its children.
void AddLoop(Node& node, std::vector<Clip::Track> tracks) {
  node.Add<ClipPlayer>(Clip{.loop = true, .tracks = std::move(tracks)});
}

void AddPulse(Node& node, float amount, float period) {
  // Takes the present x scale as the low end, so set the scale before the call. Both axes get the
  // same curve, which makes an uneven scale even.
  const Curve swell = Curve::Swing(node.scale.x, node.scale.x * (1 + amount), period);
  AddLoop(node, {{&node.scale.x, swell}, {&node.scale.y, swell}});
}

void AddPopIn(Node& node) {
  // Overshoots to 1.15 and settles at 1, whatever scale the node had before. A node that needs
  // another scale should carry it on a child.
  const Curve pop{{0, 0.3f}, {0.1f, 1.15f}, {0.18f, 1}};
  node.Add<ClipPlayer>(Clip{.tracks = {{&node.scale.x, pop}, {&node.scale.y, pop}}}, true);
}

BeeFigure AddBee(Node& parent, const std::string& folder, float wingPeriod) {
  // The pose carries the scale and the layers below it carry the bobbing, so the pose's position
  // stays free for others to move.
  Node& pose = parent.AddChild({.name = "pose", .scale = Vec2(kBeeScale)});
  Node& layers = pose.AddChild();
  Node& backWing = AddLayer(layers, folder + "/wing-back").GetNode();
  Image& body = AddLayer(layers, folder + "/body");
  Node& frontWing = AddLayer(layers, folder + "/wing-front").GetNode();
  AddLoop(layers, {{&layers.position.y, Curve::Swing(-7, 7, 1.3f)},
                   {&backWing.rotation, Curve::Swing(12, -12, wingPeriod)},
                   {&frontWing.rotation, Curve::Swing(-16, 16, wingPeriod)}});
  return {pose, layers, body};
}

HealthBar& AddHealthBar(Node& parent, const Placement& placement, Color fill) {
  Node& node = AddImage(parent, "ui/bar-back", placement).GetNode();
  const auto addLayer = [&node](Color tint) {
    // An inset of 6 leaves a rim of the back picture; a bar 48 high has a fill 36 high.
    Image& layer = AddImage(node, "ui/bar-fill", Placement::Fill("", Insets::All(6)), tint);
    layer.mode = Image::Mode::FillHorizontal;
    return &layer;
  };
  auto& bar = node.Add<HealthBar>();
  bar.animationDelay = 0.35f;
  bar.animationSpeed = 0.5f;
  // Added before the coloured layer, so the cream one lies under it and shows only where it is
  // longer.
  bar.middlegroundMask = addLayer(Theme::kCream);
  bar.foregroundMask = addLayer(fill);
  return bar;
}

HealthBar& AddActorBar(Node& actor, Vec2 position, float width, Color fill) {
  constexpr float kScale = 0.6f;
  // Dividing by the scale cancels it out: a width of 320 is laid out as about 533 and shown as
  // 320, while height and rim do shrink, to 28.8 and 3.6.
  HealthBar& bar = AddHealthBar(
      actor, {.name = "healthBar", .position = position, .size = {width / kScale, 48}, .scale = Vec2(kScale)},
      fill);
  bar.GetNode().drawOrder = kBarOrder;
  return bar;
}

Node& AddKeptOnScreen(Node& parent, Vec2 offset, Vec2 size) {
  // The position is only a start; KeptOnScreen sets it anew at each layout, so moving this node
  // directly has no lasting effect.
  Node& node = parent.AddChild({.position = offset, .size = size});
  node.Add<KeptOnScreen>(offset);
  return node;
}

}  // namespace dizerod::StageLayouts
