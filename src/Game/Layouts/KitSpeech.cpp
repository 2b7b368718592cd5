/*
 * Builds the two speech bubbles of a conversation, each a portrait with a name plate beside a
 * bubble with a tail. The NPC's has its portrait on the left and leaves picture and name to be
 * filled in. The player's is mirrored, has both set here, and puts its bubble on a button that an
 * animator brings to life. In both, one root carries the speech component, whose pointers lead to
 * the parts that change.
 */
#include "Game/Layouts/Kit.h"

namespace dizerod {
namespace {

using namespace Theme;

constexpr Insets kSpeechMargin{.left = 44, .top = 22, .right = 40, .bottom = 28};

// The references point into the node tree, so even a const Portrait lets a caller change the image
// and the text.
struct Portrait {
  Image& face;
  SmartText& name;
};

Portrait AddPortrait(Node& parent, Anchor anchor, float side) {
  Node& frame = AddImage(parent, "ui/portrait-frame", {.anchor = anchor, .size = Vec2(side)}).GetNode();
  Image& face = AddImage(frame, {}, {.size = Vec2(side * 0.9f)});
  AddImage(frame, "ui/portrait-ring", Placement::Fill());
  Node& plate =
      AddImage(frame, "ui/hud-plate", {.anchor = Anchors::Bottom, .position = {0, -26}, .size = {220, 68}})
          .GetNode();
  Sway(frame, frame.rotation, 1.5f, 3.4f);
  return {face, AddLabel(plate, "", kCaption, Placement::Fill("", {.left = 12, .right = 12, .bottom = 8}))};
}

// Its tail points to the left, or to the right.
void AddBubbleBody(Node& bubble, bool pointsRight) {
  AddImage(bubble, "ui/bubble", Placement::Fill());
  // The tail's picture fits the left side as it is: there side is -1, which gives position -48 and
  // scale 1. On the right side is 1, so the tail moves to 48 and the scale of -1 mirrors it.
  const float side = pointsRight ? 1 : -1;
  AddImage(bubble, "ui/bubble-tail",
           {.anchor = pointsRight ? Anchors::Right : Anchors::Left,
            .position = {48 * side, 0},
            .pivot = Vec2{0, 0.5f},
            .scale = {-side, 1}});
}

}  // namespace

NpcBeeSpeechBubble& AddNpcBubble(Node& parent, const Placement& placement) {
  Node& root = parent.AddChild(placement);
  auto& speech = root.Add<NpcBeeSpeechBubble>();
  const Portrait portrait = AddPortrait(root, Anchors::Left, placement.size.y);
  speech.beeIcon = &portrait.face;
  speech.nameText = &portrait.name;

  Node& bubble = root.AddChild(Placement::Fill("bubble", {.left = placement.size.y + 56}));
  AddBubbleBody(bubble, false);
  TextStyle style = kSpeech;
  // A height of 380 gives 380 / 7, about 54, which is cut to 50. std::clamp needs its bounds in
  // order, so kSpeech.size must not exceed 50.
  style.size = std::clamp(placement.size.y / 7, kSpeech.size, 50.0f);
  speech.messageText = &AddSpokenLabel(bubble, style, Placement::Fill("", kSpeechMargin));
  return speech;
}

PlayerBeeSpeechBubble& AddPlayerBubble(Node& parent, const Placement& placement) {
  constexpr float kPortraitSide = 220;
  Node& root = parent.AddChild(placement);
  auto& speech = root.Add<PlayerBeeSpeechBubble>();
  const Portrait portrait = AddPortrait(root, Anchors::Right, kPortraitSide);
  portrait.face.sprite = "portraits/zunira";
  portrait.face.GetNode().scale.x = -1;
  portrait.name.SetText("Zunira");

  Node* face = nullptr;
  speech.simpleButton =
      &AddButton(root, Placement::Fill("confirmButton", {.right = kPortraitSide + 52}), face);
  Node& bubble = face->AddChild(Placement::Fill());
  AddBubbleBody(bubble, true);
  speech.messageText = &AddSpokenLabel(bubble, kSpeech, Placement::Fill("", kSpeechMargin));
  // It asks for a tap, and says nothing of whether the answer is a good one.
  Node& hand = AddImage(bubble, "ui/tap", {.anchor = Anchors::BottomRight, .position = {44, -52}}).GetNode();
  BlockTouches(hand);
  // The hand starts invisible. Waiting is the one clip with a track for its alpha.
  hand.alpha = 0;

  const Curve breath = Curve::Swing(1, 1.035f, 1);
  const Curve bounce{{0, 1}, {0.1f, 0.93f}, {0.22f, 1.05f}, {0.34f, 1}};
  // Waiting and Click scale the bubble inside the button, not the root, so the portrait keeps its
  // size. The tracks hold addresses of node fields, so bubble and hand must live as long as the
  // animator uses them.
  speech.animator = &root.Add<Animator>(
      std::vector<Clip>{{.name = "Still"},
                        {.name = "Waiting",
                         .loop = true,
                         .tracks = {{&bubble.scale.x, breath},
                                    {&bubble.scale.y, breath},
                                    {&hand.alpha, Curve::Constant(1)}}},
                        {.name = "Click", .tracks = {{&bubble.scale.x, bounce}, {&bubble.scale.y, bounce}}}},
      std::vector<Animator::Transition>{{.to = "Click", .parameter = "click"},
                                        {.to = "Waiting", .parameter = "scale-loop"},
                                        {.from = "Click", .to = "Still"}});
  return speech;
}

}  // namespace dizerod
