/*
 * Lays out the title screen, the stage map, the hive hub and the workshop. A builder adds the
 * backdrop first, then the content, then the controls inside a safe area, and the curtain after
 * these, since later nodes lie over earlier ones. Along the way it stores pointers to the created
 * nodes in the screen's component, through which they can be reached afterwards. Registration at
 * the end hands the builders to the catalogue, and the edition given there decides whether the map
 * gets the extra menu bar.
 */
#include "Game/Constants/LayoutLimits.h"
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"
#include "Game/UI/General/MenuWidgets.h"
#include "Game/UI/Screens/Menus/MenuScreens.h"
#include "Game/UI/Screens/SelectStage/SelectStageScreen.h"

namespace dizerod {
namespace {

using namespace Theme;

// The clearings of the map's picture.
constexpr std::array<Vec2, LayoutLimits::MapPlaces> kStagePositions{
    {{-600, -40}, {-370, 220}, {-120, -70}, {130, 220}, {380, -70}, {640, 200}}};

void BuildLogoScreen(Node& root, LogoScreen& screen) {
  // The first screen opens as the others do, under a curtain that the page's own cover gives way to.
  AddBackdropUnderCurtain(root, "scenes/title");
  // The map comes next.
  SpriteLibrary::Current().DecodeSoon("scenes/map");
  AddFlyingBee(root, "hero", {.position = {-590, -70}, .scale = {0.86f, 0.86f}});
  Node& logo = AddImage(root, "scenes/logo", {.position = {0, 235}}).GetNode();
  Sway(logo, logo.rotation, 1.2f, 4);

  screen.playButton = &AddTextButton(
      root, "JOGAR",
      {.name = "playButton", .position = {0, -160}, .size = {400, 120}, .scale = {1.25f, 1.25f}});
  Pulse(screen.playButton->Text().GetNode());
  Node& safeArea = AddSafeArea(root);
  screen.websiteButton =
      &AddRoundButton(safeArea, "icons/website", Pinned("websiteButton", Anchors::BottomRight));
  AddSoundButton(safeArea, Pinned("soundButton", Anchors::TopRight));
  AddCurtain(root);
  // Comes after the whole tree is built, because it is given just the root and the pictures have
  // to hang there by now.
  DecodeEveryPicture(root);
}

void AddMenuBar(Node& safeArea, Anchor anchor) {
  Node& row = safeArea.AddChild(Pinned("menuBar", anchor));
  // The row takes its size from its buttons, so they need no positions of their own and a further
  // button widens the bar by itself.
  row.Add<StackLayout>(StackLayout::Settings{
      .axis = StackLayout::Axis::Horizontal, .spacing = 4, .fitWidth = true, .fitHeight = true});
  auto& bar = row.Add<MainRightBar>();
  bar.settingsButton = &AddRoundButton(row, "icons/settings", {.name = "barSettingsButton"});
  bar.inventoryButton = &AddRoundButton(row, "icons/inventory", {.name = "barInventoryButton"});
  bar.craftButton = &AddRoundButton(row, "icons/crafting", {.name = "barCraftButton"});
  bar.beehiveButton = &AddRoundButton(row, "icons/hive", {.name = "barBeehiveButton"});
}

// Adds the bee that stands beside a stage and can fly in from the left. It rests at {-128, 30},
// and the start lies 240 further left, at x -368. Moving carries x from -368 to -128 while y
// swings between 30 and 100, so the flight is curved.
void AddMarker(Node& root, SelectStageButton& button) {
  Node& marker = root.AddChild({.name = "marker", .position = {-128, 30}});
  AddFlyingBee(marker, "zunira", {.scale = {0.58f, 0.58f}}, "face-fly");
  button.beeObject = &marker;

  const Vec2 end = marker.position;
  const Vec2 start = end + Vec2{-240, 0};
  // Both transitions with a parameter have a blend of 0, so the bee jumps to its start at once; a
  // blend would show it sliding there from its resting place. Moving leads on to Arrived without a
  // parameter, and Arrived has no tracks of its own.
  button.animator = &root.Add<Animator>(
      std::vector<Clip>{{.name = "Arrived"},
                        {.name = "Waiting", .tracks = {{&marker.position.x, Curve::Constant(start.x)}}},
                        {.name = "Moving",
                         .tracks = {{&marker.position.x, {{0, start.x}, {1, end.x}}},
                                    {&marker.position.y, Curve::Swing(end.y, end.y + 70, 1)}}}},
      std::vector<Animator::Transition>{{.to = "Moving", .parameter = "move-bee-from-initial", .blend = 0},
                                        {.to = "Waiting", .parameter = "set-bee-on-initial", .blend = 0},
                                        {.from = "Moving", .to = "Arrived"}});
}

// Builds a stage with its three medallions, star row, recipe row and bee. The number goes into
// node names alone, and the labels stay empty until levelTexts are filled in. Stars, recipes and
// bee hang on the root rather than on the button's face, so they do not follow what is done to the
// face.
SelectStageButton& AddStageButton(Node& parent, int number, Vec2 position) {
  Node& root = parent.AddChild({.position = position});
  auto& button = root.Add<SelectStageButton>();

  Node* face = nullptr;
  button.selfButton = &AddButton(root, {.name = "stage" + std::to_string(number), .size = {190, 190}}, face);
  // Each medallion has its own label, since hiding a medallion hides its text with it. A level's
  // number therefore has to be written to each entry of levelTexts, which stand in the order
  // locked, current, completed.
  const auto addMedallion = [&](const Sprite& sprite) {
    Node& medallion = AddImage(*face, sprite).GetNode();
    button.levelTexts.push_back(&AddLabel(medallion, "", {.size = 96, .color = kCocoa, .bold = true},
                                          {.position = {0, 4}, .size = {150, 130}}));
    return &medallion;
  };
  button.lockedContainer = addMedallion("ui/stage-locked");
  button.currentContainer = addMedallion("ui/stage-current");
  button.completedContainer = addMedallion("ui/stage-completed");
  AddImage(*button.lockedContainer, "icons/lock", {.position = {58, -56}, .size = {80, 80}});
  Pulse(*button.currentContainer);

  button.starsContainer = &root.AddChild({.position = {0, 112}});
  button.recipesContainer = &root.AddChild({.position = {0, -142}});
  for (int i = 0; i < 3; ++i) {
    // side is -1, 0 or 1. The stars sit at x -58, 0 and 58; the middle one is at y 8, the outer
    // ones at 8 - 22 = -14 and rotated by 14 and -14, which forms an arch. The recipe slots stand
    // at x -100, 0 and 100, with the outer ones 14 higher.
    const auto side = static_cast<float>(i - 1);
    Node& starSlot =
        AddImage(
            *button.starsContainer, "ui/star-empty",
            {.position = {side * 58, 8 - std::abs(side) * 22}, .scale = Vec2(0.85f), .rotation = side * -14})
            .GetNode();
    Node& recipeSlot =
        button.recipesContainer->AddChild({.name = fmt::format("stage{}Recipe{}", number, i + 1),
                                           .position = {side * 100, std::abs(side) * 14},
                                           .size = {100, 100}});
    // Closer together than their touch areas, to keep clear of the neighbours' stars.
    Node& mark = AddImage(recipeSlot, "ui/recipe-slot", {.position = {side * -28, 10}, .scale = Vec2(0.88f)})
                     .GetNode();
    // The star lies inside its empty slot, so hiding it uncovers the empty picture. recipeEmpty is
    // the whole slot and an ancestor of recipe, so hiding recipeEmpty hides the owned recipe as
    // well. The index follows the loop, so difficultyViews needs at least three entries.
    button.difficultyViews[i] = {.star = &AddImage(starSlot, "ui/star").GetNode(),
                                 .recipe = &AddImage(mark, "ui/recipe-owned").GetNode(),
                                 .recipeEmpty = &recipeSlot};
  }
  AddMarker(root, button);
  return button;
}

void BuildSelectStageScreen(Node& root, Edition edition) {
  auto& screen = root.Add<SelectStageScreen>();
  AddBackdropUnderCurtain(root, "scenes/map");
  // The frame of the inventory and of crafting, and their cells, which a player opens from here.
  for (const char* picture : PopupPictures::kAll) SpriteLibrary::Current().DecodeSoon(picture);
  screen.buttonsParent = &root.AddChild();
  // Each stroking the letters of its number.
  LetInChildByChild(*screen.buttonsParent);
  // Added after buttonsParent, so what is put in here lies over the ordinary stage buttons.
  screen.currentStageButtonParent = &root.AddChild();
  for (const Vec2& position : kStagePositions) {
    // The number is worked out before the new button becomes a child: the first gets 0 + 1 = 1,
    // the sixth 5 + 1 = 6. Any other child added to buttonsParent before or within this loop would
    // shift the numbers.
    screen.stageButtons.push_back(
        &AddStageButton(*screen.buttonsParent, screen.buttonsParent->ChildCount() + 1, position));
  }

  Node& safeArea = AddSafeArea(root);
  // Each stroking the letters of its caption.
  LetInChildByChild(safeArea);
  AddBackButton(safeArea);
  AddSoundButton(safeArea, Pinned("soundButton", Anchors::TopLeft, {}, {130, 0}));
  screen.inventoryButton = &AddMenuButton(safeArea, "icons/inventory", "Inventário",
                                          Pinned("inventoryButton", Anchors::BottomRight, {}, {10, 180}));
  screen.craftingButton = &AddMenuButton(safeArea, "icons/crafting", "Crafting",
                                         Pinned("craftingButton", Anchors::BottomRight, {}, {10, -14}));
  if (edition == Edition::Developer) AddMenuBar(safeArea, Anchors::BottomLeft);
  AddCurtain(root);
}

// Adds one sector as a child of the hive picture, so its position is relative to the hive and
// moves with it. The locked and the open picture lie on the same spot. Each goes into a list, so
// more nodes can be made to switch along with it.
void AddSector(Node& hive, int number, Vec2 position) {
  Node* face = nullptr;
  SimpleButton& button = AddButton(
      hive, {.name = "sector" + std::to_string(number), .position = position, .size = {240, 220}}, face);
  auto& sector = button.GetNode().Add<BeehiveSectorButton>();
  sector.sectorNumber = number;
  sector.button = &button;
  sector.lockedObjects = {&AddImage(*face, "hub/sector-locked").GetNode()};
  sector.unlockedObjects = {&AddImage(*face, "hub/sector-open").GetNode()};
  Node& dot = AddImage(*face, "ui/dot", {.position = {90, 76}}).GetNode();
  Pulse(dot);
  sector.notificationDot = &dot.Add<NotificationDot>();
}

// The hub screens call this last, so that the curtain it adds lies over their own content.
void AddHubChrome(Node& root) {
  Node& safeArea = AddSafeArea(root);
  AddBackButton(safeArea);
  AddMenuBar(safeArea, Anchors::TopRight);
  AddCurtain(root);
}

void BuildMainMenuScreen(Node& root, MainMenuScreen& screen) {
  AddHexagonBackdrop(root);
  Node& hive = AddImage(root, "hub/hive", {.position = {-220, 0}}).GetNode();
  AddSector(hive, 1, {0, 62});
  AddSector(hive, 2, {-128, -160});
  AddSector(hive, 3, {128, -160});
  screen.devPlayButton = &AddTextButton(root, "Fase de teste",
                                        {.name = "devPlayButton", .position = {560, 20}, .size = {500, 120}});
  screen.devSituationButton = &AddTextButton(
      root, "Diálogo de teste", {.name = "devSituationButton", .position = {560, -140}, .size = {500, 120}},
      ButtonTypes::Tertiary);
  AddHubChrome(root);
}

void BuildCraftScreen(Node& root, CraftScreen& screen) {
  AddBackdropUnderCurtain(root, "scenes/workshop");
  AddFlyingBee(root, "hero", {.position = {-520, -40}, .scale = {0.7f, 0.7f}});
  AddRibbon(root, "Oficina", {.position = {-100, 330}, .size = {560, 120}});
  screen.recipesButton =
      &AddTextButton(root, "Receitas", {.name = "recipesButton", .position = {0, -300}, .size = {420, 120}});
  AddHubChrome(root);
}

}  // namespace

void RegisterMenuLayouts(Edition edition) {
  RegisterLayout(BuildLogoScreen);
  RegisterLayout(BuildMainMenuScreen);
  RegisterLayout(BuildCraftScreen);
  // The map's builder also needs the edition, so a lambda wraps it and keeps a copy that stays
  // valid after this call returns. It receives just the root and adds its SelectStageScreen
  // itself, while the builders above get their component as the second argument.
  Catalog::Current().Register<SelectStageScreen>(
      [edition](Node& root) { BuildSelectStageScreen(root, edition); });
}

}  // namespace dizerod
