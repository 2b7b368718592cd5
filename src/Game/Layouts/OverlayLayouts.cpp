/*
 * Builds what appears on top of other screens: tips, a continue button, the tutorial with its
 * message and arrow, and a full-size picture with a blurred one over it. Texts and pictures that
 * depend on the moment start empty, and the screen components receive pointers to them. Boxes with
 * text take their size from a stack layout, so a message of any length can be set without touching
 * the layout.
 */
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"
#include "Game/UI/Screens/Overlays/OnboardingScreen.h"
#include "Game/UI/Screens/Overlays/TipScreen.h"
#include "KivUI/OverlayScreenshot.h"

namespace dizerod {
namespace {

using namespace Theme;

// A dark box that is as large as its text.
template <class Tip>
Tip* AddTip(Node& root, const Placement& placement, float textSize, float maxWidth) {
  Node& box = AddImage(root, "ui/tip", placement).GetNode();
  // The box follows the label, and the label is limited to maxWidth. A short message gives a small
  // box, a long one wraps and makes the box higher.
  box.Add<StackLayout>(
      StackLayout::Settings{.padding = {40, 22, 40, 28}, .fitWidth = true, .fitHeight = true});
  auto& tip = box.Add<Tip>();
  tip.messageText = &AddLabel(
      box, "",
      {.size = textSize, .color = kCream, .fit = TextStyle::Fit::WidthAndHeight, .maxWidth = maxWidth}, {});
  return &tip;
}

void BuildTipScreen(Node& root, TipScreen& screen) {
  screen.messageTip = AddTip<MessageTip>(root, {.name = "messageTip"}, 36, 900);
  screen.alertTip = AddTip<AlertTip>(root, {.name = "alertTip", .position = {0, 150}}, 46, 1300);
}

// It comes up over the stage and the map, so it keeps out of the corner of the shoot and crafting buttons.
void BuildFeedbackScreen(Node& root, FeedbackScreen& screen) {
  screen.continueButton = &AddContinueButton(root, {.name = "continueButton", .position = {270, -310}});
}

void AddMessageBox(Node& parent, OnboardingScreen& screen) {
  // The height of 0 is just a start: fitHeight sets it from title and message, while the width
  // stays at 860.
  Node& box = AddImage(parent, "ui/bubble", {.name = "tutorialMessage", .size = {860, 0}}).GetNode();
  box.Add<StackLayout>(
      StackLayout::Settings{.padding = {44, 16, 44, 30}, .stretch = true, .fitHeight = true});
  screen.messageContainer = &box;

  TextStyle title = kLabel;
  title.color = Color::Hex(0x9A4E00);
  screen.titleText = &AddLabel(box, "", title, {.size = {0, 58}});
  screen.messageText = &AddSpokenLabel(box, {.size = 38, .color = kCocoa, .fit = TextStyle::Fit::Height}, {});

  // Hangs on the title's node, so it keeps to the right end of the title line however high the
  // message below grows.
  Node& next = AddImage(screen.titleText->GetNode(), "ui/next", {.anchor = Anchors::Right}).GetNode();
  Sway(next, next.position.x, 6, 0.8f);
  screen.nextIcon = &next;
}

void BuildOnboardingScreen(Node& root, OnboardingScreen& screen) {
  // The order of the children is the order of the layers: the blocker lies lowest, then come the
  // shade, the arrow's target, the message and the arrow.
  screen.touchBlocker = &root.AddChild(Placement::Fill("touchBlocker"));
  BlockTouches(*screen.touchBlocker);
  screen.overlayImage = &AddImage(root, {}, Placement::Fill(), kCocoa.WithAlpha(0.55f)).GetNode();
  screen.arrowTargetParent = &root.AddChild({.name = "arrowTarget"});
  // Raised, so that the lowest message leaves room for the continue button.
  AddMessageBox(root.AddChild({.position = {0, 90}}), screen);

  const Sprite arrow = "ui/arrow";
  screen.arrow = &root.AddChild({.name = "arrow", .size = arrow.Size()});
  // Sway keeps changing the position it is given, so it gets an inner picture. The position of
  // screen.arrow stays free for pointing at something.
  Node& picture = AddImage(*screen.arrow, arrow).GetNode();
  Sway(picture, picture.position.x, 12, 0.7f);
}

void BuildOverlayScreenshot(Node& root, OverlayScreenshot& overlay) {
  overlay.image = &AddImage(root, {}, Placement::Fill());
  overlay.blurImage = &AddImage(root, {}, Placement::Fill(), Color::Hex(0xB8A48C));
  overlay.blurSeconds = 0.15f;
}

}  // namespace

void RegisterOverlayLayouts() {
  RegisterLayout(BuildTipScreen);
  RegisterLayout(BuildFeedbackScreen);
  RegisterLayout(BuildOnboardingScreen);
  RegisterLayout(BuildOverlayScreenshot);
}

}  // namespace dizerod
