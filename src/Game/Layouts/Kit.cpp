#include "Game/Layouts/Kit.h"

#include <deque>

#include "Engine/Graphics/Display.h"
#include "Game/UI/Behaviours/ScreenEventBehaviours.h"
#include "Game/UI/General/ButtonJobs.h"
#include "Game/UI/General/Gradient.h"
#include "Game/UI/General/MenuWidgets.h"
#include "KivTools/SafeArea.h"

namespace dizerod {
namespace {

using namespace Theme;
using FadeMode = FadeBehaviour::FadeMode;

// The lip and shadow of a button lie below its label.
constexpr Insets kLabelMargin{.left = 30, .top = 6, .right = 30, .bottom = 22};

Placement Sized(Placement placement, Vec2 fallback) {
  if (placement.size == Vec2{}) placement.size = fallback;
  return placement;
}

// Draws its node from the third refresh that shows its screen, or once the browser has decoded its picture,
// and until then only takes touches. So the refreshes that set up a screen and paint the rest of it do not
// also paint its largest picture, and no refresh decodes it. Its screen's curtain waits for it, and does not
// hold it back, as it draws nothing until its own refresh comes.
class DrawnFromTheThirdRefresh : public ComesInOverRefreshes {
 public:
  explicit DrawnFromTheThirdRefresh(Sprite picture) : picture(std::move(picture)) {
    SpriteLibrary::Current().DecodeInBrowser(this->picture.Name());
  }

  bool IsWaiting() const override { return IsEnabled(); }
  // Drawn, and its strips not all in yet.
  bool IsComingIn() const override { return IsEnabled() && drawn != 0; }

 protected:
  void OnCreate() override { GetNode().alpha = 0; }
  void OnUpdate() override {
    const std::uint64_t now = Display::Current().Refresh();
    if (!shown) shown = now;
    if (now < shown + 2 || SpriteLibrary::Current().IsWorthWaitingFor(picture)) return;
    if (!drawn) {
      drawn = now;
      GetNode().alpha = 1;
    }
    // A picture that the browser decoded comes in strips as the refreshes from this one draw it, and shows
    // only once all are in. Never for good: one that nothing draws comes in no further.
    const SpriteLibrary& library = SpriteLibrary::Current();
    const bool isComingIn = now == drawn ? library.IsDecodedInBrowser(picture) : library.IsComingIn(picture);
    if (isComingIn && now < drawn + kMostRefreshesComingIn) return;
    SetEnabled(false);
  }

 private:
  // A backdrop comes in two strips, one a refresh.
  static constexpr std::uint64_t kMostRefreshesComingIn = 4;

  Sprite picture;
  // The first refresh in which it runs, which shows its screen, and the first that draws it.
  std::uint64_t shown = 0;
  std::uint64_t drawn = 0;
};

// Marks a part whose children a curtain lets through one a refresh.
class ComesInChildByChild : public Script {};

// Keeps what lies under the curtain from being drawn in the first refresh that shows its screen, which sets
// the screen up and lays it out, then lets it through a part a refresh, the backdrop aside and not in the
// refreshes that bring in the backdrop's strips or a part's own pictures, and holds the curtain until all
// of it and the backdrop are in. So the work of opening a screen, its first pictures and letters among it, is
// spread over the refreshes under the curtain, and the curtain lifts off the finished screen. A part that
// draws nothing takes no refresh of its own.
class CurtainHold : public Script {
 public:
  bool IsHolding() const { return IsEnabled(); }

 protected:
  void OnUpdate() override {
    const std::uint64_t now = Display::Current().Refresh();
    if (!shown) {
      shown = now;
      HoldBack(*GetNode().Parent());
      return;
    }
    if (now == shown || now == lastRefresh) return;
    lastRefresh = now;
    // Not in a refresh that uploads a strip of the backdrop, or in which a part brings its own pictures in.
    if (Any(&ComesInOverRefreshes::IsComingIn)) return;
    while (!hidden.empty()) {
      Node* next = hidden.front().Get();
      hidden.pop_front();
      if (!next) continue;
      next->isHidden = false;
      if (Node* part = ComingInChildByChild(*next)) HoldBack(*part);
      // One that brings its own pictures in takes this refresh for them.
      if (const auto* part = next->Get<ComesInOverRefreshes>()) {
        comingIn.emplace_back(*part);
        return;
      }
      if (Draws(*next)) return;
    }
    if (!Any(&ComesInOverRefreshes::IsWaiting)) SetEnabled(false);
  }

 private:
  // The part itself, or one inside it through nodes of one child each, such as the safe area's.
  static Node* ComingInChildByChild(Node& part) {
    for (Node* node = &part;; node = node->Children().front().get()) {
      if (node->Get<ComesInChildByChild>()) return node;
      if (node->ChildCount() != 1) return nullptr;
    }
  }

  static bool Draws(const Node& node) {
    if (!node.IsActiveInHierarchy() || node.isHidden) return false;
    const auto& scripts = node.Scripts();
    if (std::any_of(scripts.begin(), scripts.end(),
                    [](const auto& script) { return dynamic_cast<const Graphic*>(script.get()); }))
      return true;
    const auto children = node.Children();
    return std::any_of(children.begin(), children.end(), [](const auto& child) { return Draws(*child); });
  }

  // The children of `part` that show, but for the curtain, hidden and next in line in their order. A
  // backdrop is only waited for.
  void HoldBack(Node& part) {
    std::deque<WeakRef<Node>> held;
    for (const auto& child : part.Children()) {
      if (child.get() == &GetNode() || child->isHidden) continue;
      if (const auto* backdrop = child->Get<DrawnFromTheThirdRefresh>()) {
        comingIn.emplace_back(*backdrop);
        continue;
      }
      child->isHidden = true;
      held.emplace_back(*child);
    }
    hidden.insert(hidden.begin(), held.begin(), held.end());
  }

  bool Any(bool (ComesInOverRefreshes::*is)() const) const {
    return std::any_of(comingIn.begin(), comingIn.end(), [is](const auto& each) {
      const ComesInOverRefreshes* part = each.Get();
      return part && (part->*is)();
    });
  }

  std::uint64_t shown = 0;
  // The last refresh in which it ran.
  std::uint64_t lastRefresh = 0;
  std::deque<WeakRef<Node>> hidden;
  // The backdrops and the parts let through that bring in their own pictures.
  std::vector<WeakRef<const ComesInOverRefreshes>> comingIn;
};

// Wholly opaque, the curtain leaves nothing of the game in sight, which tells a page to keep its own cover
// up over the first screen until that screen's curtain begins to lift.
class HidesItsScreen : public Script {
 protected:
  void OnDraw(Canvas& canvas) override { canvas.Cover(); }
};

}  // namespace

Placement Pinned(std::string name, Anchor anchor, Vec2 size, Vec2 offset) {
  return {.name = std::move(name),
          .anchor = anchor,
          .position = (1.0f - 2.0f * anchor.min) * kMargin + offset,
          .size = size};
}

Node& AddSafeArea(Node& parent) {
  constexpr AreaInfo kEdge{.enabled = true};
  Node& horizontal = parent.AddChild(Placement::Fill());
  horizontal.Add<SafeAreaHorizontal>(kEdge, kEdge);
  // Only a home bar at the bottom should not push the top edge down.
  Node& top = horizontal.AddChild(Placement::Fill());
  top.Add<SafeAreaVertical>(kEdge, AreaInfo{});
  Node& bottom = top.AddChild(Placement::Fill());
  bottom.Add<SafeAreaVertical>(AreaInfo{}, kEdge);
  return bottom;
}

void BlockTouches(Node& node) {
  node.Add<Graphic>().receivesTouches = true;
}

void AddBackdrop(Node& root, const Sprite& picture) {
  AddImage(root, picture).receivesTouches = true;
}

void AddBackdropUnderCurtain(Node& root, const Sprite& picture) {
  Image& backdrop = AddImage(root, picture);
  backdrop.receivesTouches = true;
  backdrop.GetNode().Add<DrawnFromTheThirdRefresh>(picture);
}

void AddHexagonBackdrop(Node& root) {
  Image& wash = AddImage(root, {}, Placement::Fill());
  wash.receivesTouches = true;
  auto& gradient = wash.GetNode().Add<Gradient>(wash);
  gradient.color1 = kPaleHoney;
  gradient.color2 = kAmber;

  Image& hexagons = AddImage(root, "scenes/hexagons", Placement::Fill());
  hexagons.mode = Image::Mode::Tile;
  hexagons.GetNode().Add<MainMenuBackground>(hexagons, 0.06f);
}

Node& AddCurtain(Node& root, float delay) {
  Node& curtain = AddImage(root, {}, Placement::Fill("curtain"), kCream).GetNode();
  curtain.Add<HidesItsScreen>();
  auto& fade = curtain.Add<FadeBehaviour>(EventMode::Present, FadeMode::FadeOut);
  fade.duration = 0.2f;
  fade.delay = delay;
  fade.holdWhile = [&hold = curtain.Add<CurtainHold>()] { return hold.IsHolding(); };
  return curtain;
}

void LetInChildByChild(Node& part) {
  part.Add<ComesInChildByChild>();
}

bool ComesInOverRefreshes::IsShown() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    if (node->isHidden) return false;
  }
  return true;
}

void DecodeEveryPicture(const Node& root) {
  for (const Image* image : root.GetAllInChildren<Image>()) {
    if (image->sprite && !image->sprite.Name().empty())
      SpriteLibrary::Current().DecodeSoon(image->sprite.Name());
  }
}

SmartText& AddLabel(Node& parent, const std::string& text, const TextStyle& style,
                    const Placement& placement) {
  return parent.AddChild(placement).Add<SmartText>(text, style);
}

SmartText& AddSpokenLabel(Node& parent, const TextStyle& style, const Placement& placement) {
  SmartText& label = AddLabel(parent, "", style, placement);
  label.textReveal = std::make_shared<TextRevealByDelay>(0.04f, 0.002f);
  return label;
}

SmartText& AddRibbon(Node& parent, const std::string& title, const Placement& placement) {
  Node& ribbon = AddImage(parent, PopupPictures::kRibbon, placement).GetNode();
  return AddLabel(ribbon, title, kTitle,
                  Placement::Fill("", {.left = 95, .top = 15, .right = 95, .bottom = 35}));
}

Image& AddIcon(Node& parent, const Sprite& sprite, const Placement& placement) {
  Image& icon = AddImage(parent, sprite, placement);
  icon.mode = Image::Mode::Fit;
  return icon;
}

void Sway(Node& node, float& target, float amplitude, float period) {
  node.Add<ClipPlayer>(Clip{
      .loop = true, .tracks = {{&target, Curve::Swing(target - amplitude, target + amplitude, period)}}});
}

void Pulse(Node& node) {
  const Curve beat = Curve::Swing(0.98f, 1.04f, 1.3f);
  node.Add<ClipPlayer>(Clip{.loop = true, .tracks = {{&node.scale.x, beat}, {&node.scale.y, beat}}});
}

Node& AddFlyingBee(Node& parent, const std::string& folder, const Placement& placement, const char* face) {
  Node& bee = parent.AddChild(placement);
  Node& body = bee.AddChild();
  const auto addWing = [&](const char* layer) {
    Node& wing = AddLayer(body, folder + layer).GetNode();
    Sway(wing, wing.rotation, 11, 0.22f);
  };
  addWing("/wing-back");
  AddLayer(body, folder + "/body");
  if (face) AddLayer(body, folder + "/" + face);
  addWing("/wing-front");
  Sway(body, body.position.y, 14, 2.2f);
  return bee;
}

SimpleButton& AddButton(Node& parent, const Placement& placement, Node*& face) {
  Node& node = parent.AddChild(placement);
  BlockTouches(node);
  face = &node.AddChild(Placement::Fill());
  return node.Add<SimpleButton>(face);
}

SmartButton& AddTextButton(Node& parent, const std::string& message, Placement placement,
                           const std::string& type) {
  Node& node = parent.AddChild(Sized(std::move(placement), {340, 120}));
  BlockTouches(node);
  Image& background = AddImage(node, {}, Placement::Fill());
  auto& button = node.Add<SmartButton>(background.GetNode(), background, message, type);
  button.text = &AddLabel(background.GetNode(), message, kLabel, Placement::Fill("", kLabelMargin));
  return button;
}

SmartButton& AddContinueButton(Node& parent, const Placement& placement) {
  return AddTextButton(parent, "Continuar", placement, ButtonTypes::Secondary);
}

SimpleButton& AddRoundButton(Node& parent, const Sprite& icon, Placement placement) {
  Node* face = nullptr;
  SimpleButton& button = AddButton(parent, Sized(std::move(placement), {124, 124}), face);
  AddImage(*face, "ui/button-round");
  AddImage(*face, icon, {.name = "icon", .position = {0, 7}, .size = {72, 72}});
  return button;
}

SimpleButton& AddMenuButton(Node& parent, const Sprite& icon, const std::string& caption,
                            Placement placement) {
  Node* face = nullptr;
  SimpleButton& button = AddButton(parent, Sized(std::move(placement), {190, 190}), face);
  AddImage(*face, "ui/button-hex", {.position = {0, 12}});
  AddImage(*face, icon, {.position = {0, 20}});
  AddLabel(*face, caption, kOutlined, {.anchor = Anchors::Bottom, .size = {230, 44}});
  return button;
}

SimpleButton& MakeBackButton(SimpleButton& button) {
  button.GetNode().Add<BackButton>(button);
  return button;
}

SimpleButton& AddBackButton(Node& safeArea) {
  return MakeBackButton(AddRoundButton(safeArea, "icons/back", Pinned("backButton", Anchors::TopLeft)));
}

SimpleButton& AddCloseButton(Node& parent, const Placement& placement) {
  SimpleButton& button = AddRoundButton(parent, PopupPictures::kClose, placement);
  button.GetNode().name = "closeButton";
  return MakeBackButton(button);
}

void AddSoundButton(Node& parent, const Placement& placement) {
  SimpleButton& button = AddRoundButton(parent, "icons/sound-on", placement);
  Node& soundIcon = *button.GetNode().Find("icon");
  Image& muteIcon = AddImage(*soundIcon.Parent(), "icons/sound-off",
                             {.name = "muteIcon", .position = soundIcon.position, .size = soundIcon.size});
  button.GetNode().Add<SoundButton>(button, soundIcon, muteIcon.GetNode());
}

Toggle& AddToggle(Node& parent, const std::string& caption, const std::string& name) {
  Node& row = parent.AddChild({.name = name});
  BlockTouches(row);
  Node& box = AddImage(row, "ui/toggle-box", {.anchor = Anchors::Left}).GetNode();
  TextStyle style = kCaption;
  style.align = TextStyle::Align::Left;
  AddLabel(row, caption, style, Placement::Fill("", {.left = 88}));
  return row.Add<Toggle>(
      AddImage(box, "icons/check", {.name = name + "Mark", .position = {4, 6}, .size = {76, 76}}).GetNode());
}

void MakePopup(Node& root) {
  BlockTouches(root);
  root.Add<FadeBehaviour>(EventMode::Present, FadeMode::FadeIn);
  root.Add<FadeBehaviour>(EventMode::Dismiss, FadeMode::FadeOut).duration = 0.1f;
}

PopupFrame AddPopupFrame(Node& root, const std::string& title, Vec2 size, bool hasCloseButton) {
  MakePopup(root);
  Image& background =
      AddImage(root, PopupPictures::kPanel, {.name = "panel", .position = {0, -22}, .size = size});
  background.receivesTouches = true;
  Node& panel = background.GetNode();
  panel.Add<ScaleBehaviour>(EventMode::Present).deltaScaleMult = 1.04f;

  Node& content =
      panel.AddChild(Placement::Fill("content", {.left = 56, .top = 84, .right = 56, .bottom = 56}));
  SmartText& titleText = AddRibbon(
      panel, title,
      {.anchor = Anchors::Top, .position = {0, 50}, .size = {std::clamp(size.x - 420, 560.0f, 900.0f), 120}});
  if (hasCloseButton) AddCloseButton(panel, {.anchor = Anchors::TopRight, .position = {36, 40}});
  return {content, titleText};
}

ScrollView AddScrollView(Node& parent, const Placement& placement, float spacing) {
  Node& well = AddImage(parent, PopupPictures::kInset, placement).GetNode();
  Node& window = well.AddChild(Placement::Fill("window", Insets::All(8)));
  window.clipsChildren = true;
  BlockTouches(window);
  Node& content = window.AddChild({.anchor = Anchors::TopEdge});
  content.Add<StackLayout>(StackLayout::Settings{
      .spacing = spacing, .padding = {12, 12, 28, 12}, .stretch = true, .fitHeight = true});

  auto& area = window.Add<ScrollArea>(content);
  Node& track = well.AddChild({.anchor = Anchors::RightEdge, .position = {-12, 0}, .size = {16, -36}});
  area.thumb = &AddImage(track, "ui/scroll-thumb", {.size = {16, 60}}, kAmber).GetNode();
  return {area, content};
}

ReusableGridScroll& AddGrid(Node& parent, const Placement& placement, const GridLayout::Settings& grid) {
  const ScrollView view = AddScrollView(parent, placement);
  auto& scroll = view.area.GetNode().Add<ReusableGridScroll>();
  scroll.scrollArea = &view.area;
  scroll.firstPadder = &view.content.AddChild();
  scroll.gridLayout = &view.content.AddChild({.name = "grid"}).Add<GridLayout>(grid);
  scroll.lastPadder = &view.content.AddChild();
  scroll.pool = &view.area.GetNode().AddChild({.active = false});
  return scroll;
}

}  // namespace dizerod
