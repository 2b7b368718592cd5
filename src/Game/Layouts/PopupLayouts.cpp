/*
 * Builds the popups and the rows and cells that their lists are made of. Most builders ask
 * AddPopupFrame for a panel with a title, fill its content node, and store pointers to buttons,
 * labels and lists in the popup's component. Lists are left empty here: cells and rows have
 * registered layouts of their own. The rewards popup also carries a script that enlarges its panel
 * to suit the number of cells.
 */
#include "Game/Constants/LayoutLimits.h"
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"
#include "Game/UI/Popups/CraftingPopups.h"
#include "Game/UI/Popups/InventoryPopups.h"
#include "Game/UI/Popups/PreGameplayPopup.h"
#include "Game/UI/Popups/SelectPlayerEquipmentPopup.h"
#include "Game/UI/Popups/StageStartPopups.h"

namespace dizerod {
namespace {

using namespace Theme;

constexpr Vec2 kLargePopup{1400, 740};
// The crafting cell and the recipe row both place this many views at fixed steps. A fourth would
// stand at -360 + 3 * 196 = 228 in the recipe row, on top of the arrow at 200.
constexpr int kIngredientViews = 3;

void BuildBeeTalkPopup(Node& root, BeeTalkPopup& popup) {
  MakePopup(root);
  popup.npcBeeSpeechBubble = &AddNpcBubble(root, {.position = {0, 30}, .size = {1460, 380}});
}

void BuildSelectDifficultyPopup(Node& root, SelectDifficultyPopup& popup) {
  // What comes after a choice.
  SpriteLibrary::Current().DecodeSoon("scenes/dialogue");
  Node& content = AddPopupFrame(root, "Dificuldade", {880, 620}).content;
  content.Add<StackLayout>(StackLayout::Settings{.spacing = 26});
  // The difficulty's key becomes the node's name, and GetName supplies the caption. The stars go
  // to the label's parent, because the label itself is narrowed to make room for them. For three
  // stars x is 72, 132 and 192.
  const auto addChoice = [&content](const std::string& difficulty, int stars) {
    SmartButton& button = AddTextButton(content, Stages::Difficulty::GetName(difficulty),
                                        {.name = difficulty, .size = {520, 120}}, ButtonTypes::Tertiary);
    Node& label = button.Text().GetNode();
    label.StretchOverParent({.left = 30, .top = 6, .right = 220, .bottom = 22});
    for (int i = 0; i < stars; ++i) {
      AddImage(*label.Parent(), "ui/star",
               {.position = {72 + 60 * static_cast<float>(i), 8}, .size = {60, 60}});
    }
    return &button;
  };
  popup.easyDifficultyButton = addChoice(Stages::Difficulty::Easy, 1);
  popup.mediumDifficultyButton = addChoice(Stages::Difficulty::Medium, 2);
  popup.hardDifficultyButton = addChoice(Stages::Difficulty::Hard, 3);
}

// Two layers share the slot: the required item as a grey, half-transparent picture, and above it
// the framed item. Hiding iconContainer removes frame and item together and lets the required one
// show.
SelectPlayerEquipmentPopupSlot& AddEquipmentSlot(Node& parent, const Placement& placement) {
  Node* face = nullptr;
  SimpleButton& button = AddButton(parent, placement, face);
  auto& slot = button.GetNode().Add<SelectPlayerEquipmentPopupSlot>();
  slot.selfButton = &button;
  AddImage(*face, "ui/slot");
  slot.requiredIcon = &AddImage(*face, {}, {.size = {124, 124}}, Color().WithAlpha(0.55f));
  slot.requiredIcon->greyAmount = 1;
  slot.iconTierImage = &AddImage(*face, PopupPictures::kItemFrame, {.size = {184, 184}});
  slot.iconContainer = &slot.iconTierImage->GetNode();
  slot.iconImage = &AddImage(*slot.iconContainer, {}, {.size = {150, 150}});
  return slot;
}

void BuildSelectPlayerEquipmentPopup(Node& root, SelectPlayerEquipmentPopup& popup) {
  Node& content = AddPopupFrame(root, "Equipamentos", kLargePopup).content;
  popup.scroll = &AddGrid(content, {.anchor = Anchors::LeftEdge, .size = {660, 0}}, ItemGrid(3));

  Node& side = content.AddChild({.anchor = Anchors::RightEdge, .size = {600, 0}});
  AddLabel(side, "O que a Zunira vai levar?", kLabel,
           {.anchor = Anchors::TopEdge, .position = {0, -30}, .size = {0, 70}});
  for (int i = 0; i < LayoutLimits::EquipmentSlots; ++i) {
    // Subtracting 1 centres a row of three, at x -196, 0 and 196. With another value of
    // EquipmentSlots the row would no longer be centred, so the offset has to change along with
    // it.
    popup.slots.push_back(&AddEquipmentSlot(side, {.name = "slot" + std::to_string(i + 1),
                                                   .position = {static_cast<float>(i - 1) * 196, 60},
                                                   .size = {190, 190}}));
  }
  popup.confirmButton = &AddTextButton(
      side, "Confirmar",
      {.name = "confirmButton", .anchor = Anchors::Bottom, .position = {30, 30}, .size = {380, 120}},
      ButtonTypes::Secondary);
}

void BuildPlayerItemListPopup(Node& root, PlayerItemListPopup& popup) {
  popup.itemListView =
      &AddItemList(AddPopupFrame(root, "Inventário", kLargePopup).content, Placement::Fill(), ItemGrid(6));
}

// Sizes a panel to the cells of the grid inside it, from the size that it was built with up to a large popup.
class FitToCells : public Script {
 public:
  // Keeps a plain pointer and does not own the grid, which must live as long as the script is laid
  // out.
  explicit FitToCells(const ReusableGridScroll& scroll) : scroll(&scroll) {}

 private:
  // The size at creation becomes the lower bound, so the node must already have its built size by
  // then.
  void OnCreate() override { smallest = GetNode().size; }
  // Finds how many columns and rows are in use beyond what the smallest panel can hold. Eight
  // cells in six columns use {6, 2}; less {4, 1} that leaves {2, 1}, so the panel grows by two
  // cell widths and one cell height, spacing included. With few cells or none the difference is
  // held at 0. Growth is added to smallest, not to the current size, so repeated layouts do not
  // add up.
  void OnLayout() override {
    const GridLayout::Settings& grid = scroll->gridLayout->settings;
    const int count = scroll->NumberOfCells();
    // Adding columns - 1 rounds the division up: 7 cells in 6 columns give 12 / 6 = 2 rows, and 0
    // cells give 5 / 6 = 0. The number of columns must not be 0.
    const Vec2 cells{std::min(count, grid.columns), (count + grid.columns - 1) / grid.columns};
    const Vec2 growth = glm::max(cells - kRoomFor, 0.0f) * (grid.cellSize + grid.spacing);
    GetNode().size = glm::min(smallest + growth, kLargePopup);
  }

  // Columns and rows that fit before the panel has to grow. It belongs to the size the rewards
  // panel is built with, so the two have to be changed together.
  static constexpr Vec2 kRoomFor{4, 1};
  const ReusableGridScroll* scroll;
  Vec2 smallest;
};

void BuildRewardsPopup(Node& root, RewardsPopup& popup) {
  Node& content = AddPopupFrame(root, "Você ganhou!", {1000, 544}).content;
  GridLayout::Settings grid = ItemGrid(6);
  grid.padding = {.left = 16, .top = 24};
  grid.centerLastRow = true;
  // The 136 left free at the bottom are for the button below the list.
  popup.itemListView = &AddItemList(content, Placement::Fill("", {.bottom = 136}), grid);
  // The script resizes its own node, so it goes on the content's parent and not on the content.
  // The list has to exist first, as the script is given its scroll.
  content.Parent()->Add<FitToCells>(*popup.itemListView->scroll);
  SmartButton& ok =
      AddTextButton(content, "Oba!", {.name = "okButton", .anchor = Anchors::Bottom}, ButtonTypes::Secondary);
  // The popup keeps no pointer to this button, so what a tap does is left to MakeBackButton.
  MakeBackButton(ok);
}

void BuildItemPopup(Node& root, ItemPopup& popup) {
  const PopupFrame frame = AddPopupFrame(root, "", kLargePopup);
  popup.titleText = &frame.title;

  Node& side = frame.content.AddChild({.anchor = Anchors::LeftEdge, .size = {340, 0}});
  popup.itemView = &AddItemView(side, {.position = {0, 110}, .scale = {1.5f, 1.5f}});
  popup.categoryText = &AddLabel(side, "", kCaption, {.position = {0, -80}, .size = {340, 60}});
  Node& plate = AddImage(side, "ui/hud-plate", {.position = {0, -170}, .size = {330, 84}}).GetNode();
  popup.ownedText =
      &AddLabel(plate, "", kCaption, Placement::Fill("", {.left = 16, .right = 16, .bottom = 10}));

  // Begins 24 to the right of the side column, which is 340 wide.
  Node& well = AddImage(frame.content, PopupPictures::kInset, Placement::Fill("", {.left = 364})).GetNode();
  TextStyle style = kSpeech;
  style.size = 38;
  style.lineSpacing = 1.15f;
  popup.descriptionText = &AddLabel(well, "", style, Placement::Fill("", {36, 16, 28, 16}));
}

Node& AddMark(Node& parent, const Placement& placement, const Sprite& icon, const std::string& caption) {
  Node& mark = parent.AddChild(placement);
  AddImage(mark, icon, {.position = {0, 24}});
  AddLabel(mark, caption, kCaption, {.position = {0, -48}, .size = {250, 44}});
  return mark;
}

// Fills one line of the crafting list, from left to right: result, title, costs and an action. The
// root gets no size here, and the card stretches over whatever size it has; the grid of the
// crafting popup sets 1368 by 208 for its cells.
void BuildCraftingPopupCell(Node& root, CraftingPopupCell& cell) {
  cell.itemBg = &AddImage(root, "ui/card", Placement::Fill());
  cell.resultItemView = &AddItemView(
      root, {.name = "result", .anchor = Anchors::Left, .position = {20, 2}, .scale = {0.92f, 0.92f}});
  TextStyle title = kCaption;
  title.align = TextStyle::Align::Left;
  cell.titleText =
      &AddLabel(root, "", title, {.anchor = Anchors::Left, .position = {206, 4}, .size = {320, 170}});
  for (int i = 0; i < kIngredientViews; ++i) {
    // AddItemCostView makes each view 170 wide, so steps of 178 leave gaps of 8. The positions are
    // 536, 714 and 892.
    cell.itemCostViews.push_back(
        &AddItemCostView(root, {.name = "cost" + std::to_string(i + 1),
                                .anchor = Anchors::Left,
                                .position = {536 + 178 * static_cast<float>(i), 4}}));
  }

  // The button and the two marks share this placement and cover each other, so a cell is readable
  // with just one of the three visible.
  const Placement action{.anchor = Anchors::Right, .position = {-28, 0}, .size = {250, 120}};
  cell.createButton = &AddTextButton(root, "Criar", action, ButtonTypes::Secondary);
  // Named afterwards, because a name in the shared placement would go to both marks as well.
  cell.createButton->GetNode().name = "createButton";
  cell.craftedContainer = &AddMark(root, action, "icons/check", "Pronto");
  cell.lockedContainer = &AddMark(root, action, "icons/lock", "Sem receita");
}

void BuildCraftingPopup(Node& root, CraftingPopup& popup) {
  Node& content = AddPopupFrame(root, "Crafting", {1540, 740}).content;
  popup.scroll =
      &AddGrid(content, Placement::Fill(), {.columns = 1, .cellSize = {1368, 208}, .spacing = {0, 10}});
}

void BuildRecipeListPopupRow(Node& root, RecipeListPopupRow& row) {
  // Sets the height alone, so that a row is as high as the item cells in it; the width is left as
  // it is.
  root.size.y = kItemCellSize.y;
  for (int i = 0; i < kIngredientViews; ++i)
    row.inputItemViews.push_back(&AddItemView(root, {.position = {-360 + 196 * static_cast<float>(i), 0}}));
  AddImage(root, "ui/arrow", {.position = {200, 0}, .size = {98, 77}});
  row.resultItemView = &AddItemView(root, {.position = {360, 0}});
}

// Everything around the panel.
SimpleButton& AddOverlayButton(Node& root) {
  Node& overlay = root.AddChild(Placement::Fill("overlayButton"));
  // The node has no picture of its own, so it is made to take touches explicitly.
  BlockTouches(overlay);
  return overlay.Add<SimpleButton>();
}

void BuildRecipeListPopup(Node& root, RecipeListPopup& popup) {
  // Added before the popup's frame, so it lies behind the panel and covers what surrounds it.
  popup.overlayButton = &AddOverlayButton(root);
  popup.rowParent =
      &AddScrollView(AddPopupFrame(root, "Receitas", {1140, 740}).content, Placement::Fill(), 14).content;
}

void BuildPreGameplayPopup(Node& root, PreGameplayPopup& popup) {
  popup.overlayButton = &AddOverlayButton(root);
  Node& content = AddPopupFrame(root, "Fase de teste", {1400, 660}).content;
  Node& grid = content.AddChild({.anchor = Anchors::TopEdge, .position = {0, -20}});
  // Nine toggles in three columns make three rows, 3 * 400 + 2 * 20 = 1240 wide and 3 * 104 + 2 *
  // 10 = 332 high. The layout places them, so the order of the calls below decides where each one
  // stands, and a tenth would open a fourth row.
  grid.Add<GridLayout>(GridLayout::Settings{.columns = 3, .cellSize = {400, 104}, .spacing = {20, 10}});
  popup.toggleMaterialBlue = &AddToggle(grid, "Pólen", "pollen");
  popup.toggleMaterialRed = &AddToggle(grid, "Pedras", "rocks");
  popup.toggleEnemyBee = &AddToggle(grid, "Abelha coletora", "collector");
  popup.togglePlayerCanShoot = &AddToggle(grid, "Pode atirar", "canShoot");
  popup.toggleRestOnInitialAxisX = &AddToggle(grid, "Volta no eixo X", "restX");
  popup.toggleRestOnInitialAxisY = &AddToggle(grid, "Volta no eixo Y", "restY");
  popup.toggleMapSize1x = &AddToggle(grid, "Campo 1x", "size1");
  popup.toggleMapSize1d5x = &AddToggle(grid, "Campo 1,5x", "size15");
  popup.toggleMapSize2x = &AddToggle(grid, "Campo 2x", "size2");
  // The field sizes exclude each other, so they form one group, while the six toggles before them
  // stay independent.
  Toggle::MakeExclusive({popup.toggleMapSize1x, popup.toggleMapSize1d5x, popup.toggleMapSize2x});
  popup.playButton = &AddTextButton(content, "Jogar", {.name = "playButton", .anchor = Anchors::Bottom});
}

}  // namespace

void RegisterPopupLayouts() {
  RegisterLayout(BuildBeeTalkPopup);
  RegisterLayout(BuildSelectDifficultyPopup);
  RegisterLayout(BuildSelectPlayerEquipmentPopup);
  RegisterLayout(BuildPlayerItemListPopup);
  RegisterLayout(BuildRewardsPopup);
  RegisterLayout(BuildItemPopup);
  // Cells and rows need layouts of their own, because the builders of the lists create none of
  // them.
  RegisterLayout(BuildCraftingPopupCell);
  RegisterLayout(BuildCraftingPopup);
  RegisterLayout(BuildRecipeListPopupRow);
  RegisterLayout(BuildRecipeListPopup);
  RegisterLayout(BuildPreGameplayPopup);
}

}  // namespace dizerod
