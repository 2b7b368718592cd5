/*
 * Builds the widgets that show items: a plain item cell, an item with its cost on a button, and a
 * scrolling list with its grid settings. Each builder creates the nodes and stores pointers to
 * them in a view component, so that the sprites and texts left empty here can be filled in later.
 * The cell itself comes from one function, used both directly by AddItemView and through the
 * registered layout, so the two ways give the same cell.
 */
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"

namespace dizerod {
namespace {

using namespace Theme;

// Both icons of an item in a square of that side.
void BuildIcons(BaseItemView& view, Node& face, Vec2 centre, float side) {
  // This picture is a sibling of the tier frame, while the glow and the main icon are children of
  // it. Hiding iconContainer therefore takes frame, glow and icon away together and leaves the
  // simple icon.
  view.simpleIconImage = &AddImage(face, {}, {.position = centre, .size = Vec2(side * 0.94f)});
  view.iconTierImage = &AddImage(face, PopupPictures::kItemFrame, {.position = centre, .size = Vec2(side)});
  view.iconContainer = &view.iconTierImage->GetNode();
  // A pale halo keeps an item apart from a frame of its own colour.
  AddImage(*view.iconContainer, PopupPictures::kGlow, {.size = Vec2(side)});
  view.iconImage = &AddImage(*view.iconContainer, {}, {.size = Vec2(side * 0.86f)});
}

void BuildItemView(Node& root, ItemView& view) {
  root.size = kItemCellSize;
  BlockTouches(root);
  view.bgTierImage = &AddImage(root, PopupPictures::kCell, Placement::Fill());
  Node& face = view.bgTierImage->GetNode();
  view.selfButton = &root.Add<SimpleButton>(&face);
  BuildIcons(view, face, {0, 6}, 146);

  TextStyle amount = kOutlined;
  amount.size = 40;
  amount.align = TextStyle::Align::Right;
  view.amountText =
      &AddLabel(face, "", amount, {.anchor = Anchors::Bottom, .position = {0, 16}, .size = {150, 46}});
  view.grayscaleColor = kPaleStone;

  view.selectedContainer = &AddImage(face, "ui/item-selected", {.position = {0, 4}}).GetNode();
  AddImage(*view.selectedContainer, "icons/check", {.anchor = Anchors::TopRight, .size = {68, 68}});
  view.lockedContainer =
      &AddImage(face, "icons/lock", {.anchor = Anchors::TopRight, .position = {-4, -4}, .size = {64, 64}})
           .GetNode();
}

}  // namespace

GridLayout::Settings ItemGrid(int columns) {
  return {.columns = columns, .cellSize = kItemCellSize, .spacing = {20, 16}, .padding = {.top = 6}};
}

ItemView& AddItemView(Node& parent, Placement placement) {
  Node& root = parent.AddChild(placement);
  auto& view = root.Add<ItemView>();
  BuildItemView(root, view);
  return view;
}

ItemCostView& AddItemCostView(Node& parent, Placement placement) {
  // The caller's size is overwritten, because the icons of 108 and the pill of 168 are laid out
  // for these measures.
  placement.size = {170, 164};
  Node* face = nullptr;
  SimpleButton& button = AddButton(parent, placement, face);
  auto& view = button.GetNode().Add<ItemCostView>();
  view.selfButton = &button;
  BuildIcons(view, *face, {0, 28}, 108);
  Node& pill = AddImage(*face, "ui/pill", {.anchor = Anchors::Bottom, .size = {168, 52}}).GetNode();
  view.costText = &AddLabel(pill, "", kCaption);
  return view;
}

ItemListView& AddItemList(Node& parent, const Placement& placement, const GridLayout::Settings& grid) {
  ReusableGridScroll& scroll = AddGrid(parent, placement, grid);
  auto& list = scroll.GetNode().Add<ItemListView>();
  list.scroll = &scroll;
  return list;
}

void RegisterItemLayouts() {
  RegisterLayout(BuildItemView);
}

}  // namespace dizerod
