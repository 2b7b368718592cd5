/*
 * Plays stages through the real screens and checks that answers, difficulty and outcome reach the
 * simulation, the save and the map. Answer goes from the map through the dilemma to the gameplay
 * screen, and the debug panel then forces a win or a loss where the flight itself does not matter.
 * Expected items are summed from the configuration with Add and compared with what SavedItems
 * reads from the store. Other tests cover the display during a flight, the sounds, the map marker
 * and the blurred picture behind a popup.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Game/DebugPanels/GameplayDebugPanel.h"
#include "Game/Gameplay/Bees/GameBee.h"
#include "Game/Gameplay/Field/HealthBar.h"
#include "Game/Support/GameTest.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Screens/SelectStage/SelectStageScreen.h"
#include "KivUI/OverlayScreenshot.h"

namespace dizerod {
namespace {

using namespace Stages::Difficulty;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// What joins the dilemma, the stage, the save and the map, through the real screens.
class PlayTest : public GameTest {
 protected:
  using Amounts = std::map<std::string, std::int64_t>;

  // Looked up on each call, so that no reference is kept to a screen that has since been left.
  static GameplayScreen& Stage() { return Screens().GetScreen<GameplayScreen>(); }
  static const std::vector<SelectStageButton*>& Map() {
    return Screens().GetScreen<SelectStageScreen>().stageButtons;
  }

  void ExpectUncovered(const std::string& screen) {
    game->ExpectScreen(screen);
    // A screen can be on top while the curtain still hides it, so the name alone is not enough.
    EXPECT_THAT(SceneSearch::Find("curtain"), IsEmpty()) << screen;
  }

  // From the map to the stage's briefing.
  void Answer(const SituationInfo& dilemma, int stageNumber, const std::string& difficulty, size_t answer) {
    // Answers count from 0 as in talkOptions, but the buttons count from 1, so answer 0 is
    // option1.
    const std::string option = fmt::format("option{}", answer + 1);
    game->Tap(fmt::format("stage{}", stageNumber));
    game->Tap(difficulty);
    ExpectUncovered("SituationScreen");
    for (const std::string& target : {option, option, std::string("talkContinueButton")}) game->Tap(target);
    game->ExpectText(dilemma.talkOptions[answer].feedback);
    game->Tap("continueButton");
    // The briefing asks for equipment only when some is owned, so these taps would find nothing
    // otherwise.
    if (Progress().EquipmentsCache().HasAny()) {
      game->Tap("CellView - 0");
      game->Tap("Confirmar");
    }
    ExpectUncovered("GameplayScreen");
  }

  // Read from the store: materials with their amounts, and recipes.
  static Amounts SavedItems() {
    Amounts items;
    for (const Json& material : Json::parse(Saved("materialscache.player")))
      items[material["key"]] = material["amount"];
    // A recipe has no amount, so it counts as 1, which matches what Add expects.
    for (const Json& recipe : Json::parse(Saved("recipescache.player"))) items[recipe] = 1;
    return items;
  }

  static void Add(Amounts& items, const std::vector<RewardInfo>& rewards) {
    for (const RewardInfo& reward : rewards) {
      std::int64_t& amount = items[reward.item->key];
      // Materials add up from play to play, but a recipe won twice is still one recipe.
      amount = reward.item->Category() == Items::Category::Recipe ? 1 : amount + reward.amount;
    }
  }

  // For each stage its stars, and a Z where the marker stands.
  static std::string MapAsSeen() {
    Strings stages;
    for (const SelectStageButton* button : Map()) {
      // The marker comes first and then a star or a dash for each difficulty. In "**- Z---", stage
      // 1 is won on two difficulties and the marker stands at stage 2.
      std::string& seen = stages.emplace_back(button->beeObject->IsActiveInHierarchy() ? "Z" : "");
      for (const auto& view : button->difficultyViews) seen += view.star->IsActiveInHierarchy() ? '*' : '-';
    }
    // Only the first three stages are compared, so the map must have at least that many.
    return fmt::format("{}", fmt::join(stages.begin(), stages.begin() + 3, " "));
  }
};

TEST_F(PlayTest, TheAnswerTheDifficultyAndTheOutcomeReachTheSaveAndTheMap) {
  enum Outcome { Lose, Win };
  // One after the other, on the same save.
  const struct {
    int stage;
    const char* difficulty;
    size_t answer;
    bool isRight;
    Outcome outcome;
    // Losses since the last win: the first two plays give 1 and 2, and the win after them sets it
    // to 0.
    int lostCount;
    // The map after this play. The marker moves on with the first win of stage 1 and stays at
    // stage 2 through its replays.
    const char* map;
  } plays[] = {
      {1, Easy, 1, true, Lose, 1, "Z--- --- ---"}, {1, Easy, 0, false, Lose, 2, "Z--- --- ---"},
      {1, Easy, 2, false, Win, 0, "*-- Z--- ---"}, {1, Medium, 1, true, Win, 0, "**- Z--- ---"},
      {1, Hard, 1, true, Lose, 1, "**- Z--- ---"}, {1, Hard, 0, false, Win, 0, "*** Z--- ---"},
      {2, Easy, 0, true, Win, 0, "*** *-- Z---"},
  };
  // Makes the briefing offer a choice of equipment. The bee's jetpack below shows that the choice
  // reached the simulation.
  Progress().EquipmentsCache().EarnEquipment("jetpack-1");
  game->Tap("JOGAR");
  // Carried over from play to play, because the save is never reset in between.
  Amounts items;
  for (const auto& play : plays) {
    SCOPED_TRACE(fmt::format("play {}", &play - plays));
    const SituationInfo& dilemma = Progress().Repository().GetSituation(play.stage);
    const GameStageInfo& level = Progress().Repository().gameStage.GetStage(play.stage, play.difficulty);
    Answer(dilemma, play.stage, play.difficulty, play.answer);
    EXPECT_EQ(Stage().StageData().isCorrectTalkOption, play.isRight);
    EXPECT_TRUE(Stage().simulation->Bee().jetpackObject->IsActive());
    // The goal must be that of the chosen difficulty, not just of the stage.
    EXPECT_EQ(Stage().StageData().endGameConditionData.collectMaterials.at(0).materialAmount,
              level.endGameConditionInfo.collectMaterials.at(0).materialAmount);
    // Collected in every play but kept only after a win, so a lost play must leave the saved items
    // as they were.
    Stage().simulation->IncrementScore("polen", 4);

    if (play.outcome == Win) {
      GameplayDebugPanel::Get().StageForceWin();
      items["polen"] += 4;
      Add(items, play.isRight ? level.correctTalkOptionRewards : level.wrongTalkOptionRewards);
    } else {
      GameplayDebugPanel::Get().StageForceLose();
    }
    game->ExpectText(play.outcome == Win ? dilemma.talkOptions[play.answer].winMessage
                                         : dilemma.loseStageMessage);
    EXPECT_EQ(SavedItems(), items);
    EXPECT_EQ(Json::parse(Saved("playercache.player"))["lostCount"], play.lostCount);

    game->Tap("continueButton");
    // Only a win brings up the rewards, which have to be closed before the map is back.
    if (play.outcome == Win) game->Tap("okButton");
    ExpectUncovered("SelectStageScreen");
    EXPECT_EQ(MapAsSeen(), play.map);
  }

  // The same map after a relaunch shows that it is rebuilt from the save and not from what was in
  // memory.
  const std::string before = MapAsSeen();
  game->Relaunch();
  game->Tap("JOGAR");
  ExpectUncovered("SelectStageScreen");
  EXPECT_EQ(MapAsSeen(), before);
}

TEST_F(PlayTest, TheHudAndTheSoundsFollowAFlight) {
  // A medium win is what opens the hard difficulty played next.
  Progress().PlayerCache().WinStage(1, Medium);
  game->Tap("JOGAR");
  Answer(Progress().Repository().GetSituation(1), 1, Hard, 0);
  game->Tap("Voar!");
  game->Fly(Autopilot::Style::Play, 15);

  GameplaySimulation& simulation = *Stage().simulation;
  const GameStageData& record = Stage().StageData();
  ASSERT_GT(simulation.GetScore("polen"), 0);
  EXPECT_THAT(SceneSearch::Find(fmt::format("X{}", simulation.GetScore("polen"))), testing::SizeIs(1));
  // The display drops fractions of a second, so 75.9 seconds left reads 00:01:15.
  const auto seconds = static_cast<int>(record.timerSeconds - simulation.TotalTime());
  EXPECT_TRUE(SceneSearch::ShowsText(fmt::format("00:{:02}:{:02}", seconds / 60, seconds % 60)));
  EXPECT_THAT(sounds->played, Contains("collect-material"));

  const Image& bar = *simulation.energyBar->foregroundMask;
  EXPECT_LT(simulation.Bee().Energy(), record.beeData.maxEnergy);
  // The bar shows the share of the energy left, so it is full at 1 whatever the maximum is.
  EXPECT_FLOAT_EQ(bar.fillAmount, simulation.Bee().Energy() / record.beeData.maxEnergy);

  // Sent straight into the simulation, so that each sound can be checked without waiting for the
  // event to happen in flight. The last row sets only the old score and must stay silent.
  const std::pair<GameEvent, Strings> cases[] = {
      {GameEventPlayerTakeDamage{}, {"take-damage"}},
      {GameEventVictimBeeTakeDamage{}, {"take-damage"}},
      {GameEventEnemyBeeTakeDamage{}, {"take-damage"}},
      {GameEventShieldBroken{}, {"shield-broken"}},
      {GameEventPlayerShoot{}, {"slingshot-shoot"}},
      {GameEventEnemyBeeShoot{}, {"enemy-bee-shoot"}},
      {GameEventEnemyBossShoot{}, {"boss-bee-shoot"}},
      {GameEventScoreChanged{.materialKey = "lavanda-magica", .newScore = 1}, {"collect-special-material"}},
      {GameEventScoreChanged{.materialKey = "polen", .oldScore = 1}, {}},
  };
  for (const auto& [event, heard] : cases) {
    // Emptied for each event, since the whole list is compared and a sound left from the row
    // before would fail it.
    sounds->played.clear();
    simulation.SendEvent(event);
    EXPECT_EQ(sounds->played, heard) << event.index();
  }
}

TEST_F(PlayTest, TheSadBeesGiftIsForHealingEveryOne) {
  const GameStageInfo& level = Progress().Repository().gameStage.GetStage(3, Easy);
  const SituationInfo& dilemma = Progress().Repository().GetSituation(3);
  Progress().PlayerCache().CheatSetCurrentStage(3);
  game->Tap("JOGAR");
  Amounts items;
  // The first play heals all but one bee and must bring neither message nor gift. The second heals
  // all of them.
  for (const size_t missed : {1, 0}) {
    Answer(dilemma, 3, Easy, 0);
    game->Tap("Voar!");
    // The events are sent only once the stage runs, not during its opening.
    game->WaitUntil([] { return Stage().simulation->IsRunning(); }, "the stage to start");
    for (size_t i = missed; i < level.sadBees.sadBeeInfos.size(); ++i)
      Stage().simulation->SendEvent(GameEventSadBeeHealed{});
    if (missed == 0) {
      game->ExpectText(level.sadBees.helpSadBeeMessage);
      // The message pauses the flight until it is closed, and the gift joins the expected items
      // once, on top of the normal rewards.
      EXPECT_FALSE(Stage().simulation->IsRunning());
      game->Tap("continueButton");
      EXPECT_TRUE(Stage().simulation->IsRunning());
      Add(items, level.sadBees.helpSadBeeRewards);
    }
    GameplayDebugPanel::Get().StageForceWin();
    game->Tap("continueButton");
    game->Tap("okButton");
    Add(items, level.GetRewardInfos(dilemma.talkOptions[0].isCorrectChoice));
    EXPECT_EQ(SavedItems(), items) << missed;
  }
  EXPECT_THAT(sounds->played, Contains("heal-sad-bee"));
}

TEST_F(PlayTest, AfterAWinTheMarkerFliesToTheNextStage) {
  game->Tap("JOGAR");
  EnterStage(1);
  GameplayDebugPanel::Get().StageForceWin();
  game->Tap("continueButton");
  game->Tap("okButton");
  game->ExpectScreen("SelectStageScreen");
  // Long enough for the map to stand, but short of the marker's flight, so that its starting place
  // can be read.
  game->Wait(0.25f);
  // Buttons count from 0, so this is stage 2, whose marker starts away from its final place.
  const Node& marker = *Map()[1]->beeObject;
  const float waiting = marker.position.x;
  // There must be a single marker on the map, not one left behind at stage 1.
  EXPECT_THAT(SceneSearch::Find("marker"), ElementsAre(&marker));
  game->Wait(2);
  EXPECT_GT(marker.position.x, waiting + 100);
}

TEST_F(PlayTest, APopupStandsOnABlurredPictureOfTheScreenBelow) {
  game->Tap("JOGAR");
  game->Tap("inventoryButton");
  // Gives the popup time to finish its fade, since the picture is expected at full opacity.
  game->Wait(1);
  const Image& blur = *Scene::Current().Root().GetAllInChildren<OverlayScreenshot>().at(0)->blurImage;
  EXPECT_TRUE(blur.IsRunning() && !blur.GetNode().isHidden);
  EXPECT_EQ(blur.color.a, 1);
  // The picture has to cover the whole scene, or the sharp screen below would show at its edges.
  EXPECT_EQ(blur.sprite.Size(), Scene::Current().Root().Size());
}

}  // namespace
}  // namespace dizerod
