#pragma once

#include <array>

#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Catalog.h"
#include "Engine/UI/Controls.h"
#include "Engine/UI/Layouts.h"
#include "Game/Layouts/Theme.h"
#include "Game/UI/General/SpeechBubbles.h"
#include "Game/UI/Views/ItemViews.h"

// The pieces that every screen is composed of.
namespace dizerod {

// Registers a screen or template whose root carries a T.
template <class T>
void RegisterLayout(void (*build)(Node& root, T& script)) {
  Catalog::Current().Register<T>([build](Node& root) { build(root, root.Add<T>()); });
}

// Placements.

// At a corner or an edge of the parent, the theme's margin away from it.
Placement Pinned(std::string name, Anchor anchor, Vec2 size = {}, Vec2 offset = {});
// Fills the parent, clear of the device's notches.
Node& AddSafeArea(Node& parent);
// Stops touches from reaching what lies behind the node.
void BlockTouches(Node& node);

// Backgrounds. Each takes every touch.

void AddBackdrop(Node& root, const Sprite& picture);
// For a screen that opens under its curtain, which hides the backdrop in the screen's first frame.
void AddBackdropUnderCurtain(Node& root, const Sprite& picture);
void AddHexagonBackdrop(Node& root);
// Last in a full screen: what it fades in from, and what it lets through a part a refresh are the other
// children of `root`.
Node& AddCurtain(Node& root, float delay = 0);
// For a part that paints many pictures or letters the first time it is drawn: its curtain lets it through
// a child a refresh.
void LetInChildByChild(Node& part);
// On a part that brings in its own pictures over the refreshes after it first shows. The curtain that lets
// the part through, as a part of its screen or a child of a large part, lets nothing else through while it
// does, so that no refresh paints its pictures and another part's, and lifts only once it is done.
class ComesInOverRefreshes : public Script {
 public:
  // It brings pictures in, in this refresh or the next.
  virtual bool IsComingIn() const = 0;
  // Not all of it is in yet.
  virtual bool IsWaiting() const { return IsComingIn(); }

 protected:
  // Neither it nor a node above it is held back.
  bool IsShown() const;
};
// For the first screen, built before anything shows: has every picture under `root` decoded ahead, which
// is at once while the screen is still blank.
void DecodeEveryPicture(const Node& root);

// Texts and pictures.

// The popups' frame and their cells and items, which the map has decoded ahead for the inventory and
// crafting.
namespace PopupPictures {
inline constexpr const char* kPanel = "ui/panel";
inline constexpr const char* kRibbon = "ui/ribbon";
inline constexpr const char* kClose = "icons/close";
inline constexpr const char* kInset = "ui/panel-inset";
inline constexpr const char* kCell = "ui/item-cell";
inline constexpr const char* kItemFrame = "ui/item-frame";
inline constexpr const char* kGlow = "ui/glow";
inline constexpr std::array kAll{kPanel, kRibbon, kClose, kInset, kCell, kItemFrame, kGlow};
}  // namespace PopupPictures

SmartText& AddLabel(Node& parent, const std::string& text, const TextStyle& style,
                    const Placement& placement = Placement::Fill());
// A label whose messages are revealed letter by letter.
SmartText& AddSpokenLabel(Node& parent, const TextStyle& style, const Placement& placement);
SmartText& AddRibbon(Node& parent, const std::string& title, const Placement& placement);
// Undistorted, as large as fits.
Image& AddIcon(Node& parent, const Sprite& sprite, const Placement& placement);
// Swings one number of a node for ever.
void Sway(Node& node, float& target, float amplitude, float period);
void Pulse(Node& node);
// A bobbing bee with beating wings, from the layers in that folder of the art.
Node& AddFlyingBee(Node& parent, const std::string& folder, const Placement& placement,
                   const char* face = nullptr);

// Buttons.

// The node that takes the touches, with a child that shrinks under the finger.
SimpleButton& AddButton(Node& parent, const Placement& placement, Node*& face);
SmartButton& AddTextButton(Node& parent, const std::string& message, Placement placement,
                           const std::string& type = ButtonTypes::Primary);
SmartButton& AddContinueButton(Node& parent, const Placement& placement);
SimpleButton& AddRoundButton(Node& parent, const Sprite& icon, Placement placement);
SimpleButton& AddMenuButton(Node& parent, const Sprite& icon, const std::string& caption,
                            Placement placement);
// Makes it remove the top screen.
SimpleButton& MakeBackButton(SimpleButton& button);
SimpleButton& AddBackButton(Node& safeArea);
SimpleButton& AddCloseButton(Node& parent, const Placement& placement);
void AddSoundButton(Node& parent, const Placement& placement);
Toggle& AddToggle(Node& parent, const std::string& caption, const std::string& name);

// Popups.

// It fades in and out, and takes every touch.
void MakePopup(Node& root);

struct PopupFrame {
  Node& content;
  SmartText& title;
};
// A panel that pops in, under a ribbon. `size` is at most 740 high, which fits the lowest screen.
PopupFrame AddPopupFrame(Node& root, const std::string& title, Vec2 size, bool hasCloseButton = true);

// Lists.

struct ScrollView {
  ScrollArea& area;
  // Stacks its children from the top.
  Node& content;
};
ScrollView AddScrollView(Node& parent, const Placement& placement, float spacing = 0);
ReusableGridScroll& AddGrid(Node& parent, const Placement& placement, const GridLayout::Settings& grid);

// Items.

inline constexpr Vec2 kItemCellSize{180, 180};
GridLayout::Settings ItemGrid(int columns);
ItemView& AddItemView(Node& parent, Placement placement = {});
ItemCostView& AddItemCostView(Node& parent, Placement placement);
ItemListView& AddItemList(Node& parent, const Placement& placement, const GridLayout::Settings& grid);

// Speech.

// The portrait takes the left of the placement, as high as it is, and the bubble the rest.
NpcBeeSpeechBubble& AddNpcBubble(Node& parent, const Placement& placement);
PlayerBeeSpeechBubble& AddPlayerBubble(Node& parent, const Placement& placement);

}  // namespace dizerod
