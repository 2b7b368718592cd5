/*
 * Builds the debugger's screen, its opener and the parts that fill it. Each Build function lays
 * out one kind of field or panel and stores pointers to the new controls in the component it is
 * given; these functions are registered as layouts. The screen itself is not: AddDebugger creates
 * it directly under a parent, switched off, and links it to the opener.
 */
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"
#include "KivDebug/DebuggerScreen.h"

namespace dizerod {
namespace {

using namespace Theme;

constexpr float kRowHeight = 104;
constexpr int kTabs = 3;

// Works on a copy, so the shared theme styles keep their own alignment.
TextStyle LeftAligned(TextStyle style) {
  style.align = TextStyle::Align::Left;
  return style;
}

// The debugger must work whatever state the game is in, so its buttons are the engine's plain ones.
Button& AddPlainButton(Node& parent, const Sprite& background, const Placement& placement, Node*& face) {
  // The node takes the touches and the face carries the picture. Callers get the face back to put
  // icons or titles on it, so that these follow the button's animation.
  Node& node = parent.AddChild(placement);
  BlockTouches(node);
  face = &AddImage(node, background, Placement::Fill()).GetNode();
  node.Add<ButtonAnimation>(face);
  return node.Add<Button>();
}

Button* AddIconButton(Node& parent, const Sprite& icon, Placement placement, bool isMirrored = false) {
  // Icon buttons are square, 104 by 104; a size given in the placement is overwritten.
  placement.size = Vec2(kRowHeight);
  Node* face = nullptr;
  Button& button = AddPlainButton(parent, "ui/button-round", placement, face);
  AddImage(*face, icon, {.position = {0, 6}, .size = {58, 58}, .scale = {isMirrored ? -1 : 1, 1}});
  return &button;
}

// The title at the left; gives the strip at the right for the controls.
Node& StartRow(Node& root, DbgField& field) {
  root.size.y = kRowHeight;
  // The 700 at the right keeps the title clear of the controls: a number row needs 104 + 14 + 420
  // + 14 + 104 = 656.
  field.title = &AddLabel(root, "", LeftAligned(kBody), Placement::Fill("", {.left = 12, .right = 700}));
  Node& controls = root.AddChild(Placement::Fill());
  controls.Add<StackLayout>(
      StackLayout::Settings{.axis = StackLayout::Axis::Horizontal, .spacing = 14, .alignment = {1, 0.5f}});
  return controls;
}

TextInput* AddInputField(Node& parent) {
  Image& box = AddImage(parent, "ui/input", {.name = "inputField", .size = {420, 100}});
  box.receivesTouches = true;
  Text& label =
      AddLabel(box.GetNode(), "", LeftAligned(kBody), Placement::Fill("", {.left = 26, .right = 20}));
  Node& caret = AddImage(label.GetNode(), {}, {.anchor = Anchors::Left, .size = {4, 52}}, kCocoa).GetNode();
  return &box.GetNode().Add<TextInput>(label, caret);
}

void BuildFieldButton(Node& root, DbgFieldButton& field) {
  root.size.y = kRowHeight;
  Node* face = nullptr;
  // The width of 656 equals that of the controls in a number row, so the two line up.
  field.button =
      &AddPlainButton(root, "ui/button-tertiary",
                      {.name = "button", .anchor = Anchors::Right, .size = {656, kRowHeight}}, face);
  field.title = &AddLabel(*face, "", kCaption, Placement::Fill("", {.bottom = 14}));
}

void BuildFieldString(Node& root, DbgFieldString& field) {
  field.inputField = AddInputField(StartRow(root, field));
}

void BuildFieldNumber(Node& root, DbgFieldNumber& field) {
  Node& controls = StartRow(root, field);
  field.subButton = AddIconButton(controls, "icons/minus", {.name = "subButton"});
  field.inputField = AddInputField(controls);
  field.addButton = AddIconButton(controls, "icons/plus", {.name = "addButton"});
}

void BuildFieldStringOption(Node& root, DbgFieldStringOption& field) {
  Node& controls = StartRow(root, field);
  field.previousButton = AddIconButton(controls, "icons/back", {.name = "previousButton"});
  field.optionText = &AddLabel(controls, "", kBody, {.size = {420, kRowHeight}});
  // This is the arrow of the previous button, flipped by a horizontal scale of -1.
  field.nextButton = AddIconButton(controls, "icons/back", {.name = "nextButton"}, true);
}

void BuildCategoryPanel(Node& root, DbgCategoryPanel& block) {
  root.Add<Image>("ui/card", kCream);
  root.Add<StackLayout>(
      StackLayout::Settings{.spacing = 6, .padding = {32, 20, 32, 28}, .stretch = true, .fitHeight = true});
  // The width of 0 is left to the stretch setting above; only the height counts.
  block.title = &AddLabel(root, "", LeftAligned(kLabel), {.size = {0, 64}});
}

DebuggerScreen::DbgToggleInfo AddTab(Node& tabs) {
  Image& tab = AddImage(tabs, "ui/button-disabled", {.size = {300, kRowHeight}});
  tab.receivesTouches = true;
  // The toggle is given the upper image, which covers the plain one beneath it.
  auto& toggle =
      tab.GetNode().Add<Toggle>(AddImage(tab.GetNode(), "ui/button-primary", Placement::Fill()).GetNode());
  return {&AddLabel(tab.GetNode(), "", kCaption, Placement::Fill("", {.bottom = 14})), &toggle};
}

DebuggerScreen& AddDebuggerScreen(Node& parent) {
  Node& root = parent.AddChild({.name = "debugger", .anchor = Anchors::Fill, .active = false});
  root.Add<Image>(Sprite(), kPaleHoney).receivesTouches = true;
  auto& screen = root.Add<DebuggerScreen>();
  Node& safeArea = AddSafeArea(root);

  Node& tabs = safeArea.AddChild(Pinned("tabs", Anchors::TopLeft));
  tabs.Add<StackLayout>(StackLayout::Settings{
      .axis = StackLayout::Axis::Horizontal, .spacing = 12, .fitWidth = true, .fitHeight = true});
  for (int i = 0; i < kTabs; ++i) screen.toggleInfos.push_back(AddTab(tabs));
  // Has to follow the loop, since it takes the toggles found under the tabs at this moment.
  Toggle::MakeExclusive(tabs.GetAllInChildren<Toggle>());

  // The shift of 140 leaves the corner free for the close button, which is 104 wide.
  screen.panelNameText =
      &AddLabel(safeArea, "", kTitle, Pinned("", Anchors::TopRight, {500, kRowHeight}, {-140, 0}));
  screen.closeButton =
      AddIconButton(safeArea, "icons/close", Pinned("debuggerCloseButton", Anchors::TopRight));
  // The inset of 140 leaves room for the row of tabs, which are 104 high.
  screen.categoryPanelParent =
      &AddScrollView(safeArea, Placement::Fill("", {kMargin, 140, kMargin, kMargin}), 14).content;
  return screen;
}

}  // namespace

void AddDebugger(Node& parent) {
  Node& spot = parent.AddChild({.name = "debuggerOpener", .anchor = Anchors::Top, .size = {200, 100}});
  BlockTouches(spot);
  auto& opener = spot.Add<DebuggerScreenOpener>();
  opener.image = &AddImage(spot, "ui/pill", Placement::Fill());
  opener.button = &spot.Add<Button>();
  opener.debuggerScreen = &AddDebuggerScreen(parent);
}

void RegisterDebuggerLayouts() {
  RegisterLayout(BuildFieldButton);
  RegisterLayout(BuildFieldString);
  RegisterLayout(BuildFieldNumber);
  RegisterLayout(BuildFieldStringOption);
  RegisterLayout(BuildCategoryPanel);
}

}  // namespace dizerod
