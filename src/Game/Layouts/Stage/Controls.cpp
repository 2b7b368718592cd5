/*
 * Builds the input side of the stage screen and hands the simulation pointers to the parts it
 * drives. AddControls lays two full-size touch areas under the root, one per joystick, then puts a
 * safe-area node over them with the joystick switch, the shoot button and the energy bar. The
 * helpers create nodes and wire component pointers; no input is handled here.
 */
#include "Engine/UI/Controls.h"

#include "Game/Gameplay/GameplaySimulation.h"
#include "Game/Gameplay/Joysticks/GameJoystickSelector.h"
#include "Game/Gameplay/Joysticks/VirtualControls.h"
#include "Game/Layouts/Kit.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"

namespace dizerod::StageLayouts {
namespace {

using Theme::kMargin;

// A node needs a Graphic with receivesTouches set to take touches, so the button or stick added to
// the returned node relies on this one.
Node& AddTouchArea(Node& parent, const Placement& placement) {
  Node& node = parent.AddChild(placement);
  node.Add<Graphic>().receivesTouches = true;
  return node;
}

// Both joysticks take any touch that no button does.
JoystickStick& AddStick(Node& root) {
  // The touch area fills the root, while the ring hangs in a safe area inside it, so touches count
  // right up to the screen edge but the picture stays clear of cut-outs.
  Node& node = AddTouchArea(root, Placement::Fill("stick"));
  auto& stick = node.Add<VirtualStick>();
  stick.ring = &AddImage(AddSafeArea(node), "ui/stick-ring",
                         {.name = "stickRing",
                          .anchor = Anchors::BottomLeft,
                          .position = {170, 160},
                          .size = {240, 240},
                          .pivot = Vec2(0.5f)})
                    .GetNode();
  stick.ring->alpha = 0.8f;
  stick.knob = &AddImage(*stick.ring, "ui/stick-knob", {.size = {112, 112}}).GetNode();
  auto& joystick = node.Add<JoystickStick>();
  joystick.virtualStick = &stick;
  return joystick;
}

JoystickSwipe& AddSwipe(Node& root) {
  Node& node = AddTouchArea(root, Placement::Fill("swipe"));
  auto& joystick = node.Add<JoystickSwipe>();
  joystick.virtualSwipe = &node.Add<VirtualSwipe>();
  return joystick;
}

// The corner itself belongs to the screen's close button.
void AddJoystickButton(Node& hud, GameJoystickSelector& selector) {
  // Shifted left by 134 beyond the margin to leave the corner free.
  Node& button = AddTouchArea(hud, {.name = "changeJoystickButton",
                                    .anchor = Anchors::TopRight,
                                    .position = {-134 - kMargin, -kMargin},
                                    .size = {340, 110}});
  selector.changeJoystickButton = &button.Add<Button>();
  AddImage(button, "icons/joystick", {.anchor = Anchors::Right, .position = {-4, 4}, .size = {72, 72}});
  TextStyle style = Theme::kOutlined;
  style.size = 30;
  style.align = TextStyle::Align::Right;
  // The right inset of 80 keeps the name off the icon, which takes 72 plus its shift of 4, so 76.
  selector.joystickNameText = &button.AddChild(Placement::Fill("", {.right = 80})).Add<Text>("", style);
}

void AddShootButton(Node& hud, GameplaySimulation& simulation) {
  Node& button =
      AddTouchArea(hud, {.name = "shootButton", .anchor = Anchors::BottomRight, .size = {310, 300}});
  AddImage(button, "ui/shoot-ring", {.size = {238, 238}}, Theme::kCocoa);
  // Each ring is 228 wide over a 238 base, which leaves a rim of 5 all round. The first cocoa ring
  // is a backdrop whose pointer is not kept; the cream and green ones go to the simulation as its
  // reload and bullet count bars.
  const auto addRing = [&button](Color tint) {
    Image& ring = AddImage(button, "ui/shoot-ring", {.size = {228, 228}}, tint);
    ring.mode = Image::Mode::FillRadial;
    return &ring;
  };
  addRing(Theme::kCocoa);
  simulation.bulletReloadingBarImage = addRing(Theme::kCream);
  simulation.bulletCountBarImage = addRing(kBarGreen);
  simulation.shootButton = &button.Add<VirtualButton>();
  simulation.shootButton->face = &AddImage(button, "ui/shoot-button", {.size = {193, 193}}).GetNode();
}

HealthBar& AddEnergyBar(Node& hud) {
  // The extra 56 on the left makes room for the energy icon, which sits 64 to the left of the bar.
  HealthBar& bar = AddHealthBar(hud,
                                {.name = "energyBar",
                                 .anchor = Anchors::TopLeft,
                                 .position = {kMargin + 56, -kMargin - 24},
                                 .size = {384, 48}},
                                kBarHoney);
  AddImage(bar.GetNode(), "icons/energy", {.anchor = Anchors::Left, .position = {-64, 4}});
  return bar;
}

}  // namespace

void AddControls(Node& root, GameplaySimulation& simulation) {
  auto& selector = root.Add<GameJoystickSelector>();
  simulation.joystickSelector = &selector;
  // Braces evaluate left to right, so the stick is built first and has index 0, the swipe index 1.
  selector.joysticks = {&AddStick(root), &AddSwipe(root)};

  // Added after the joystick areas so that its buttons lie over them and get their touches first.
  Node& hud = AddSafeArea(root);
  AddJoystickButton(hud, selector);
  AddShootButton(hud, simulation);
  simulation.energyBar = &AddEnergyBar(hud);
}

}  // namespace dizerod::StageLayouts
