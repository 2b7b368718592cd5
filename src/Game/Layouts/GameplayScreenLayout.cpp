/*
 * Builds the screen that a stage is played on: the simulation at the bottom, the scores and
 * countdown over it, then two dimmed layers on which a bee speaks, the close button and the
 * curtain. The simulation has to exist before the close button, whose draw order follows whether
 * it is running. Pointers to the parts and the sound clips go to the screen's script, which drives
 * them from there.
 */
#include "Game/Layouts/Catalogue.h"
#include "Game/Layouts/Kit.h"
#include "Game/Layouts/Stage/StageKit.h"
#include "Game/Layouts/Stage/StageLayouts.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"

namespace dizerod {
namespace {

using namespace Theme;

// Six plates of 180 with five gaps of 8 make the row 1120 wide.
constexpr int kScoreSlots = 6;

// Behind the actors during play, like every control, and in front of the dimming while a bee speaks.
class InFrontWhileStopped : public Script {
 public:
  explicit InFrontWhileStopped(const GameplaySimulation& simulation) : simulation(&simulation) {}

 private:
  // Reads the state afresh at each layout, so nothing has to tell the button that play has stopped
  // or resumed.
  void OnLayout() override {
    GetNode().drawOrder = simulation->IsRunning() ? 0 : StageLayouts::kOverStageOrder;
  }

  // Not owned: the simulation must outlive this script, and both hang under the same root.
  const GameplaySimulation* simulation;
};

Node& AddOverStage(Node& root, std::string name = "") {
  Node& node = root.AddChild(Placement::Fill(std::move(name)));
  node.drawOrder = StageLayouts::kOverStageOrder;
  return node;
}

// A dimmed screen with a bee speaking on it. It takes the touches, so that reading does not steer.
NpcBeeSpeechBubble& AddSpeechOverStage(Node& group) {
  // The dimming sits on the group's own node, so the bubble and any button added as children come
  // in front of it.
  group.Add<Image>(Sprite(), kCocoa.WithAlpha(0.4f)).receivesTouches = true;
  // To the right of Zunira, who is being spoken to.
  return AddNpcBubble(group, {.position = {270, 50}, .size = {1160, 320}});
}

void AddScoreSlots(Node& hud, GameplayScreen& screen) {
  // No size is given, as the stack layout fits the row to its plates.
  Node& row = hud.AddChild(Pinned("scores", Anchors::TopLeft, {}, {0, -92}));
  row.Add<StackLayout>(StackLayout::Settings{
      .axis = StackLayout::Axis::Horizontal, .spacing = 8, .fitWidth = true, .fitHeight = true});
  for (int i = 0; i < kScoreSlots; ++i) {
    Node& plate = AddImage(row, "ui/hud-plate", {.size = {180, 76}}).GetNode();
    // Icon and amount start blank. Braced values are evaluated in order, so the icon is added
    // before the label.
    screen.scoreViews.push_back(
        {.node = &plate,
         .icon = &AddImage(plate, {}, {.anchor = Anchors::Left, .position = {4, 5}, .size = {72, 72}}),
         .amountText =
             &AddLabel(plate, "", kLabel, Placement::Fill("", {.left = 72, .right = 14, .bottom = 10}))});
  }
}

void AddCountdown(Node& hud, GameplayScreen& screen) {
  Node& plate = AddImage(hud, "ui/hud-plate", Pinned("timer", Anchors::Top, {320, 84}, {0, -13})).GetNode();
  AddImage(plate, "icons/timer", {.anchor = Anchors::Left, .position = {14, 6}, .size = {60, 60}});
  // A copy, to leave the shared style alone. Left alignment keeps the first digit in place as the
  // text changes width.
  TextStyle digits = kLabel;
  digits.align = TextStyle::Align::Left;
  screen.timerContainer = &plate;
  screen.timerText = &AddLabel(plate, "", digits, Placement::Fill("", {.left = 86, .bottom = 10}));
}

void BuildGameplayScreen(Node& root, GameplayScreen& screen) {
  root.isSortingRoot = true;
  screen.simulation = &Template<GameplaySimulation>().Instantiate(root);
  Node& hud = AddSafeArea(root);
  AddScoreSlots(hud, screen);
  AddCountdown(hud, screen);

  Node& briefing = AddOverStage(root, "goals");
  screen.goalsView = &briefing.Add<GameplayGoalsView>();
  screen.goalsView->npcBeeSpeechBubble = &AddSpeechOverStage(briefing);
  screen.goalsView->playButton = &AddTextButton(
      briefing, "Voar!", {.name = "playButton", .position = {270, -250}, .scale = {1.15f, 1.15f}});

  screen.npcBeeSpeechBubbleGroup = &AddOverStage(root, "sadBeeMessage");
  screen.npcBeeSpeechBubble = &AddSpeechOverStage(*screen.npcBeeSpeechBubbleGroup);
  // Gets a safe area of its own, added after the speech layers, rather than a place in `hud`,
  // which lies before them.
  screen.closeButton = &AddCloseButton(AddSafeArea(root), Pinned("", Anchors::TopRight));
  screen.closeButton->GetNode().Add<InFrontWhileStopped>(*screen.simulation);
  // Among the stage's parts, to let them through one a refresh, and over all of them.
  AddCurtain(root, StageLayouts::kCurtainDelay).drawOrder = StageLayouts::kOverStageOrder;

  screen.soundTakeDamage = AudioClip("take-damage");
  screen.soundShieldBroken = AudioClip("shield-broken");
  screen.soundSlingshotShoot = AudioClip("slingshot-shoot");
  screen.soundEnemyBeeShoot = AudioClip("enemy-bee-shoot");
  screen.soundBossBeeShoot = AudioClip("boss-bee-shoot");
  screen.soundCollectMaterial = AudioClip("collect-material");
  screen.soundCollectSpecialMaterial = AudioClip("collect-special-material");
  screen.soundHealSadBee = AudioClip("heal-sad-bee");
}

}  // namespace

void RegisterGameplayScreenLayout() {
  RegisterLayout(BuildGameplayScreen);
}

}  // namespace dizerod
