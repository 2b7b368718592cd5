/*
 * Paints the background of the stage and its wind. AddMeadow puts a gradient sky on the camera and
 * a stack of layers in the world, gives each a colour per time of day through one
 * ParallaxColorMod, and passes the moving layers to the simulation. Layers start inactive and
 * LayersInTurn switches them on over several refreshes. AddWind builds a hidden node with a veil
 * and two mirrored gusts, which GameWind gets pointers to.
 */
#include <array>
#include <cstdint>

#include "Engine/Core/Device.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Display.h"
#include "Game/Gameplay/Field/GameWind.h"
#include "Game/Gameplay/Field/Parallax.h"
#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Layouts/Kit.h"
#include "Game/Layouts/Stage/Effects.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod::StageLayouts {
namespace {

// 0xRRGGBBAA for morning, noon, afternoon, dusk and night.
using Moods = std::array<std::uint32_t, 5>;

constexpr Moods kSkyTop{0x84D0F4FF, 0x62BCF4FF, 0xF8C4A4FF, 0xA898E0FF, 0x6674C0FF};
constexpr Moods kSkyBottom{0xE6FAEAFF, 0xBCEAFCFF, 0xFFF0C4FF, 0xFFCCB4FF, 0xA4B4E8FF};
constexpr Moods kStars{0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00, 0xFFF0E066, 0xFFFFFFFF};
// The sun's alpha drops to 0 at dusk, just where the moon's leaves 0, so the two are never seen
// together.
constexpr Moods kSun{0xFFFFFFE6, 0xFFFFFFFF, 0xFFFAE8FF, 0xFFC8A000, 0xFFFFFF00};
constexpr Moods kMoon{0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF99, 0xFFFFFFFF};
constexpr Moods kClouds{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFAECFF, 0xFFE0E0E6, 0xC4CCF899};
constexpr Moods kHills{0xFFFFFAFF, 0xFFFFFFFF, 0xFFEED0FF, 0xF0D8F0FF, 0xA0ACE8FF};
constexpr Moods kTrees{0xFFFCF0FF, 0xFFFFFFFF, 0xFFEEC4FF, 0xECDCE8FF, 0xA0B0E4FF};
constexpr Moods kBoughs{0xFFFCF4FF, 0xFFFFFFFF, 0xFFE8B8FF, 0xF0D8E4FF, 0xACBCECFF};
constexpr Moods kFlowers{0xFFFCF4FF, 0xFFFFFFFF, 0xFFF0D0FF, 0xF4D8E4FF, 0xB0BCECFF};
constexpr Moods kGrass{0xFFFCF0FF, 0xFFFFFFFF, 0xFFEEC4FF, 0xE4D0DCFF, 0x9CB0E4FF};

// The moods are held by reference, so they must be constants that live as long as the program,
// like those above.
struct LayerLook {
  const char* sprite;
  float y;
  // A layer without speed is one picture, right of the middle.
  float speed;
  const Moods& moods;
};

// Back to front.
constexpr LayerLook kLayers[] = {
    {"meadow/stars", 400, 3, kStars},       {"meadow/stars", 960, 3, kStars},
    {"meadow/stars", 1520, 3, kStars},      {"meadow/sun", 250, 0, kSun},
    {"meadow/moon", 270, 0, kMoon},         {"meadow/clouds", 290, 14, kClouds},
    {"meadow/cloudbank", 700, 24, kClouds}, {"meadow/clouds", 1120, 36, kClouds},
    {"meadow/hills", -130, 24, kHills},     {"meadow/trees", -250, 55, kTrees},
    {"meadow/boughs", 1584, 90, kBoughs},   {"meadow/flowers", -352, 110, kFlowers},
    {"meadow/grass", -457, 180, kGrass},
};

// Colours one quad that rides with the camera, by how high in the world each corner is.
class SkyGradient : public Script, public IMeshModifier {
 public:
  SkyGradient(Graphic& sky, const Graphic& bottom, const Graphic& top) : bottom(&bottom), top(&top) {
    // The sky graphic keeps a pointer to this script, which therefore sits on the sky's own node.
    sky.meshModifier = this;
  }

  void ModifyMesh(const Rect& /*rect*/, std::span<MeshVertex> vertices) const override {
    constexpr float kHorizon = -64;
    constexpr float kZenith = 1136;
    for (MeshVertex& vertex : vertices) {
      // The sky is a child of the camera, so the camera's height plus the corner's local height
      // gives its height in the world. With the camera at 0, a corner at 536 gets (536 + 64) /
      // 1200 = 0.5, halfway between the two colours. Below the horizon and above the zenith the
      // colour stays put.
      const float height = GetNode().Parent()->position.y + vertex.position.y;
      vertex.color = Lerp(bottom->color, top->color, Clamp01((height - kHorizon) / (kZenith - kHorizon)));
    }
  }

 private:
  const Graphic* bottom;
  const Graphic* top;
};

void AddScheme(ParallaxColorMod& colorMod, Node& layer, const Moods& moods) {
  std::vector<Color> colors;
  // Shifting by 8 leaves RRGGBB and the low byte becomes alpha: 0xFFF0E066 gives 0xFFF0E0 at 102 /
  // 255 = 0.4. The order of the moods is kept, since the scheme is picked by index.
  for (const std::uint32_t rgba : moods)
    colors.push_back(Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255));
  colorMod.layerColorSchemes.push_back({&layer, std::move(colors)});
}

void AddSky(Node& camera, ParallaxColorMod& colorMod) {
  Image& sky = AddImage(camera, {}, {.name = "sky", .size = kReferenceResolution});
  // Graphics that draw nothing, and only receive the scheme's colours.
  auto& bottom = sky.GetNode().AddChild().Add<Graphic>();
  auto& top = sky.GetNode().AddChild().Add<Graphic>();
  AddScheme(colorMod, bottom.GetNode(), kSkyBottom);
  AddScheme(colorMod, top.GetNode(), kSkyTop);
  // Goes on the sky's node because ModifyMesh takes that node's parent to be the camera.
  sky.GetNode().Add<SkyGradient>(sky, bottom, top);
}

// Painting every layer in the stage's first frame would make that frame last twice as long as it may. They
// come in over the refreshes after the curtain lets the meadow through instead, a few large pictures in
// each, and the curtain lets nothing else through meanwhile.
class LayersInTurn : public ComesInOverRefreshes {
 public:
  // Layers come in by the order of these calls. Only pictures at least 480 wide count towards the
  // limit for a refresh.
  void Add(Node& layer, const Sprite& sprite) {
    constexpr float kLargeWidth = 480;
    layers.push_back({&layer, sprite.Size().x >= kLargeWidth});
  }

  // Till the end of the refresh that brings in the last.
  bool IsComingIn() const override { return next < layers.size() || refresh == Display::Current().Refresh(); }

 protected:
  void OnUpdate() override {
    constexpr int kLargeARefresh = 3;
    const std::uint64_t now = Display::Current().Refresh();
    // Updates can come more than once in a refresh, and only the first may bring in layers.
    // Nothing starts before the meadow is shown.
    if (now == refresh || !IsShown()) return;
    refresh = now;
    // Stops right after the third large picture. Small ones before it come in for free, while a
    // small one after it waits for the next refresh.
    for (int large = 0; next < layers.size() && large < kLargeARefresh; ++next) {
      layers[next].node->SetActive(true);
      large += layers[next].isLarge ? 1 : 0;
    }
    // Done for good, so updates stop. IsComingIn still holds until the refresh number moves on.
    if (next == layers.size()) SetEnabled(false);
  }

 private:
  struct Layer {
    Node* node;
    bool isLarge;
  };

  std::vector<Layer> layers;
  size_t next = 0;
  std::uint64_t refresh = 0;
};

// Fills the view's width with copies of one picture and adds a spare, so no gap opens at the right
// as the row moves left. A picture 0.4 times as wide as the view needs 2.5 copies, rounded up to
// 3, plus 1, so 4.
ParallaxLayer& AddTiles(Node& node, const Sprite& sprite, float speed) {
  auto& layer = node.Add<ParallaxLayer>();
  layer.speed = speed;
  layer.limit = -kReferenceResolution.x / 2;
  const int count = static_cast<int>(std::ceil(kReferenceResolution.x / sprite.Size().x)) + 1;
  for (int i = 0; i < count; ++i)
    layer.parallaxGroups.push_back(&AddImage(node, sprite).GetNode().Add<ParallaxGroup>());
  // Only the first copy is placed against the left edge of the view here.
  layer.parallaxGroups.front()->SetLeftLimitPosition(layer.limit);
  return layer;
}

// The burst of 3 puts something in the air as soon as the node is enabled, before the steady rate
// has produced much. The area is wide enough for particles to start outside the picture's middle.
ParticleSettings Blown(const Sprite& sprite, float rate) {
  return {.sprite = sprite,
          .burst = 3,
          .rate = rate,
          .playOnEnable = true,
          .area = {2400, 1000},
          .lifetime = {0.7f, 1.1f},
          .speed = {900, 1400},
          .direction = {0},
          .scale = {0.8f, 1.3f},
          .fadeIn = 0.2f};
}

// Takes Blown as its base and loosens it: a spread of 10 degrees either way, and spin.
ParticleSettings Tumbling(const Sprite& sprite, Color color) {
  ParticleSettings settings = Blown(sprite, 8);
  settings.colors = {color};
  settings.direction = {-10, 10};
  settings.spin = {-500, 500};
  return settings;
}

// Built blowing to the right, and mirrored for the left.
Node& AddGust(Node& wind, float direction) {
  // A direction of -1 flips the x axis for everything below, so arrows and particles need no
  // version of their own for the left.
  Node& gust = wind.AddChild({.scale = {direction, 1}});
  AddEffect(
      gust, {-400, 0},
      {Blown("stage/wind-streak", 14), Tumbling("particles/leaf", {}), Tumbling("particles/petal", kPink)});
  for (const Vec2& place : {Vec2{-420, 170}, Vec2{0, -40}, Vec2{420, 170}}) {
    Node& arrow = AddImage(gust, "stage/wind-arrow", {.position = place}).GetNode();
    // Slide and fade share the length of 0.9, so the jump back from place.x + 130 to place.x - 130
    // happens while the arrow is transparent.
    AddLoop(arrow, {{&arrow.position.x, Curve::Linear({{0, place.x - 130}, {0.9f, place.x + 130}})},
                    {&arrow.alpha, Curve::Swing(0, 0.8f, 0.9f)}});
  }
  return gust;
}

}  // namespace

void AddMeadow(Node& world, Node& camera, GameplaySimulation& simulation) {
  Node& meadow = world.AddChild({.name = "meadow"});
  auto& colorMod = meadow.Add<ParallaxColorMod>();
  // Set before any scheme is added.
  colorMod.autoApplyColor = true;
  simulation.parallaxColorMod = &colorMod;
  AddSky(camera, colorMod);
  auto& inTurn = meadow.Add<LayersInTurn>();
  for (const LayerLook& look : kLayers) {
    // Inactive until LayersInTurn brings it in. Its colours are registered all the same, so it
    // needs no special care when it appears.
    Node& layer = meadow.AddChild({.name = look.sprite, .position = {0, look.y}, .active = false});
    inTurn.Add(layer, look.sprite);
    AddScheme(colorMod, layer, look.moods);
    if (look.speed > 0) {
      // Only layers with speed reach the simulation; the sun and the moon stay where they are.
      simulation.parallaxLayers.push_back(&AddTiles(layer, look.sprite, look.speed));
    } else {
      AddImage(layer, look.sprite, {.position = {440, 0}});
    }
  }
}

void AddWind(Node& world, GameplaySimulation& simulation) {
  // Starts inactive, so neither the veil nor the gusts show or emit until the node is switched on.
  Node& node = world.AddChild({.name = "wind", .active = false});
  node.Add<ClipPlayer>(Clip{.tracks = {{&node.alpha, {{0, 0}, {0.3f, 1}}}}}, true);
  // Taller than the view, because the wind stands still while the camera shakes.
  AddImage(node, "stage/wind-veil", {.size = kReferenceResolution + Vec2{0, 100}},
           Color::Hex(0xDFF4FF, 0.5f));
  simulation.wind = &node.Add<GameWind>();
  simulation.wind->directionLeftContainer = &AddGust(node, -1);
  simulation.wind->directionRightContainer = &AddGust(node, 1);
}

}  // namespace dizerod::StageLayouts
